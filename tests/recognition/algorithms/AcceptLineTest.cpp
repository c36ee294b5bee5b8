#include <gtest/gtest.h>

#include "FitFixtures.h"
#include "recognition/algorithms/LineArcTests.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::arcPoints;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::LineNear;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;
using Vek::Testing::rightAngle;

namespace {

TEST(AcceptLineTest, StraightCornerAndOutlier)
{
    PointFVector line;
    for (int i = 0; i <= 30; ++i)
        line.push_back(PointF(2.0f * i, 0.1f * float(i % 2)));
    LineFitReport report;
    const LineF l = acceptLine(line, 0, line.size() - 1, LineFitSettings::standard(), &report);
    ASSERT_TRUE(l.isValid());
    EXPECT_NEAR(l.getStartPoint().x, 0, 0.1f);
    EXPECT_NEAR(l.getEndPoint().x, 60, 0.1f);
    EXPECT_NEAR(report.chordSquared, 3600.01f, 0.1f);

    const PointFVector corner = rightAngle();
    LineFitReport cornerReport;
    EXPECT_FALSE(acceptLine(corner, 0, corner.size() - 1, LineFitSettings::standard(), &cornerReport).isValid());
    // Refused already by the deviation test.
    EXPECT_GT(cornerReport.maxSquaredDeviation, 0.08f * 0.08f * cornerReport.chordSquared);

    // One stray sample far off: a single outlier does not refuse the line.
    PointFVector stray;
    for (int i = 0; i <= 40; ++i)
        stray.push_back(PointF(2.0f * i, 0));
    stray[20].y = 8;
    EXPECT_TRUE(acceptLine(stray, 0, stray.size() - 1, LineFitSettings::standard()).isValid());

    EXPECT_FALSE(acceptLine(line, 0, 0, LineFitSettings::standard()).isValid());
    // A half circle is no line.
    const PointFVector half = arcPoints<float>(PointF(), 50, 0, PI_F, 40);
    EXPECT_FALSE(acceptLine(half, 0, half.size() - 1, LineFitSettings::standard()).isValid());
}

TEST(AcceptLineTest, CyclicRange)
{
    // The run wraps from the end of the sequence to its start.
    PointFVector p;
    for (int i = 0; i < 10; ++i)
        p.push_back(PointF(20.0f + 2 * i, 0));
    p.push_back(PointF(100, 100));
    for (int i = 0; i < 10; ++i)
        p.push_back(PointF(2.0f * i, 0));
    // Indexes 11 … 20 then 0 … 9 form one straight run.
    const LineF l = acceptLine(p, 11, 9, LineFitSettings::standard());
    ASSERT_TRUE(l.isValid());
    EXPECT_NEAR(l.getStartPoint().x, 0, 0.01f);
    EXPECT_NEAR(l.getEndPoint().x, 38, 0.01f);
}

// Turning and moving the points turns and moves the accepted line with them and
// leaves what the acceptance measured as it was; a corner stays refused.
TEST(AcceptLineTest, TurnsAndMovesWithThePoints)
{
    DrawStyle style;
    style.noise = 1.0f;
    FigureGenerator g(style);
    const PointFVector line = g.polyline({PointF(-80, -10), PointF(70, 25)}, false);
    const PointFVector corner = g.lShape(120, 80);
    LineFitReport reference;
    const LineF accepted = acceptLine(line, 0, line.size() - 1, LineFitSettings::standard(), &reference);
    ASSERT_TRUE(accepted.isValid());
    ASSERT_FALSE(acceptLine(corner, 0, corner.size() - 1, LineFitSettings::standard()).isValid());
    for (const RigidMotion& m : rigidMotions(style.centre)) {
        SCOPED_TRACE(m);
        LineFitReport report;
        const LineF l = acceptLine(m(line), 0, line.size() - 1, LineFitSettings::standard(), &report);
        EXPECT_THAT(l, LineNear(LineF(m(accepted.getStartPoint()), m(accepted.getEndPoint())), 1e-3f));
        EXPECT_NEAR(report.chordSquared, reference.chordSquared, 1e-5f * reference.chordSquared);
        EXPECT_NEAR(report.maxSquaredDeviation, reference.maxSquaredDeviation, 1e-3f);
        EXPECT_FALSE(acceptLine(m(corner), 0, corner.size() - 1, LineFitSettings::standard()).isValid());
    }
}

} // namespace
