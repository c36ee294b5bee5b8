// sigtrain: learns the signature verifier's classifier tables and measures the verifier.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Vek::SigTrain::runSigtrain(args, std::cout, std::cerr);
}
