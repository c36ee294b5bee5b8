// A first look at the shape library: the shape-type vocabulary and what a
// default recognition context lets recognition report.
#include <cstdio>

#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapeType.h"

using namespace Vek::Recognition;

int main()
{
    const RecognitionContext context(160.0f);
    std::printf("%-4s %-32s %-10s %-10s\n", "#", "shape type", "reported", "analyzed");
    int reported = 0;
    for (int i = 0; i < SHAPE_TYPE_COUNT; ++i) {
        const ShapeType type = static_cast<ShapeType>(i);
        const bool available = context.isShapeAvailable(type);
        const bool analyzed = context.shouldRecognize(type);
        reported += available ? 1 : 0;
        std::printf("%-4d %-32s %-10s %-10s\n", i, ShapeInfo::nameByType(type).c_str(), available ? "yes" : "-",
                    analyzed ? "yes" : "-");
    }
    std::printf("\nA default context (160 ppi) may report %d of %d shape types.\n", reported, SHAPE_TYPE_COUNT);
    return 0;
}
