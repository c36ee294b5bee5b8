#ifndef VEK_SIGNATURE_TOUCHPOINT_H
#define VEK_SIGNATURE_TOUCHPOINT_H

#include <cstddef>
#include <vector>

#include "geometry/Point.h"

namespace Vek {

// One pen sample without history: what an input device batches before the current sample.
struct TouchPointSample {
    PointF point;
    double timestamp = 0;
    float pressure = 0;
    float tilt = 0;
    float orientation = 0;
};

// The current pen sample together with the samples the device batched before it
// (oldest first). Algorithms read only the current sample; the history travels along.
//
// Units the host must use, because the verifier's built-in classifier tables were learnt
// with them: time stamps in milliseconds; pressure on the host's own scale of nominally
// 0 ... 1 (as Android reports it; a digitizer's raw 0 ... 1023 must be divided by 1023);
// tilt and orientation in radians, both 0 on every point for a device without tilt data.
// On the 0 ... 1 scale the trajectory profile, which compares pressures in whole units,
// leaves pressure out and compares the pen path only; the local pressure sequence is
// standardized and so independent of the scale.
class TouchPoint {
public:
    TouchPoint();
    TouchPoint(const PointF& point, double timestamp = 0, float pressure = 0);
    TouchPoint(float x, float y, double timestamp = 0, float pressure = 0);

    PointF& getPoint() { return m_point; }
    const PointF& getPoint() const { return m_point; }
    float getX() const { return m_point.x; }
    float getY() const { return m_point.y; }
    double getTimestamp() const { return m_timestamp; }
    float getPressure() const { return m_pressure; }
    float getTilt() const { return m_tilt; }
    float getOrientation() const { return m_orientation; }

    void setPoint(const PointF& point) { m_point = point; }
    void setTimestamp(double timestamp) { m_timestamp = timestamp; }
    void setPressure(float pressure) { m_pressure = pressure; }
    void setTilt(float tilt) { m_tilt = tilt; }
    void setOrientation(float orientation) { m_orientation = orientation; }

    // Pushes the current sample into the history and makes the given values current.
    void addBatch(const PointF& point, double timestamp = 0, float pressure = 0, float tilt = 0,
                  float orientation = 0);
    // Appends a sample to the history; the current sample stays.
    void addHistoricalPoint(const PointF& point, double timestamp = 0, float pressure = 0, float tilt = 0,
                            float orientation = 0);

    size_t getHistorySize() const { return m_history.size(); }

    // The historical accessors throw std::out_of_range for i >= getHistorySize().
    PointF& getHistoricalPoint(size_t i);
    const PointF& getHistoricalPoint(size_t i) const;
    float getHistoricalX(size_t i) const;
    float getHistoricalY(size_t i) const;
    double getHistoricalTimestamp(size_t i) const;
    float getHistoricalPressure(size_t i) const;
    float getHistoricalTilt(size_t i) const;
    float getHistoricalOrientation(size_t i) const;
    void setHistoricalPoint(size_t i, const PointF& point);

    // Compares the current samples only; histories are ignored.
    bool compare(const TouchPoint& other) const;

private:
    const TouchPointSample& historyEntry(size_t i) const;
    TouchPointSample& historyEntry(size_t i);

    PointF m_point;
    double m_timestamp;
    float m_pressure;
    float m_tilt;
    float m_orientation;
    std::vector<TouchPointSample> m_history;
};

} // namespace Vek

#endif
