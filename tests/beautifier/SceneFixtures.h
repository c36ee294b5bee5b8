#ifndef VEK_TESTS_BEAUTIFIER_SCENEFIXTURES_H
#define VEK_TESTS_BEAUTIFIER_SCENEFIXTURES_H

// Fixtures of the scene tests: stroke styles, and recognized-point layouts of shape types
// (exact points in x-right, y-down coordinates round the origin, in the order each type's
// rules read them).

#include <cmath>
#include <map>

#include "geometry/Point.h"
#include "beautifier/SceneStrokeStyle.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Testing {

inline Beautifier::SceneStrokeStyle styleOf(int width, int color, int pen)
{
    Beautifier::SceneStrokeStyle style;
    style.setWidth(width);
    style.setColor(color);
    style.setPen(pen);
    return style;
}

inline PointFVector boxCorners(float l, float t, float r, float b)
{
    return {PointF(l, t), PointF(r, t), PointF(r, b), PointF(l, b)};
}

inline PointFVector joined(PointFVector a, const PointFVector& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Five tips round a circle of radius 10, in the order a pentagram is drawn.
inline PointFVector pentagramTips()
{
    PointFVector tips;
    for (int i = 0; i < 5; ++i) {
        const double a = -1.5707963267948966 + (2 * i % 5) * 1.2566370614359172;
        tips.push_back(PointF(float(10 * std::cos(a)), float(10 * std::sin(a))));
    }
    return tips;
}

// A layout for every type whose anchors or outline read fixed indexes.
inline const std::map<Recognition::ShapeType, PointFVector>& layouts()
{
    using namespace Recognition;
    static const std::map<ShapeType, PointFVector> table = [] {
        std::map<ShapeType, PointFVector> t;
        const PointFVector square = boxCorners(-10, -10, 10, 10);
        const PointFVector wide = boxCorners(-20, -10, 20, 10);
        for (ShapeType type : {Circle, SmileHappy, SmileSad, SmileDisappointed, SmileSurprised, SmileConfused, Heart})
            t[type] = square;
        t[Ellipse] = wide;
        t[Sphere] = joined(square, {PointF(-10, 0), PointF(10, 0)});
        t[Ellipsoid] = joined(wide, {PointF(-20, 0), PointF(20, 0)});
        // Tip, apex of the outer arc (centre (0, 0)), tip, apex of the inner arc (centre (6, 0)).
        const float inner = 6 - std::sqrt(136.0f);
        t[Moon] = {PointF(0, -10), PointF(-10, 0), PointF(0, 10), PointF(inner, 0), PointF(0, 0), PointF(6, 0)};
        t[Chord] = {PointF(-10, 0), PointF(0, -10), PointF(10, 0), PointF(0, 0)};
        t[HalfCircle] = t[Chord];
        t[Pentagram] = pentagramTips();
        t[Hexagram] = {PointF(0, -10), PointF(8.660254f, 5), PointF(-8.660254f, 5),
                       PointF(0, 10), PointF(-8.660254f, -5), PointF(8.660254f, -5)};
        // Radii to angles 0 and 90°.
        t[Pie] = joined(square, {PointF(10, 0), PointF(0, 10)});
        // The ellipse ends at 80° (P[4]) and starts again at 100° (P[5]), turning the
        // positive way; the tail between them goes down to (0, 25).
        const float c80 = 10 * std::cos(1.3962634f), s80 = 10 * std::sin(1.3962634f);
        t[OvalCallout] = joined(square, {PointF(c80, s80), PointF(-c80, s80), PointF(0, 25)});
        t[OvalCallout_Fusion] = t[OvalCallout];
        t[Elliptic_Arc] = joined(wide, {PointF(20, 0), PointF(0, -10)});
        // Left base end, apex, right base end, then the base ellipse's box.
        t[Cone] = joined({PointF(-10, 20), PointF(0, -20), PointF(10, 20)}, boxCorners(-10, 17, 10, 23));
        t[Tetrahedron] = {PointF(0, -15), PointF(-10, 10), PointF(12, 8), PointF(2, 14)};
        t[TetrahedronTopView] = {PointF(0, -10), PointF(9, 5), PointF(-9, 5), PointF(0, 0)};
        t[TriangularPrism] = {PointF(-10, 10), PointF(10, 10), PointF(0, -5),
                              PointF(-4, 6), PointF(16, 6), PointF(6, -9)};
        t[TriangularPrismTopView] = {PointF(-10, 10), PointF(10, 10), PointF(0, -5), PointF(4, 4), PointF(6, 6)};
        // Bottom-left, top-left, top-right, bottom-right, then the near end of the top ellipse.
        t[Cylinder] = {PointF(-10, 20), PointF(-10, -20), PointF(10, -20), PointF(10, 20), PointF(0, -24)};
        t[Cylinder_Fusion] = t[Cylinder];
        // The front face from its bottom-left corner, then the back corner behind P[1].
        t[Cube] = {PointF(0, 10), PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(4, -4)};
        t[FlowchartTerminator] = {PointF(-20, -10), PointF(-30, 0), PointF(-20, 10),
                                  PointF(20, 10), PointF(30, 0), PointF(20, -10)};
        t[FlowchartStoredData] = t[FlowchartTerminator];
        t[FlowchartPredefinedProcess] = joined(wide, {PointF(-15, -10), PointF(-15, 10), PointF(15, -10), PointF(15, 10)});
        t[Donut] = joined(square, boxCorners(-5, -5, 5, 5));
        t[FlowchartDelay] = {PointF(10, -10), PointF(20, 0), PointF(10, 10), PointF(-20, 10), PointF(-20, -10)};
        t[Wave] = {PointF(-30, -10), PointF(-10, -20), PointF(10, 0), PointF(30, -10),
                   PointF(30, 10), PointF(10, 20), PointF(-10, 0), PointF(-30, 10)};
        t[Wave_Fusion] = t[Wave];
        t[FlowchartDocument] = {PointF(-30, 20), PointF(-10, 30), PointF(10, 10), PointF(30, 20),
                                PointF(30, -20), PointF(-30, -20)};
        t[FlowchartDocument_Fusion] = t[FlowchartDocument];
        t[SandGlass] = {PointF(-10, -10), PointF(10, -10), PointF(-10, 10), PointF(10, 10)};
        t[Arc] = {PointF(-10, 0), PointF(0, -10), PointF(10, 0), PointF(0, 0)};
        t[Cubic_Bezier_curve] = {PointF(-10, 0), PointF(-5, -10), PointF(5, 10), PointF(10, 0)};
        return t;
    }();
    return table;
}

inline const PointFVector& layoutOf(Recognition::ShapeType type) { return layouts().at(type); }

} // namespace Testing
} // namespace Vek

#endif
