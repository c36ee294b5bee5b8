#ifndef VEK_BEAUTIFIER_SCENESHAPELINKER_H
#define VEK_BEAUTIFIER_SCENESHAPELINKER_H

#include <cstddef>
#include <vector>

#include "beautifier/LinkJoinGroups.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "geometry/Line.h"

namespace Vek {
namespace Beautifier {

class Scene;
class SceneObjectImpl;

// Attaches the free ends of connectors and polylines to nearby anchors of other objects:
// a vertex, a middle point or a point on the outline of the object the end points at,
// or the point where several free ends meet. It works in two halves round the other
// beautifier stages: recordLinks chooses each end's anchor (by object and anchor index)
// before any geometry moves, moveLinkedEnds moves the ends onto the anchors' positions
// after everything else has moved. One linker serves one scene for one beautifier call.
class SceneShapeLinker : public SceneObjectImplVisitor {
public:
    enum AnchorKind {
        ANCHOR_VERTEX = 0,   // getVertex(index) of the target
        ANCHOR_MIDDLE = 1,   // getMiddlePoint(index) of the target
        ANCHOR_OUTLINE = 2,  // on outline primitive `index` of the target at `parameter`
        ANCHOR_NONE = 3,
        ANCHOR_JOIN = 4      // the meeting point of join group `index`
    };
    enum { BEGIN = 0, END = 1 };

    struct Anchor {
        AnchorKind kind = ANCHOR_NONE;
        size_t target = 0;    // index of the object in the scene
        size_t index = 0;     // vertex, middle point, outline primitive or join group
        float parameter = 0;  // outline anchors: see OutlinePosition
    };

    struct Candidate {
        Anchor anchor;
        float squaredDistance = 0;      // from the end point to the anchor, when recorded
        bool onShapeOrPolygon = false;  // the target is a shape or a polygon
        bool endToEnd = false;          // the anchor is the free end of another polyline or connector
        size_t joinEnd = 0;             // that free end, as 2·record + (0 begin, 1 end)
    };

    struct End {
        LineF direction;                      // from the neighbouring point to the end point
        std::vector<Candidate> candidates;    // vertices and middle points
        std::vector<Candidate> outlineCandidates;
        Anchor anchor;                        // the chosen one
        bool linked = false;
        bool joinsFreeEnd = false;            // chosen as the free end of another line
    };

    // One per polyline (of two or more points) and connector, in scene order.
    struct EndRecord {
        size_t object = 0;
        bool connector = false;
        bool curved = false;
        End ends[2];  // BEGIN, END
    };

    explicit SceneShapeLinker(const SceneLinkerSettings& settings);
    ~SceneShapeLinker() override;

    // First half: records every end and chooses its anchor. Reads the scene only.
    void recordLinks(const Scene& scene);
    // Second half: moves every linked end onto its anchor's current position. True.
    bool moveLinkedEnds(const Scene& scene);
    // Connector axis adjusting that keeps linked ends in place: each polyline and
    // connector is straightened with `tolerance` radians, its ends linked to a vertex, a
    // middle point or a join held by end extension; then each end linked to a straight
    // outline piece goes to where its last segment crosses that piece's line (an end
    // whose segment runs parallel to it stays).
    void straightenConnectors(const Scene& scene, float tolerance);

    const std::vector<EndRecord>& getEndRecords() const { return m_records; }
    const std::vector<JoinGroup>& getJoinGroups() const { return m_joinGroups; }

    // Sorts the objects into the kind lists and makes the end records.
    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

private:
    enum ObjectKind { SHAPE, POLYLINE, POLYGON, CONNECTOR };

    void indexObjects(const Scene& scene);
    void collectCandidates(const Scene& scene);
    void keepSharedAnchorsForNearerEnd(const Scene& scene);
    void chooseAnchors();
    void formJoins();

    void collectOnTarget(size_t record, int slot, size_t target, const Scene& scene);
    bool collectPoints(size_t record, int slot, size_t target, AnchorKind kind, const Scene& scene);
    void collectOutline(size_t record, int slot, size_t target, const Scene& scene);
    Candidate candidate(AnchorKind kind, size_t target, size_t index, double squaredDistance) const;
    bool excludedOwnAnchor(const EndRecord& record, int slot, AnchorKind kind, size_t index, size_t count) const;
    bool pointsAt(const End& end, const PointF& p) const;

    PointF joinPoint(const JoinGroup& group, const Scene& scene) const;
    PointF anchorPosition(const Anchor& anchor, const std::vector<PointF>& joinPoints, const Scene& scene) const;
    PointF endPoint(size_t endNumber, const Scene& scene) const;
    void placeEndsOnOutlineLines(const Scene& scene);

    float m_vertexLimit2;
    float m_middleLimit2;
    float m_lineLimit2;

    size_t m_current;
    std::vector<ObjectKind> m_kinds;
    std::vector<size_t> m_shapes;
    std::vector<size_t> m_polylines;
    std::vector<size_t> m_polygons;
    std::vector<size_t> m_connectors;
    std::vector<long> m_recordOf;  // object index → end record, −1 for none
    std::vector<EndRecord> m_records;
    std::vector<JoinGroup> m_joinGroups;
};

} // namespace Beautifier
} // namespace Vek

#endif
