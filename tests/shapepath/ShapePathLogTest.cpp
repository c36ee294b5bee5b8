/*
 * Exercises the process-wide log hook. setShapePathLogSink installs a callback and returns the one
 * it replaced, and shapePathLog formats printf-style and hands each finished line to the current
 * sink. isShapePathLogEnabled reports whether a sink is set. Each test reinstalls the sink it
 * found, so later tests and log captures see the state they expect.
 */
#include "shapepath/ShapePathLog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Vek {
namespace Recognition {
namespace {

TEST(ShapePathLogTest, SinkReceivesFormattedLinesAndIsPutBack)
{
    std::vector<std::string> outer, inner;
    // Keeping the returned sink lets the test reinstall whatever was active before it ran.
    const ShapePathLogSink before = setShapePathLogSink([&outer](const std::string& l) { outer.push_back(l); });
    EXPECT_TRUE(isShapePathLogEnabled());
    shapePathLog("aaaaa %d-th %s %.2f", 3, "x", 1.5);
    const ShapePathLogSink mine = setShapePathLogSink([&inner](const std::string& l) { inner.push_back(l); });
    // The expected size of 5006 is the 5000 'y' characters plus the six characters before them, so
    // the formatted line is not cut to any fixed length.
    shapePathLog("aaaaa %s", std::string(5000, 'y').c_str());  // longer than any fixed buffer
    // The second set call returned the outer sink, so reinstalling it sends the next line to
    // outer; that is why outer ends with two lines and inner with one.
    setShapePathLogSink(mine);
    shapePathLog("aaaaa back");
    setShapePathLogSink(before);
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0], "aaaaa 3-th x 1.50");
    EXPECT_EQ(outer[1], "aaaaa back");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].size(), 5006u);
}

TEST(ShapePathLogTest, WithoutASinkNothingIsWritten)
{
    // Installing an empty sink turns logging off, and shapePathLog then drops its lines.
    const ShapePathLogSink before = setShapePathLogSink(ShapePathLogSink());
    EXPECT_FALSE(isShapePathLogEnabled());
    shapePathLog("aaaaa %d", 1);  // goes nowhere, and does not crash
    setShapePathLogSink(before);
}

} // namespace
} // namespace Recognition
} // namespace Vek
