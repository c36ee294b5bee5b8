/*
 * Reads a corpus of SVC2004-style signatures into writer and sample maps. File names or drawing
 * ids of the form U<writer>S<sample> give each drawing its place. Samples outside 1 ... 40 are
 * dropped. A later drawing for the same writer and sample replaces an earlier one. Points are
 * converted to the library's touch points, and tilt can be zeroed afterwards to imitate a device
 * without tilt data.
 */
#include "Corpus.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "ink/InkError.h"
#include "ink/InkFile.h"

namespace Vek {
namespace SigTrain {

namespace {

// Reads up to six digits. A seventh digit makes it fail rather than overflow, so "U1234567S1" is
// rejected. Leading zeros are fine: "U007S03" gives 7 and 3.
bool readNumber(const std::string& s, size_t& i, int& value)
{
    size_t j = i;
    long v = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && j - i < 6)
        v = v * 10 + (s[j++] - '0');
    if (j == i || (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))))
        return false;
    value = static_cast<int>(v);
    i = j;
    return true;
}

void addDrawing(Corpus& corpus, const Tools::InkDrawing& drawing, const std::string& fallbackName)
{
    int writer = 0, sample = 0;
    // The drawing's own id is tried first, then the file name. From a JSON Lines file the fallback
    // is empty, so only ids count there.
    if (!parseSampleName(drawing.id, writer, sample) && !parseSampleName(fallbackName, writer, sample))
        return;
    if (sample < GENUINE_FIRST || sample > FORGERY_LAST)
        return;
    corpus[writer][sample] = toSignature(drawing);
}

} // namespace

bool parseSampleName(const std::string& name, int& writer, int& sample)
{
    // Drops folders and everything from the first dot: "data/u12s3.txt" gives writer 12, sample 3.
    const size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = base.find('.');
    if (dot != std::string::npos)
        base = base.substr(0, dot);
    size_t i = 0;
    // Four characters are the shortest form, "U1S1". Both letters are compared in upper case.
    if (base.size() < 4 || std::toupper(static_cast<unsigned char>(base[i++])) != 'U')
        return false;
    if (!readNumber(base, i, writer) || i >= base.size() || std::toupper(static_cast<unsigned char>(base[i++])) != 'S')
        return false;
    return readNumber(base, i, sample) && i == base.size();
}

Signature::Signature toSignature(const Tools::InkDrawing& drawing)
{
    Signature::Signature signature;
    for (const Tools::InkStroke& in : drawing.strokes) {
        // Empty strokes are skipped, so they never reach the library.
        if (in.empty())
            continue;
        Signature::Stroke stroke;
        for (const Tools::InkPoint& p : in) {
            TouchPoint point(static_cast<float>(p.x), static_cast<float>(p.y), p.t, static_cast<float>(p.pressure));
            point.setTilt(static_cast<float>(p.tilt));
            point.setOrientation(static_cast<float>(p.orientation));
            stroke.push_back(point);
        }
        signature.push_back(stroke);
    }
    return signature;
}

Signature::Signature withoutTilt(const Signature::Signature& signature)
{
    Signature::Signature result = signature;
    for (Signature::Stroke& stroke : result)
        for (TouchPoint& p : stroke) {
            p.setTilt(0);
            p.setOrientation(0);
        }
    return result;
}

Corpus loadCorpus(const std::string& path, Tools::TimeConditioning conditioning)
{
    namespace fs = std::filesystem;
    Corpus corpus;
    std::error_code error;
    // With an error code nothing throws here. A path that cannot be inspected counts as not a
    // folder and is read as one file.
    if (fs::is_directory(path, error)) {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (entry.is_regular_file(error))
                files.push_back(entry.path().string());
        // Files are sorted so that duplicates resolve the same way on every platform: the later
        // name wins.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            int writer = 0, sample = 0;
            // Files whose names do not parse are skipped unread, even if their drawings carry
            // valid ids.
            if (!parseSampleName(file, writer, sample))
                continue;
            for (const Tools::InkDrawing& d : Tools::readInkFile(file, Tools::InkFormat::Auto, conditioning))
                addDrawing(corpus, d, file);
        }
    } else {
        for (const Tools::InkDrawing& d : Tools::readInkFile(path, Tools::InkFormat::Auto, conditioning))
            addDrawing(corpus, d, std::string());
    }
    // Also thrown when files were read but every drawing was unnamed or out of range.
    if (corpus.empty())
        throw Tools::InkError(path, "no samples named U<writer>S<sample>");
    return corpus;
}

} // namespace SigTrain
} // namespace Vek
