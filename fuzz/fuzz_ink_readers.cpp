// The ink file readers of the tools (JSON, JSON Lines, InkML, SVC2004) on any text: a
// file either reads or is refused with InkError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ink/InkError.h"
#include "ink/InkmlReader.h"
#include "ink/JsonInkReader.h"
#include "ink/Svc2004Reader.h"

namespace {

template <typename Read>
void readOrRefuse(Read read)
{
    try {
        read();
    } catch (const Vek::Tools::InkError&) {
        // A refused file: the readers' only failure.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    readOrRefuse([&] { Vek::Tools::readJsonInk(text, "fuzz.json"); });
    readOrRefuse([&] { Vek::Tools::readJsonLines(text, "fuzz.jsonl"); });
    readOrRefuse([&] { Vek::Tools::readInkML(text, "fuzz.inkml"); });
    readOrRefuse([&] { Vek::Tools::readSvc2004(text, "fuzz.txt"); });
    return 0;
}
