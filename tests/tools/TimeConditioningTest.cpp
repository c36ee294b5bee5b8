/*
 * Checks conditionTimes, which handles time stamps that repeat or go backwards, and the name round
 * trip of its modes. Retime spreads such stamps evenly and Drop removes their points. Helpers
 * build drawings from per-stroke stamp lists, numbering points by x, and read stamps and x values
 * back, so each case can compare all three modes.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ink/TimeConditioning.h"

using namespace Vek::Tools;
using ::testing::DoubleNear;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

namespace {

typedef std::vector<std::vector<double>> Stamps;  // per stroke

// A drawing whose points carry the given stamps; x numbers the points in order so that a
// test can see which points survive.
InkDrawing drawingOf(const Stamps& stamps, int columns = ColumnsPressure)
{
    InkDrawing d;
    // The default of ColumnsPressure means the points carry time, so conditioning applies to them.
    d.columns = columns;
    double x = 0;
    for (const std::vector<double>& stroke : stamps) {
        InkStroke s;
        for (double t : stroke) {
            InkPoint p;
            p.x = x++;
            p.y = 2 * p.x;
            p.t = t;
            p.pressure = 0.5;
            s.push_back(p);
        }
        d.strokes.push_back(s);
    }
    return d;
}

Stamps stampsOf(const InkDrawing& d)
{
    Stamps out;
    for (const InkStroke& s : d.strokes) {
        out.emplace_back();
        for (const InkPoint& p : s)
            out.back().push_back(p.t);
    }
    return out;
}

std::vector<double> xsOf(const InkDrawing& d)
{
    std::vector<double> out;
    for (const InkStroke& s : d.strokes)
        for (const InkPoint& p : s)
            out.push_back(p.x);
    return out;
}

struct Case {
    const char* name;
    Stamps recorded;
    Stamps retimed;
    Stamps dropped;
    std::vector<double> droppedXs;  // which points the drop keeps
};

// Each row gives the stamps as recorded, after Retime and after Drop, and the x values that Drop
// keeps. Retimed runs divide the gap evenly: in 0,10,10,10,10,30 the three repeats after 10 share
// the 20 up to 30 in steps of 5, giving 15, 20 and 25. Runs may cross stroke boundaries, and a
// stroke left empty by Drop disappears.
const Case CASES[] = {
    {"advancing stamps stay", {{0, 10, 20}, {40, 50}}, {{0, 10, 20}, {40, 50}}, {{0, 10, 20}, {40, 50}}, {0, 1, 2, 3, 4}},
    {"one repeat spreads to the next stamp", {{0, 10, 10, 20}}, {{0, 10, 15, 20}}, {{0, 10, 20}}, {0, 1, 3}},
    {"a run of three repeats", {{0, 10, 10, 10, 10, 30}}, {{0, 10, 15, 20, 25, 30}}, {{0, 10, 30}}, {0, 1, 5}},
    {"a decreasing stamp joins the run", {{0, 10, 8, 20}}, {{0, 10, 15, 20}}, {{0, 10, 20}}, {0, 1, 3}},
    {"a run across a stroke boundary", {{0, 10, 20}, {20, 40}}, {{0, 10, 20}, {30, 40}}, {{0, 10, 20}, {40}}, {0, 1, 2, 4}},
    {"a stroke of repeats only is dropped whole", {{0, 10}, {10, 10}, {30}}, {{0, 10}, {16.666666666666668, 23.333333333333336}, {30}}, {{0, 10}, {30}}, {0, 1, 4}},
    // Nothing advances after the run: it takes the median step of the drawing (10).
    {"a run at the end", {{0, 10, 20, 20, 20}}, {{0, 10, 20, 30, 40}}, {{0, 10, 20}}, {0, 1, 2}},
    // Without any advancing stamp there is no rate to condition with.
    {"a single point", {{5}}, {{5}}, {{5}}, {0}},
    {"all stamps equal", {{7, 7, 7}, {7}}, {{7, 7, 7}, {7}}, {{7, 7, 7}, {7}}, {0, 1, 2, 3}},
    {"no points", {}, {}, {}, {}},
};

} // namespace

TEST(TimeConditioning, RetimesOrDropsStampsThatDoNotAdvance)
{
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        InkDrawing asRecorded = drawingOf(c.recorded);
        // None must leave every stamp exactly as recorded.
        conditionTimes(asRecorded, TimeConditioning::None);
        EXPECT_EQ(stampsOf(asRecorded), c.recorded);

        InkDrawing retimed = drawingOf(c.recorded);
        conditionTimes(retimed, TimeConditioning::Retime);
        const Stamps got = stampsOf(retimed);
        // Retimed stamps are compared per stroke within 1e-9, since spreading produces fractions
        // such as 16.666...
        ASSERT_EQ(got.size(), c.retimed.size());
        for (size_t s = 0; s < got.size(); ++s)
            EXPECT_THAT(got[s], Pointwise(DoubleNear(1e-9), c.retimed[s])) << "stroke " << s;
        // Re-timing moves no point.
        EXPECT_EQ(xsOf(retimed), xsOf(drawingOf(c.recorded)));

        InkDrawing dropped = drawingOf(c.recorded);
        conditionTimes(dropped, TimeConditioning::Drop);
        EXPECT_EQ(stampsOf(dropped), c.dropped);
        // Drop must keep exactly the listed points, identified by their x.
        EXPECT_THAT(xsOf(dropped), ElementsAreArray(c.droppedXs));
    }
}

TEST(TimeConditioning, DrawingsWithoutTimeAreLeftAlone)
{
    // x and y only: the stamps are the reader's zeros, not a device's.
    InkDrawing d = drawingOf({{0, 0, 0, 0}}, ColumnsXY);
    conditionTimes(d, TimeConditioning::Drop);
    EXPECT_EQ(xsOf(d).size(), 4u);
}

TEST(TimeConditioning, Names)
{
    for (TimeConditioning c : {TimeConditioning::None, TimeConditioning::Retime, TimeConditioning::Drop}) {
        TimeConditioning parsed = TimeConditioning::None;
        // Each mode's name must parse back to that same mode.
        EXPECT_TRUE(parseTimeConditioning(timeConditioningName(c), parsed));
        EXPECT_EQ(parsed, c);
    }
    TimeConditioning unchanged = TimeConditioning::Retime;
    // A failed parse returns false and leaves the output variable as it was.
    EXPECT_FALSE(parseTimeConditioning("spread", unchanged));
    EXPECT_EQ(unchanged, TimeConditioning::Retime);
}
