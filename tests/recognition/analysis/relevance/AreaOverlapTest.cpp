#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "recognition/analysis/relevance/AreaOverlap.h"
#include "recognition/analysis/relevance/DrawnRegion.h"
#include "recognition/analysis/relevance/RegionMask.h"
#include "recognition/analysis/relevance/ShapeOutline.h"
#include "recognition/analysis/relevance/ShapeRegion.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using namespace Vek::Recognition;
using Vek::RecognitionAlgorithms::ShapePointsMapping;
using Vek::PI_F;
using Vek::Testing::circlePoints;
using Vek::Testing::FuzzyEquals;

namespace {

// Corners of the axis box of a circle, in order around it.
PointFVector boxCorners(PointF centre, float half)
{
    return {PointF(centre.x - half, centre.y - half), PointF(centre.x + half, centre.y - half),
            PointF(centre.x + half, centre.y + half), PointF(centre.x - half, centre.y + half)};
}

// The drawn side of the overlap: the mask of the points over their bounds.
struct Drawn {
    ShapePointsMapping mask;
    RectF bounds;

    explicit Drawn(const PointFVector& points) : bounds(Vek::boundsOf(points)) { fillDrawnRegionMask(mask, points, bounds); }
};

} // namespace

TEST(ShapeOutline, ByType)
{
    const PointFVector corners = boxCorners(PointF(50, 50), 40);
    RectF bounds(1, 2, 3, 4);
    EXPECT_EQ(shapeOutline(corners, Rect, bounds).size(), 4u);
    EXPECT_THAT(bounds, FuzzyEquals(RectF(1, 2, 3, 4)));  // polygons keep the box
    EXPECT_TRUE(shapeOutline(corners, Circle, bounds).empty());
    EXPECT_TRUE(shapeOutline(corners, Ellipse, bounds).empty());
    EXPECT_TRUE(shapeOutline(corners, Line, bounds).empty());
    EXPECT_TRUE(isOutlinePolygonType(SnipCornerRectangle));
    // The pentagram's tips outline it; without an outline it would have no region.
    EXPECT_TRUE(isOutlinePolygonType(Pentagram));
    EXPECT_FALSE(isOutlinePolygonType(Hexagram));

    const PointFVector heart = shapeOutline(corners, Heart, bounds);
    ASSERT_FALSE(heart.empty());
    EXPECT_THAT(bounds, FuzzyEquals(Vek::boundsOf(heart)));
    EXPECT_GT(bounds.getWidth(), 40.0f);
    // A heart with the wrong number of points has no outline.
    RectF untouched(1, 2, 3, 4);
    EXPECT_TRUE(shapeOutline(PointFVector(3, PointF(1, 1)), Heart, untouched).empty());
}

TEST(ShapeRegion, AnalyticEllipseAndPolygonMask)
{
    const PointFVector corners = boxCorners(PointF(50, 50), 40);
    const ShapeRegion circle(Circle, corners, Vek::boundsOf(corners));
    EXPECT_TRUE(circle.contains(PointF(50, 50)));
    EXPECT_TRUE(circle.contains(PointF(50, 10.5f)));
    EXPECT_TRUE(circle.contains(PointF(90, 50)));  // on the curve
    EXPECT_FALSE(circle.contains(PointF(15, 15)));
    EXPECT_FALSE(circle.contains(PointF(95, 50)));  // outside the box

    // An ellipse with semi-axes 40 (along 30°) and 10.
    const float c = std::cos(PI_F / 6), s = std::sin(PI_F / 6);
    const PointF centre(100, 100), u(40 * c, 40 * s), v(-10 * s, 10 * c);
    const PointFVector rotated = {centre + u + v, centre + u - v, centre - u - v, centre - u + v};
    const ShapeRegion ellipse(Ellipse, rotated, Vek::boundsOf(rotated));
    EXPECT_TRUE(ellipse.contains(centre + u * 0.95f));
    EXPECT_TRUE(ellipse.contains(centre + v * 0.95f));
    EXPECT_FALSE(ellipse.contains(centre + v * 1.1f));
    EXPECT_FALSE(ellipse.contains(centre + (u + v) * 0.8f));

    const ShapeRegion rect(Rect, corners, Vek::boundsOf(corners));
    EXPECT_TRUE(rect.contains(PointF(15, 15)));
    EXPECT_FALSE(rect.contains(PointF(5, 50)));

    // No region: types without outline, wrong point counts, non-finite points.
    const PointF probe(50, 50);
    EXPECT_FALSE(ShapeRegion(Line, corners, Vek::boundsOf(corners)).contains(probe));
    EXPECT_FALSE(ShapeRegion(Circle, PointFVector(corners.begin(), corners.begin() + 3), RectF(0, 0, 100, 100)).contains(probe));
    PointFVector bad = corners;
    bad[2].x = NAN;
    EXPECT_FALSE(ShapeRegion(Rect, bad, RectF(0, 0, 100, 100)).contains(probe));
    EXPECT_FALSE(ShapeRegion(Circle, bad, RectF(0, 0, 100, 100)).contains(probe));
}

// The lattice answers exactly as contains() at each of its points, for analytic
// ellipses (rotated, on the curve, reaching the missing-point marker), outline masks and
// empty regions, and for coordinates off the box, not finite or at the marker.
TEST(ShapeRegion, LatticeAnswersAsContainsAtEveryPoint)
{
    const float MARKER = PointF::infinitePoint().x;
    const PointFVector corners = boxCorners(PointF(50, 50), 40);
    const float c = std::cos(PI_F / 6), s = std::sin(PI_F / 6);
    const PointF centre(50, 50), u(40 * c, 40 * s), v(-10 * s, 10 * c);
    const PointFVector rotated = {centre + u + v, centre + u - v, centre - u - v, centre - u + v};
    const PointFVector atMarker = {PointF(MARKER / 2, MARKER / 2), PointF(MARKER, MARKER / 2), PointF(MARKER, MARKER),
                                   PointF(MARKER / 2, MARKER)};
    const struct {
        const char* name;
        ShapeRegion region;
        bool somethingInside;  // so that agreeing on "nothing" is not all the test shows
    } regions[] = {
        {"circle", ShapeRegion(Circle, corners, Vek::boundsOf(corners)), true},
        {"rotated ellipse", ShapeRegion(Ellipse, rotated, Vek::boundsOf(rotated)), true},
        {"ellipse reaching the marker", ShapeRegion(Ellipse, atMarker, Vek::boundsOf(atMarker)), false},
        {"rectangle", ShapeRegion(Rect, corners, Vek::boundsOf(corners)), true},
        {"line", ShapeRegion(Line, corners, Vek::boundsOf(corners)), false},
    };
    // Steps of 2.5 from 5 to 95 land on the circle's box and curve (10, 90, 50 ± 40).
    std::vector<float> coordinates;
    for (float x = 5; x <= 95; x += 2.5f)
        coordinates.push_back(x);
    for (float special : {-1e30f, 1e30f, NAN, INFINITY, -INFINITY, MARKER / 2, MARKER * 0.75f, MARKER})
        coordinates.push_back(special);
    ASSERT_LE(coordinates.size(), 64u);
    for (const auto& r : regions) {
        const std::vector<std::uint64_t> rows = r.region.containsLattice(coordinates, coordinates);
        ASSERT_EQ(rows.size(), coordinates.size()) << r.name;
        size_t inside = 0;
        for (size_t j = 0; j < coordinates.size(); ++j)
            for (size_t i = 0; i < coordinates.size(); ++i) {
                const PointF p(coordinates[i], coordinates[j]);
                const bool answered = (rows[j] >> i) & 1u;
                inside += answered;
                EXPECT_EQ(answered, r.region.contains(p)) << r.name << " at (" << p.x << ", " << p.y << ")";
            }
        EXPECT_EQ(inside > 0, r.somethingInside) << r.name;
    }
}

TEST(AreaOverlap, IdealShapesAgainstFiguresDrawnOnThem)
{
    const Drawn circle(circlePoints(PointF(100, 100), 50, 64));
    EXPECT_GT(areaOverlap(circle.mask, circle.bounds, Circle, boxCorners(PointF(100, 100), 50)), 0.9f);

    const PointFVector squareCorners = boxCorners(PointF(100, 100), 50);
    const Drawn square(squareCorners);
    EXPECT_GT(areaOverlap(square.mask, square.bounds, Rect, squareCorners), 0.9f);
    EXPECT_GT(areaOverlap(square.mask, square.bounds, Square, squareCorners), 0.9f);

    // A drawn circle against the square of its box covers about π/4 of it.
    EXPECT_NEAR(areaOverlap(circle.mask, circle.bounds, Square, squareCorners), PI_F / 4, 0.05);

    // Moving the ideal circle away lowers the overlap step by step, down to 0.
    float previous = 1.0f;
    for (float shift : {5.0f, 20.0f, 50.0f, 120.0f}) {
        const float o = areaOverlap(circle.mask, circle.bounds, Circle, boxCorners(PointF(100 + shift, 100), 50));
        EXPECT_LT(o, previous) << shift;
        previous = o;
    }
    EXPECT_EQ(previous, 0.0f);
}

// Degenerate proposals and figures give 0 (never NaN) and leave the drawn mask alone.
TEST(AreaOverlap, APentagramDrawnAsFiveCrossingLinesMatchesItsTips)
{
    const PointFVector tips = Vek::Testing::translated(Vek::Testing::pentagramCorners(100), PointF(200, 200));
    PointFVector closed(tips);
    closed.push_back(tips.front());
    const Drawn drawn(Vek::Testing::sampledPolyline(closed));
    EXPECT_GT(areaOverlap(drawn.mask, drawn.bounds, Pentagram, tips), 0.85f);
    // Turned by a tenth of a turn the tips fall between the drawn ones.
    const PointFVector turned = Vek::Testing::rotated(tips, PI_F / 5, PointF(200, 200));
    EXPECT_LT(areaOverlap(drawn.mask, drawn.bounds, Pentagram, turned), 0.6f);
}

TEST(AreaOverlap, DegenerateInput)
{
    const Drawn circle(circlePoints(PointF(100, 100), 50, 64));
    const ShapePointsMapping empty;
    const PointFVector corners = boxCorners(PointF(100, 100), 50);
    PointFVector withNan = corners;
    withNan[1].y = NAN;
    PointFVector withMarker = corners;
    withMarker[3] = PointF::infinitePoint();
    const struct {
        const char* name;
        const ShapePointsMapping* mask;
        RectF bounds;
        ShapeType type;
        PointFVector ideal;
    } cases[] = {
        {"empty sampling box", &empty, RectF(), Rect, PointFVector(4, PointF(3, 3))},
        {"no ideal points, no drawn bounds", &empty, RectF(), Circle, {}},
        {"no ideal points", &circle.mask, circle.bounds, Rect, {}},
        {"type without region", &circle.mask, circle.bounds, Line, corners},
        {"NaN ideal point", &circle.mask, circle.bounds, Circle, withNan},
        {"missing ideal point", &circle.mask, circle.bounds, Rect, withMarker},
        {"unfilled drawn mask", &empty, RectF(), Rect, PointFVector{PointF(0, 0), PointF(1, 0), PointF(1, 1)}},
    };
    for (const auto& c : cases) {
        const float o = areaOverlap(*c.mask, c.bounds, c.type, c.ideal);
        EXPECT_EQ(o, 0.0f) << c.name;
    }
    // A proposal without a drawn figure overlaps nothing but is still graded.
    EXPECT_EQ(areaOverlap(empty, RectF(), Rect, corners), 0.0f);
}

// Through the figure record: the drawn mask comes from the figure's points and bounds.
TEST(AreaOverlap, DrawnFigureRecord)
{
    using Vek::RecognitionAlgorithms::PrimitiveVector;
    using Vek::RecognitionAlgorithms::ShapePartsInfo;
    const ShapePartsInfo circle(PrimitiveVector(), circlePoints(PointF(100, 100), 50, 64), 0, true);
    EXPECT_GT(areaOverlap(circle, Circle, boxCorners(PointF(100, 100), 50)), 0.9f);
    EXPECT_NEAR(areaOverlap(circle, Square, boxCorners(PointF(100, 100), 50)), PI_F / 4, 0.05);

    // The figure's record caches its own mask on the first request.
    const ShapePointsMapping& cached = circle.getRegionMask();
    EXPECT_TRUE(cached.isFilled());
    EXPECT_TRUE(regionMaskContains(cached, PointF(100, 100)));
    EXPECT_FALSE(regionMaskContains(cached, PointF(55, 55)));
    ShapePointsMapping scratch;
    const ShapePointsMapping& mask = drawnRegionMask(circle, scratch);
    EXPECT_EQ(&mask, &cached);
    EXPECT_TRUE(mask.isFilled());
    EXPECT_TRUE(regionMaskContains(mask, PointF(100, 100)));
    EXPECT_FALSE(regionMaskContains(mask, PointF(55, 55)));

    PointFVector bad = boxCorners(PointF(100, 100), 50);
    bad[0].x = NAN;
    EXPECT_EQ(areaOverlap(circle, Circle, bad), 0.0f);
    EXPECT_EQ(areaOverlap(ShapePartsInfo(), Rect, boxCorners(PointF(100, 100), 50)), 0.0f);
}
