/*
 * Gives a test program one scratch folder, made on first use and deleted at exit. Also provides
 * helpers to write and read files there, and the path of the project's samples folder.
 */
#include "tools/TempFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Vek {
namespace Tools {
namespace Testing {

namespace {

struct Scratch {
    std::string path;
    Scratch()
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/ink-tools-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            throw std::runtime_error("cannot make a scratch folder");
        path = made;
    }
    ~Scratch()
    {
        const std::string command = "rm -rf '" + path + "'";
        if (std::system(command.c_str()) != 0) {
            // Nothing sensible to do at exit.
        }
    }
};

} // namespace

std::string scratchDir()
{
    // As a function-local static, it is made on the first call and destroyed, with its folder, at
    // program exit.
    static Scratch scratch;
    return scratch.path;
}

std::string writeScratch(const std::string& name, const std::string& text)
{
    const std::string path = scratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

std::string readScratch(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string samplesDir()
{
    std::string here = __FILE__;  // .../tests/tools/TempFiles.cpp
    // Drops three trailing path components, so /p/tests/tools/TempFiles.cpp becomes /p, before
    // /samples is added.
    for (int i = 0; i < 3; ++i)
        here = here.substr(0, here.find_last_of('/'));
    return here + "/samples";
}

} // namespace Testing
} // namespace Tools
} // namespace Vek
