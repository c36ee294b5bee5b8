// inksign: signature enrolment and verification from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "sign/InksignCommand.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Vek::Tools::runInksign(args, std::cout, std::cerr);
}
