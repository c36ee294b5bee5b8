/*
 * Checks that findOvalCalloutTail locates the tail of a one-stroke oval callout and rejects
 * outlines of other kinds. The stroke is segmented by partsOf at a RecognitionContext of 160. The
 * returned tip, first and last are indices into the parts' points, so each is read back through
 * getPoints and compared with the point the generator drew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../linefamily/LineFamilyFigures.h"
#include "recognition/analysis/callout/OvalCalloutTail.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using Vek::Recognition::SmartLines::findOvalCalloutTail;
using Vek::Recognition::SmartLines::OvalCalloutTail;
using Vek::Recognition::Testing::partsOf;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;

namespace {

TEST(OvalCalloutTail, FindsTheBaseAndTheTipOfTheTail)
{
    FigureGenerator g;
    const float tipAngle = 1.2f, half = 0.2f;
    // The tail is centred on ellipse parameter 1.2 and opens 0.2 to each side, so its base ends
    // sit at parameters 1.0 and 1.4.
    const auto parts = partsOf(g.ovalCalloutStroke(100, 60, tipAngle, 50, half), RecognitionContext(160));
    OvalCalloutTail tail;
    ASSERT_TRUE(findOvalCalloutTail(parts, tail));
    const PointFVector& p = parts.getPoints();
    // Expected points go through g.place, the same placement the generator applies to the stroke,
    // so only the analysis error remains.
    const auto onEllipse = [&](float t) { return g.place(PointF(100 * std::cos(t), 60 * std::sin(t))); };
    EXPECT_THAT(p[tail.tip], PointNear(g.place(FigureGenerator::beyondEllipse(100, 60, tipAngle, 50)), 3.0f));
    // The base ends get twice the tip's tolerance.
    EXPECT_THAT(p[tail.first], PointNear(onEllipse(tipAngle - half), 6.0f));
    EXPECT_THAT(p[tail.last], PointNear(onEllipse(tipAngle + half), 6.0f));
    EXPECT_FALSE(tail.narrow);
}

TEST(OvalCalloutTail, OutlinesOfOtherKindsHaveNone)
{
    FigureGenerator g;
    const RecognitionContext context(160);
    OvalCalloutTail tail;
    // Only straight sides; a single arc; a line.
    EXPECT_FALSE(findOvalCalloutTail(partsOf(g.rectangle(200, 120), context), tail));
    EXPECT_FALSE(findOvalCalloutTail(partsOf(g.ring(100, 60, PointF()), context), tail));
    EXPECT_FALSE(findOvalCalloutTail(partsOf(g.polyline({PointF(0, 0), PointF(200, 10)}, false), context), tail));
    // An empty ShapePartsInfo gives false as well.
    EXPECT_FALSE(findOvalCalloutTail(Vek::RecognitionAlgorithms::ShapePartsInfo(), tail));
}

} // namespace
