// Shape recognition of strokes and a density made from the input. The first byte picks
// the density: below 200 a plain one (the byte itself), else any float from the next four
// bytes (NaN, infinite, negative, tiny). Then points: a control byte (0 starts a new
// stroke, 1 takes any float pair, else small integer steps), then the coordinates.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"

// Enough for any figure; more only repeats the same work.
const size_t MAX_FUZZ_POINTS = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vek::Fuzz::ByteReader in(data, size);
    const uint8_t densityByte = in.byte();
    const float ppi = densityByte < 200 ? float(densityByte) : in.anyFloat();
    Vek::VectorPointFVectors strokes(1);
    Vek::PointF last(0, 0);
    for (size_t n = 0; !in.empty() && n < MAX_FUZZ_POINTS; ++n) {
        const uint8_t control = in.byte();
        if (control == 0) {
            strokes.emplace_back();
            continue;
        }
        if (control == 1)
            last = Vek::PointF(in.anyFloat(), in.anyFloat());
        else
            last = Vek::PointF(last.x + float(in.int16()) / 16, last.y + float(in.int16()) / 16);
        strokes.back().push_back(last);
    }
    Vek::Recognition::ShapeRecognizerV2 recognizer;
    recognizer.recognize(strokes, Vek::Recognition::RecognitionContext(ppi));
    return 0;
}
