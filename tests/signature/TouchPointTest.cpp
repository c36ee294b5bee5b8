/*
 * Unit tests for TouchPoint: the constructors' defaults, getPoint as a writable reference, how
 * addBatch pushes the current sample into the history while addHistoricalPoint only appends to it,
 * the tolerances of compare(), and range errors from every historical accessor. FuzzyEquals
 * failures show the points by their channels through the PrintTo in TouchPointPrinter.h.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "signature/TouchPoint.h"
#include "TouchPointPrinter.h"

using Vek::PointF;
using Vek::TouchPoint;
using Vek::Testing::FuzzyEquals;
using ::testing::Not;

TEST(TouchPoint, ConstructorsLeavePenChannelsAtZero)
{
    // The two-float constructor sets only the position; timestamp, pressure, tilt, orientation and
    // history all start at zero or empty.
    const TouchPoint p(1, 2);
    EXPECT_EQ(p.getX(), 1.0f);
    EXPECT_EQ(p.getY(), 2.0f);
    EXPECT_EQ(p.getTimestamp(), 0.0);
    EXPECT_EQ(p.getPressure(), 0.0f);
    EXPECT_EQ(p.getTilt(), 0.0f);
    EXPECT_EQ(p.getOrientation(), 0.0f);
    EXPECT_EQ(p.getHistorySize(), 0u);

    // The point, timestamp and pressure constructor sets those three channels; tilt still starts
    // at zero.
    const TouchPoint q(PointF(3, 4), 7.5, 0.25f);
    EXPECT_EQ(q.getTimestamp(), 7.5);
    EXPECT_EQ(q.getPressure(), 0.25f);
    EXPECT_EQ(q.getTilt(), 0.0f);
    // The default constructor must give the same point as one built at the origin.
    EXPECT_THAT(TouchPoint(), FuzzyEquals(TouchPoint(0, 0)));
}

TEST(TouchPoint, GetPointIsAReferenceToTheSample)
{
    TouchPoint p(1, 2);
    // Writing through the returned reference changes the stored sample, so getX then reads 9.
    p.getPoint().setX(9);
    EXPECT_EQ(p.getX(), 9.0f);
}

TEST(TouchPoint, AddBatchPushesTheCurrentSampleIntoTheHistory)
{
    const PointF p0(1, 1), p1(2, 2), p2(3, 3);
    // addBatch moves the whole current sample into history slot 0, its tilt of 0.3 included, then
    // makes p1 at 20 the current sample; channels it is not given start at zero rather than
    // carrying over.
    TouchPoint p(p0, 10.0, 0.5f);
    p.setTilt(0.3f);
    p.addBatch(p1, 20.0);
    ASSERT_EQ(p.getHistorySize(), 1u);
    EXPECT_THAT(p.getHistoricalPoint(0), FuzzyEquals(p0));
    EXPECT_EQ(p.getHistoricalTimestamp(0), 10.0);
    EXPECT_EQ(p.getHistoricalPressure(0), 0.5f);
    EXPECT_EQ(p.getHistoricalTilt(0), 0.3f);
    EXPECT_THAT(p.getPoint(), FuzzyEquals(p1));
    EXPECT_EQ(p.getTimestamp(), 20.0);
    EXPECT_EQ(p.getPressure(), 0.0f);
    EXPECT_EQ(p.getTilt(), 0.0f);

    // The full overload also takes pressure, tilt and orientation; the previous current sample (2,
    // 2) becomes slot 1, so the history runs oldest first.
    p.addBatch(p2, 30.0, 0.7f, 0.1f, 0.2f);
    ASSERT_EQ(p.getHistorySize(), 2u);
    EXPECT_EQ(p.getHistoricalX(1), 2.0f);
    EXPECT_EQ(p.getOrientation(), 0.2f);
}

TEST(TouchPoint, AddHistoricalPointAppendsWithoutTouchingTheCurrentSample)
{
    const PointF p0(1, 1), p1(2, 2), p2(5, 6);
    TouchPoint p(p0, 10.0, 0.5f);
    p.addBatch(p1, 20.0);
    // Appends after the batch entry and leaves the current sample alone; its timestamp of 5 is
    // earlier than the others and is stored as given.
    p.addHistoricalPoint(p2, 5.0, 0.1f, 0.2f, 0.3f);
    ASSERT_EQ(p.getHistorySize(), 2u);
    EXPECT_THAT(p.getPoint(), FuzzyEquals(p1));
    EXPECT_EQ(p.getTimestamp(), 20.0);
    EXPECT_EQ(p.getHistoricalX(1), 5.0f);
    EXPECT_EQ(p.getHistoricalY(1), 6.0f);
    EXPECT_EQ(p.getHistoricalTimestamp(1), 5.0);
    EXPECT_EQ(p.getHistoricalOrientation(1), 0.3f);

    TouchPoint fresh(p0, 10.0, 0.5f);
    // Without any batch, appending does not promote the current sample: p0 stays current and the
    // appended point takes slot 0.
    fresh.addHistoricalPoint(p1, 5.0);
    EXPECT_THAT(fresh.getPoint(), FuzzyEquals(p0));
    EXPECT_EQ(fresh.getHistoricalTimestamp(0), 5.0);

    fresh.setHistoricalPoint(0, PointF(8, 9));
    EXPECT_EQ(fresh.getHistoricalY(0), 9.0f);
}

TEST(TouchPoint, CompareIgnoresHistoriesAndToleratesTinyDifferences)
{
    TouchPoint a(1, 2, 1000.0, 0.5f);
    TouchPoint b(1, 2, 1000.0, 0.5f);
    // b differs from a only by its history, which compare leaves out.
    b.addHistoricalPoint(PointF(7, 7), 3.0);
    EXPECT_THAT(a, FuzzyEquals(b));

    struct Case {
        double otherTime;
        float otherPressure;
        float otherTilt;
        bool equal;
    };
    // A time 1e-15 off at 1000 and a pressure 4e-7 off still count as equal; 1e-3 ms, 1e-4 of
    // pressure or 1e-3 of tilt do not, which brackets the tolerance on each channel.
    const Case cases[] = {
        {1000.0 + 1e-15, 0.5f, 0.0f, true},
        {1000.001, 0.5f, 0.0f, false},
        {1000.0, 0.5f + 4e-7f, 0.0f, true},
        {1000.0, 0.5001f, 0.0f, false},
        {1000.0, 0.5f, 1e-3f, false},
    };
    for (const Case& c : cases) {
        TouchPoint other(1, 2, c.otherTime, c.otherPressure);
        other.setTilt(c.otherTilt);
        EXPECT_EQ(a.compare(other), c.equal) << c.otherTime << " " << c.otherPressure << " " << c.otherTilt;
    }
    TouchPoint turned(1, 2, 1000.0, 0.5f);
    turned.setOrientation(0.5f);
    // Orientation and position are compared too: a turn of 0.5, or x off by 0.01, breaks equality.
    EXPECT_THAT(a, Not(FuzzyEquals(turned)));
    EXPECT_THAT(a, Not(FuzzyEquals(TouchPoint(1.01f, 2, 1000.0, 0.5f))));
}

TEST(TouchPoint, HistoricalAccessBeyondTheHistoryIsARangeError)
{
    TouchPoint p(1, 2);
    EXPECT_THROW(p.getHistoricalX(0), std::out_of_range);
    p.addHistoricalPoint(PointF(3, 3), 1.0);
    try {
        p.getHistoricalTimestamp(1);
        FAIL() << "no range error";
    } catch (const std::out_of_range& e) {
        // The exact text is the standard vector's message for at() past the end, as the library in
        // use words it.
        EXPECT_EQ(std::string(e.what()), "vector::_M_range_check: __n (which is 1) >= this->size() (which is 1)");
    }
    // Both the const and the non-const getHistoricalPoint must check the index.
    const TouchPoint& constant = p;
    EXPECT_THROW(constant.getHistoricalPoint(1), std::out_of_range);
    EXPECT_THROW(p.getHistoricalPoint(1), std::out_of_range);
    EXPECT_THROW(p.getHistoricalY(5), std::out_of_range);
    EXPECT_THROW(p.getHistoricalPressure(1), std::out_of_range);
    EXPECT_THROW(p.getHistoricalTilt(1), std::out_of_range);
    EXPECT_THROW(p.getHistoricalOrientation(1), std::out_of_range);
    EXPECT_THROW(p.setHistoricalPoint(1, PointF(9, 9)), std::out_of_range);
    // A refused setHistoricalPoint leaves the history as it was: one entry, x still 3.
    EXPECT_EQ(p.getHistorySize(), 1u);
    EXPECT_EQ(p.getHistoricalX(0), 3.0f);
}
