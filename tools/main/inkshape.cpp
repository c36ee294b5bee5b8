// inkshape: shape recognition of ink files from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "shape/InkshapeCommand.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Vek::Tools::runInkshape(args, std::cout, std::cerr);
}
