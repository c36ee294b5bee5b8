/*
 * A touch sample with position, time stamp, pressure, tilt and orientation, plus a list of history
 * samples. addBatch moves the current values into the history before taking the new ones, so the
 * history holds older readings. addHistoricalPoint appends to the history without changing the
 * current values. Every indexed history accessor goes through historyEntry, which checks the index
 * and throws std::out_of_range, instead of reading past the end.
 */
#include "signature/TouchPoint.h"

#include <cstdio>
#include <stdexcept>

#include "geometry/FuzzyCompare.h"

namespace Vek {

namespace {

// Builds the out_of_range message with the index and size inserted; snprintf truncates to the
// 128-byte buffer.
[[noreturn]] void throwRangeError(size_t index, size_t size)
{
    // Same wording as the standard library's checked access, which callers already know.
    char message[128];
    std::snprintf(message, sizeof message, "vector::_M_range_check: __n (which is %zu) >= this->size() (which is %zu)",
                  index, size);
    throw std::out_of_range(message);
}

} // namespace

// Tilt and orientation default to 0 in every constructor; only addBatch or the setters give them
// other values.
TouchPoint::TouchPoint() : m_point(), m_timestamp(0), m_pressure(0), m_tilt(0), m_orientation(0) {}

TouchPoint::TouchPoint(const PointF& point, double timestamp, float pressure)
    : m_point(point), m_timestamp(timestamp), m_pressure(pressure), m_tilt(0), m_orientation(0)
{
}

TouchPoint::TouchPoint(float x, float y, double timestamp, float pressure)
    : m_point(x, y), m_timestamp(timestamp), m_pressure(pressure), m_tilt(0), m_orientation(0)
{
}

// The current sample is saved before being overwritten, so each call grows the history by one.
void TouchPoint::addBatch(const PointF& point, double timestamp, float pressure, float tilt, float orientation)
{
    TouchPointSample current;
    current.point = m_point;
    current.timestamp = m_timestamp;
    current.pressure = m_pressure;
    current.tilt = m_tilt;
    current.orientation = m_orientation;
    m_history.push_back(current);
    m_point = point;
    m_timestamp = timestamp;
    m_pressure = pressure;
    m_tilt = tilt;
    m_orientation = orientation;
}

// Unlike addBatch, this leaves the current sample unchanged.
void TouchPoint::addHistoricalPoint(const PointF& point, double timestamp, float pressure, float tilt,
                                    float orientation)
{
    TouchPointSample sample;
    sample.point = point;
    sample.timestamp = timestamp;
    sample.pressure = pressure;
    sample.tilt = tilt;
    sample.orientation = orientation;
    m_history.push_back(sample);
}

// The const and non-const overloads share one check, so reads and setHistoricalPoint fail the same
// way on a bad index.
const TouchPointSample& TouchPoint::historyEntry(size_t i) const
{
    if (i >= m_history.size())
        throwRangeError(i, m_history.size());
    return m_history[i];
}

TouchPointSample& TouchPoint::historyEntry(size_t i)
{
    if (i >= m_history.size())
        throwRangeError(i, m_history.size());
    return m_history[i];
}

PointF& TouchPoint::getHistoricalPoint(size_t i) { return historyEntry(i).point; }
const PointF& TouchPoint::getHistoricalPoint(size_t i) const { return historyEntry(i).point; }
float TouchPoint::getHistoricalX(size_t i) const { return historyEntry(i).point.x; }
float TouchPoint::getHistoricalY(size_t i) const { return historyEntry(i).point.y; }
double TouchPoint::getHistoricalTimestamp(size_t i) const { return historyEntry(i).timestamp; }
float TouchPoint::getHistoricalPressure(size_t i) const { return historyEntry(i).pressure; }
float TouchPoint::getHistoricalTilt(size_t i) const { return historyEntry(i).tilt; }
float TouchPoint::getHistoricalOrientation(size_t i) const { return historyEntry(i).orientation; }
void TouchPoint::setHistoricalPoint(size_t i, const PointF& point) { historyEntry(i).point = point; }

// Tolerant equality over every current channel: the point by its own compare and the rest by
// fuzzyEqual. The history is not compared, so two points with different histories can still be
// equal.
bool TouchPoint::compare(const TouchPoint& other) const
{
    return m_point.compare(other.m_point) && fuzzyEqual(m_timestamp, other.m_timestamp) &&
           fuzzyEqual(m_pressure, other.m_pressure) && fuzzyEqual(m_tilt, other.m_tilt) &&
           fuzzyEqual(m_orientation, other.m_orientation);
}

} // namespace Vek
