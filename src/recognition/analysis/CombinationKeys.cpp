/*
 * Gives each shape type a numeric code and sums the codes into an order-independent key for a set
 * of component types. Complex-shape analyzers compare these keys.
 */
#include "recognition/analysis/CombinationKeys.h"

namespace Vek {
namespace Recognition {

CombinationKey shapeTypeCode(ShapeType type)
{
    // Each code is 2^k·10^9 plus a small number, so sums of a few codes stay distinct.
    switch (type) {
    case FlowchartDelay: return 4000000063ULL;
    case Cubic_Bezier_curve: return 8000000149ULL;
    case Tick: return 16000000273ULL;
    case Chord: return 32000000633ULL;
    case Moon: return 64000001189ULL;
    case Arrow: return 128000002301ULL;
    case Square: return 256000004461ULL;
    case Rect: return 512000008799ULL;
    case Triangle_RightAngled_Isosceles: return 1024000017487ULL;
    case Triangle_RightAngled: return 2048000034881ULL;
    case Triangle_Isosceles: return 4096000069723ULL;
    case Triangle_Equilateral: return 8192000139373ULL;
    case Triangle: return 16384000278649ULL;
    case Circle: return 32768000557169ULL;
    case Ellipse: return 65536001114219ULL;
    case Angle: return 131072002228369ULL;
    case Arc: return 262144004456597ULL;
    case Line: return 524288008913087ULL;
    // Unlisted types add 0, so adding one of them to a set leaves its key unchanged.
    default: return 0;
    }
}

CombinationKey combinationKey(const ShapeTypeVector& types)
{
    // A repeated type counts once per occurrence. For example, {Circle, Line} gives 32768000557169
    // + 524288008913087 = 557056009470256.
    CombinationKey key = 0;
    for (ShapeType t : types)
        key += shapeTypeCode(t);
    return key;
}

CombinationKey combinationKey(const ShapeInfoVector& infos)
{
    CombinationKey key = 0;
    // Same sum as the type overload, read from each candidate's type.
    for (const ShapeInfo& info : infos)
        key += shapeTypeCode(info.getShapeType());
    return key;
}

} // namespace Recognition
} // namespace Vek
