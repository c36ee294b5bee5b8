#ifndef VEK_TESTS_TOOLS_TEMPFILES_H
#define VEK_TESTS_TOOLS_TEMPFILES_H

#include <string>

namespace Vek {
namespace Tools {
namespace Testing {

// A private scratch folder for one test program, removed at exit.
std::string scratchDir();
// Writes `text` to scratchDir()/name and returns the path.
std::string writeScratch(const std::string& name, const std::string& text);
std::string readScratch(const std::string& path);
// The project's samples folder.
std::string samplesDir();

} // namespace Testing
} // namespace Tools
} // namespace Vek

#endif
