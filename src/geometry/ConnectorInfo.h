#ifndef VEK_GEOMETRY_CONNECTORINFO_H
#define VEK_GEOMETRY_CONNECTORINFO_H

#include <memory>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

struct ConnectorInfoData;

// One recognized connector. Copies are deep.
class ConnectorInfo {
public:
    // Connector types.
    enum { CONNECTOR_NONE = 0, CONNECTOR_STRAIGHT = 1, CONNECTOR_ELBOW = 2, CONNECTOR_CURVED = 3 };
    // End point types.
    enum { END_PLAIN = 0, END_OPEN_ARROW = 1, END_CLOSED_ARROW = 2 };

    ConnectorInfo();
    ConnectorInfo(const PointF& begin, const PointF& end);
    ConnectorInfo(const PointF& begin, const PointF& end, int beginPointType, int endPointType);
    ConnectorInfo(int connectorType, const PointF& begin, const PointF& end, int beginPointType, int endPointType,
                  const PointFVector& bendPoints);
    ConnectorInfo(const ConnectorInfo& other);
    ConnectorInfo& operator=(const ConnectorInfo& other);
    ~ConnectorInfo();

    // One of CONNECTOR_*; CONNECTOR_NONE for a default-made connector.
    int getConnectorType() const;
    // Where the connector starts, in drawing units; (0, 0) by default.
    PointF getBeginPoint() const;
    void setBeginPoint(const PointF& p);
    // Where it ends, in drawing units; (0, 0) by default.
    PointF getEndPoint() const;
    void setEndPoint(const PointF& p);
    // The look of each end: one of END_*; END_PLAIN by default.
    int getBeginPointType() const;
    void setBeginPointType(int type);
    int getEndPointType() const;
    void setEndPointType(int type);
    // The corners between begin and end, in order (elbows; control points of a curve).
    PointFVector getBendPoints() const;
    void setBendPoints(const PointFVector& points);
    // An index out of range changes nothing.
    void removeBendPoint(size_t index);

private:
    std::unique_ptr<ConnectorInfoData> m_data;
};

typedef std::vector<ConnectorInfo> ConnectorInfoVector;

// One recognized connector and the input strokes (indexes into the caller's list) it came from.
class ConnectorRecognitionResult {
public:
    ConnectorRecognitionResult() = default;
    ConnectorRecognitionResult(const ConnectorInfo& info, const SizeTVector& indexesOfGestures)
        : m_connectorInfo(info), m_indexesOfGestures(indexesOfGestures) {}

    ConnectorInfo& getConnectorInfo() { return m_connectorInfo; }
    const ConnectorInfo& getConnectorInfo() const { return m_connectorInfo; }
    SizeTVector& getIndexesOfGestures() { return m_indexesOfGestures; }
    const SizeTVector& getIndexesOfGestures() const { return m_indexesOfGestures; }

private:
    ConnectorInfo m_connectorInfo;
    SizeTVector m_indexesOfGestures;
};

typedef std::vector<ConnectorRecognitionResult> ConnectorRecognitionResultVector;

} // namespace Recognition
} // namespace Vek

#endif
