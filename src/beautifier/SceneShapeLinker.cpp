/*
 * Links the free ends of polylines and connectors to what lies near them: vertices, middle points
 * or outline points of scene objects, or the free ends of other lines, which then form join
 * groups. recordLinks fills one EndRecord per line: the visitor indexes objects by kind, each end
 * collects candidates it points toward within the squared limits, and the nearest is chosen. Short
 * lines give a shared anchor to the nearer end, and end-to-end choices become joins.
 * moveLinkedEnds and straightenConnectors then use those records, which hold indices into the
 * scene's object list, so recordLinks must run first on the same scene.
 */
#include "beautifier/SceneShapeLinker.h"

#include <algorithm>
#include <cmath>

#include "beautifier/ConnectorOutline.h"
#include "beautifier/DowncasterVisitor.h"
#include "beautifier/OutlinePosition.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneConnectorAligner.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/SceneObjectPolylineImpl.h"

namespace Vek {
namespace Beautifier {

using Recognition::ConnectorInfo;

namespace {

// An anchor more than a right angle off the way an end points is behind it (the limit is
// π/2 as a float, a hair above the true right angle, so a perpendicular anchor counts).
const double ANGLE_LIMIT = 1.5707964;
// The cosine of a hair above π/2 is a hair below zero, so pointsAt's strict test still accepts an
// anchor at a right angle, whose cosine is 0.
const double COS_ANGLE_LIMIT = std::cos(ANGLE_LIMIT);
// A connector's own first three vertices (its end, the bend next to it and the one
// after) and first two middle points are too close to be anchors of that end.
const size_t OWN_CONNECTOR_VERTICES = 3;
// excludedOwnAnchor applies both own-anchor counts, from the front of the list for BEGIN and from
// the back for END.
const size_t OWN_MIDDLE_POINTS = 2;
// A curved connector end only takes a target's vertices 0 and 3.
const size_t CURVED_FIRST_VERTEX = 0;
// Only vertex anchors are filtered this way; middle points and outline points of any target stay
// open to a curved end.
const size_t CURVED_SECOND_VERTEX = 3;
// Connectors and polylines of at most this many vertices let one anchor serve only one end.
const size_t SHORT_OBJECT_VERTICES = 3;
// Lines closer to parallel than this sine have no crossing worth moving an end to.
const double PARALLEL_SINE = 1e-6;

// Marks in m_recordOf an object that has no EndRecord: shapes, polygons and polylines of fewer
// than two points.
const long NO_RECORD = -1;

float squared(float v) { return static_cast<float>(double(v) * double(v)); }

double squaredDistance(const PointF& a, const PointF& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

// The list a polyline's or connector's ends are read from: its points, or the begin
// point, the bend points and the end point.
PointFVector endVertices(SceneObjectImpl& object)
{
    if (SceneObjectConnectorImpl* connector = asConnector(&object))
        return connectorVertices(connector->getConnectorInfo());
    if (SceneObjectPolylineImpl* polyline = asPolyline(&object))
        return polyline->getPoints();
    // Any other kind of object gives an empty list, which placeEndsOnOutlineLines treats as having
    // no ends.
    return PointFVector();
}

void setEndPoint(SceneObjectImpl& object, int slot, const PointF& p)
{
    if (SceneObjectConnectorImpl* connector = asConnector(&object)) {
        ConnectorInfo& info = connector->getMutableData();
        if (slot == SceneShapeLinker::BEGIN)
            info.setBeginPoint(p);
        else
            info.setEndPoint(p);
        object.invalidateOutline();
    } else if (SceneObjectPolylineImpl* polyline = asPolyline(&object)) {
        PointFVector& points = polyline->getMutableData();
        if (points.empty())
            return;
        (slot == SceneShapeLinker::BEGIN ? points.front() : points.back()) = p;
        object.invalidateOutline();
    }
}

// Where the line through a1 and a2 crosses the line through b1 and b2; false when either
// has no length or they run parallel.
bool lineCrossing(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2, PointF& crossing)
{
    const double ux = double(a2.x) - a1.x, uy = double(a2.y) - a1.y;
    const double vx = double(b2.x) - b1.x, vy = double(b2.y) - b1.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    // den is the cross product of the directions, lu·lv·sinθ, so comparing it with
    // PARALLEL_SINE·lu·lv tests the angle whatever the lengths.
    const double den = ux * vy - uy * vx;
    if (!(lu > 0) || !(lv > 0) || !(std::fabs(den) > PARALLEL_SINE * lu * lv))
        return false;
    // t measures along the first line from a1 in units of a2 − a1. The lines are unbounded, so t
    // may fall outside 0 to 1. Example: a1 (0,0), a2 (1,0), b1 (2,−1), b2 (2,1) give den = 2, t =
    // (2·2 − (−1)·0)/2 = 2 and crossing (2,0).
    const double t = ((double(b1.x) - a1.x) * vy - (double(b1.y) - a1.y) * vx) / den;
    crossing = PointF(static_cast<float>(a1.x + ux * t), static_cast<float>(a1.y + uy * t));
    // A crossing that isValid rejects gives false, though the point has already been written.
    return crossing.isValid();
}

// Everything of an object an end could attach to: its vertices, its middle points and its
// outline (an arc by its ellipse's box, a curve by its control points). False when none
// of it is finite.
bool anchorBox(SceneObjectImpl& object, RectF& box)
{
    PointFVector points;
    for (size_t i = 0; i < object.getVertexCount(); ++i)
        points.push_back(object.getVertex(i));
    for (size_t i = 0; i < object.getMiddlePointCount(); ++i)
        points.push_back(object.getMiddlePoint(i));
    for (const OutlinePrimitive& primitive : object.getOutline()) {
        if (primitive.isLine()) {
            points.push_back(primitive.getLine().getStartPoint());
            points.push_back(primitive.getLine().getEndPoint());
        } else if (primitive.isArc() && primitive.getArc().isSet()) {
            const OutlineEllipse& e = primitive.getArc().getEllipse();
            // A square of half-side max(a, b) around the centre covers the whole ellipse however
            // it is turned, so the box takes in all of the arc.
            const float r = std::max(e.a, e.b);
            points.push_back(e.centre - PointF(r, r));
            points.push_back(e.centre + PointF(r, r));
        } else if (primitive.isCurve()) {
            const RecognitionAlgorithms::CubicBezier& c = primitive.getCurve();
            points.insert(points.end(), {c.p0, c.c1, c.c2, c.p3});
        }
    }
    // Invalid points are dropped first so they cannot stretch the box.
    points.erase(std::remove_if(points.begin(), points.end(), [](const PointF& p) { return !p.isValid(); }),
                 points.end());
    if (points.empty())
        return false;
    box = boundsOf(points);
    return true;
}

// Squared distance from p to the box (0 inside it).
double squaredDistanceToBox(const PointF& p, const RectF& box)
{
    // Each axis takes the gap past whichever side p lies outside of, or 0 between the sides.
    // Example: p (5,1) and a box with left 0, right 3, top 0, bottom 2 give dx = 2, dy = 0 and 4.
    const double dx = std::max({double(box.left) - p.x, 0.0, double(p.x) - box.right});
    const double dy = std::max({double(box.top) - p.y, 0.0, double(p.y) - box.bottom});
    return dx * dx + dy * dy;
}

bool sameAnchor(const SceneShapeLinker::Anchor& a, const SceneShapeLinker::Anchor& b)
{
    return a.kind == b.kind && a.target == b.target && a.index == b.index;
}

const SceneShapeLinker::Candidate* nearest(const std::vector<SceneShapeLinker::Candidate>& candidates,
                                           bool passOverJoins)
{
    const SceneShapeLinker::Candidate* best = nullptr;
    for (const SceneShapeLinker::Candidate& c : candidates) {
        if (passOverJoins && c.endToEnd)
            continue;
        // Strict < keeps the first of equal distances, so the collection order (shapes, polygons,
        // polylines, connectors) breaks ties. The result is null when the list is empty or every
        // entry is passed over.
        if (!best || c.squaredDistance < best->squaredDistance)
            best = &c;
    }
    return best;
}

// Step 3 for one end: the nearest vertex or middle point, passing over free ends of other
// lines when a shape or polygon offers one; else the nearest outline point.
void chooseAnchor(SceneShapeLinker::End& end)
{
    // Free ends of other lines are passed over only when a shape or polygon point is there to take
    // instead, so the skipping alone never leaves nearest empty.
    const bool shapeOffersOne =
        std::any_of(end.candidates.begin(), end.candidates.end(),
                    [](const SceneShapeLinker::Candidate& c) { return c.onShapeOrPolygon && !c.endToEnd; });
    // Outline candidates count only when no point candidate remains.
    const SceneShapeLinker::Candidate* best = nearest(end.candidates, shapeOffersOne);
    if (!best)
        best = nearest(end.outlineCandidates, false);
    // An end with no candidate at all is unlinked and its anchor reset; this also holds when it
    // chooses again after losing a candidate.
    end.linked = best != nullptr;
    end.anchor = best ? best->anchor : SceneShapeLinker::Anchor();
    end.joinsFreeEnd = best && best->endToEnd;
}

} // namespace

// The three limits are stored squared to match squaredDistance; m_current is the visitor's
// position in the object list.
SceneShapeLinker::SceneShapeLinker(const SceneLinkerSettings& settings)
    : m_vertexLimit2(squared(settings.maxConnectionDistance_VertexPoint)),
      m_middleLimit2(squared(settings.maxConnectionDistance_MiddlePoint)),
      m_lineLimit2(squared(settings.maxConnectionDistance_LinePoint)), m_current(0)
{
}

SceneShapeLinker::~SceneShapeLinker() = default;

// --- First half ------------------------------------------------------------------------

void SceneShapeLinker::recordLinks(const Scene& scene)
{
    // The order is required: candidates need the kinds and records from indexing, the
    // shared-anchor rule works on the chosen anchors, and joins read the choices it leaves.
    indexObjects(scene);
    collectCandidates(scene);
    chooseAnchors();
    keepSharedAnchorsForNearerEnd(scene);
    formJoins();
}

void SceneShapeLinker::indexObjects(const Scene& scene)
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // Each entry is overwritten by the object's visit. The clears let the same linker run again on
    // another scene.
    m_kinds.assign(objects.size(), SHAPE);
    m_recordOf.assign(objects.size(), NO_RECORD);
    m_shapes.clear();
    m_polylines.clear();
    m_polygons.clear();
    m_connectors.clear();
    m_records.clear();
    m_joinGroups.clear();
    for (m_current = 0; m_current < objects.size(); ++m_current)
        objects[m_current]->accept(*this);
}

void SceneShapeLinker::visit(SceneObjectShapeImpl&)
{
    m_kinds[m_current] = SHAPE;
    m_shapes.push_back(m_current);
}

void SceneShapeLinker::visit(SceneObjectPolylineImpl& object)
{
    m_kinds[m_current] = POLYLINE;
    m_polylines.push_back(m_current);
    const PointFVector& p = object.getPoints();
    // A polyline of fewer than two points has no end to move.
    if (p.size() < 2)
        return;
    EndRecord record;
    record.object = m_current;
    // Each direction runs from the neighbouring point to the end, so its end point is the tip and
    // it points outward. Example: points (0,0), (4,0), (9,0) give BEGIN from (4,0) to (0,0) and
    // END from (4,0) to (9,0).
    record.ends[BEGIN].direction = LineF(p[1], p[0]);
    record.ends[END].direction = LineF(p[p.size() - 2], p.back());
    m_recordOf[m_current] = static_cast<long>(m_records.size());
    m_records.push_back(record);
}

void SceneShapeLinker::visit(SceneObjectPolygonImpl&)
{
    m_kinds[m_current] = POLYGON;
    m_polygons.push_back(m_current);
}

void SceneShapeLinker::visit(SceneObjectConnectorImpl& object)
{
    m_kinds[m_current] = CONNECTOR;
    m_connectors.push_back(m_current);
    const PointFVector v = connectorVertices(object.getConnectorInfo());
    EndRecord record;
    record.object = m_current;
    record.connector = true;
    // The flag limits this connector's ends to vertices 0 and 3 of targets in collectPoints.
    record.curved = object.getConnectorInfo().getConnectorType() == ConnectorInfo::CONNECTOR_CURVED;
    record.ends[BEGIN].direction = LineF(v[1], v[0]);
    record.ends[END].direction = LineF(v[v.size() - 2], v.back());
    m_recordOf[m_current] = static_cast<long>(m_records.size());
    m_records.push_back(record);
}

void SceneShapeLinker::collectCandidates(const Scene& scene)
{
    // Targets are listed by kind, and this becomes the candidates' order, which decides ties in
    // nearest.
    std::vector<size_t> targets(m_shapes);
    targets.insert(targets.end(), m_polygons.begin(), m_polygons.end());
    targets.insert(targets.end(), m_polylines.begin(), m_polylines.end());
    targets.insert(targets.end(), m_connectors.begin(), m_connectors.end());
    // A target whose anchors all lie beyond the largest limit gives no candidate: its box
    // spares the search on a crowded page.
    const double reach2 = std::max({double(m_vertexLimit2), double(m_middleLimit2), double(m_lineLimit2)});
    std::vector<RectF> boxes(scene.getObjects().size());
    std::vector<bool> hasBox(boxes.size(), false);
    // An object without a finite anchor point has no box and is never searched.
    for (size_t target : targets)
        hasBox[target] = anchorBox(*scene.getObjects()[target], boxes[target]);
    for (size_t r = 0; r < m_records.size(); ++r) {
        for (int slot : {BEGIN, END}) {
            // The tip is the end's current position; an invalid one gets no candidates and stays
            // unlinked.
            const PointF tip = m_records[r].ends[slot].direction.getEndPoint();
            if (!tip.isValid())
                continue;
            for (size_t target : targets) {
                // The record's own object is a target as well; excludedOwnAnchor keeps out the
                // points next to the end.
                if (hasBox[target] && squaredDistanceToBox(tip, boxes[target]) < reach2)
                    collectOnTarget(r, slot, target, scene);
            }
        }
    }
}

void SceneShapeLinker::collectOnTarget(size_t record, int slot, size_t target, const Scene& scene)
{
    // Both point kinds are always collected. Outline points of this target are collected only when
    // it gives no point candidate.
    const bool vertexFound = collectPoints(record, slot, target, ANCHOR_VERTEX, scene);
    const bool middleFound = collectPoints(record, slot, target, ANCHOR_MIDDLE, scene);
    // An end's own outline always passes through the end itself.
    if (!vertexFound && !middleFound && target != m_records[record].object)
        collectOutline(record, slot, target, scene);
}

bool SceneShapeLinker::collectPoints(size_t record, int slot, size_t target, AnchorKind kind, const Scene& scene)
{
    SceneObjectImpl& object = *scene.getObjects()[target];
    End& end = m_records[record].ends[slot];
    const PointF tip = end.direction.getEndPoint();
    const bool vertex = kind == ANCHOR_VERTEX;
    const size_t count = vertex ? object.getVertexCount() : object.getMiddlePointCount();
    const float limit2 = vertex ? m_vertexLimit2 : m_middleLimit2;
    const bool own = target == m_records[record].object;
    const long targetRecord = m_recordOf[target];
    bool found = false;
    for (size_t i = 0; i < count; ++i) {
        if (own && excludedOwnAnchor(m_records[record], slot, kind, i, count))
            continue;
        if (vertex && m_records[record].curved && i != CURVED_FIRST_VERTEX && i != CURVED_SECOND_VERTEX)
            continue;
        const PointF p = vertex ? object.getVertex(i) : object.getMiddlePoint(i);
        const double d2 = squaredDistance(p, tip);
        // !(d2 < limit2) also rejects a NaN distance. A point the end does not point toward is
        // skipped even when it is near.
        if (!p.isValid() || !(d2 < limit2) || !pointsAt(end, p))
            continue;
        Candidate c = candidate(kind, target, i, d2);
        // The first or last vertex of another object with a record is a free end of a line.
        // joinEnd numbers it as 2·record + slot, so END of record 3 is 7, the numbering formJoins
        // uses.
        if (vertex && !own && targetRecord != NO_RECORD && (i == 0 || i + 1 == count)) {
            c.endToEnd = true;
            c.joinEnd = 2 * static_cast<size_t>(targetRecord) + (i == 0 ? BEGIN : END);
        }
        end.candidates.push_back(c);
        found = true;
    }
    return found;
}

void SceneShapeLinker::collectOutline(size_t record, int slot, size_t target, const Scene& scene)
{
    SceneObjectImpl& object = *scene.getObjects()[target];
    End& end = m_records[record].ends[slot];
    const PointF tip = end.direction.getEndPoint();
    const OutlinePrimitiveVector& outline = object.getOutline();
    for (size_t k = 0; k < outline.size(); ++k) {
        // Each outline primitive gives at most one candidate: its point nearest the tip.
        const OutlinePosition position = nearestOutlinePosition(outline[k], tip);
        const double d2 = squaredDistance(position.point, tip);
        if (!position.point.isValid() || !(d2 < m_lineLimit2) || !pointsAt(end, position.point))
            continue;
        Candidate c = candidate(ANCHOR_OUTLINE, target, k, d2);
        // The parameter is kept rather than the point, so the end later follows the primitive if
        // the target's outline changes.
        c.anchor.parameter = position.parameter;
        end.outlineCandidates.push_back(c);
    }
}

SceneShapeLinker::Candidate SceneShapeLinker::candidate(AnchorKind kind, size_t target, size_t index,
                                                        double squaredDistance) const
{
    Candidate c;
    c.anchor.kind = kind;
    c.anchor.target = target;
    c.anchor.index = index;
    c.squaredDistance = static_cast<float>(squaredDistance);
    // chooseAnchor uses this to prefer shapes and polygons over free ends.
    c.onShapeOrPolygon = m_kinds[target] == SHAPE || m_kinds[target] == POLYGON;
    return c;
}

bool SceneShapeLinker::excludedOwnAnchor(const EndRecord& record, int slot, AnchorKind kind, size_t index,
                                         size_t count) const
{
    const bool begin = slot == BEGIN;
    // Example for 5 middle points: BEGIN excludes 0 and 1, END excludes 3 and 4.
    if (kind == ANCHOR_MIDDLE)
        return begin ? index < OWN_MIDDLE_POINTS : index + OWN_MIDDLE_POINTS >= count;
    // Example for a connector of 6 vertices: BEGIN excludes 0 to 2, END excludes 3 to 5.
    if (record.connector)
        return begin ? index < OWN_CONNECTOR_VERTICES : index + OWN_CONNECTOR_VERTICES >= count;
    // A polyline excludes only its own tip, so an end may still close onto the line's other
    // vertices.
    return begin ? index == 0 : index + 1 == count;
}

bool SceneShapeLinker::pointsAt(const End& end, const PointF& p) const
{
    const PointF& origin = end.direction.getStartPoint();
    const PointF& tip = end.direction.getEndPoint();
    // u is the end's direction, and v runs from the same origin, the neighbouring point, to p.
    // Example: origin (0,0), tip (1,0) and p (1,1) give cosine 1/√2, which counts; p (−1,5) gives
    // −1/√26, which does not.
    const double ux = double(tip.x) - origin.x, uy = double(tip.y) - origin.y;
    const double vx = double(p.x) - origin.x, vy = double(p.y) - origin.y;
    const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
    // An end without a direction points nowhere, and the origin itself lies in no direction.
    if (!(lengths > 0))
        return false;
    // The directions differ by less than the limit exactly when the cosine of their
    // difference exceeds the limit's: no angles needed.
    return (ux * vx + uy * vy) / lengths > COS_ANGLE_LIMIT;
}

void SceneShapeLinker::chooseAnchors()
{
    for (EndRecord& record : m_records) {
        chooseAnchor(record.ends[BEGIN]);
        chooseAnchor(record.ends[END]);
    }
}

void SceneShapeLinker::keepSharedAnchorsForNearerEnd(const Scene& scene)
{
    for (EndRecord& record : m_records) {
        // Lines of more than three vertices may keep both ends on one anchor.
        if (scene.getObjects()[record.object]->getVertexCount() > SHORT_OBJECT_VERTICES)
            continue;
        // Each round takes the shared anchor from the farther end, which then chooses
        // again; every round removes a candidate, so the loop ends.
        for (;;) {
            End& begin = record.ends[BEGIN];
            End& end = record.ends[END];
            // Only vertex and middle-point anchors are shared this way; outline anchors are left
            // alone.
            const bool pointAnchors = begin.linked && end.linked &&
                                      (begin.anchor.kind == ANCHOR_VERTEX || begin.anchor.kind == ANCHOR_MIDDLE);
            if (!pointAnchors || !sameAnchor(begin.anchor, end.anchor))
                break;
            const auto distanceTo = [](const End& e, const Anchor& a) {
                for (const Candidate& c : e.candidates) {
                    if (sameAnchor(c.anchor, a))
                        return c.squaredDistance;
                }
                return 0.0f;
            };
            const Anchor shared = begin.anchor;
            // On equal distances the END slot gives the anchor up.
            End& farther = distanceTo(begin, shared) <= distanceTo(end, shared) ? end : begin;
            farther.candidates.erase(std::remove_if(farther.candidates.begin(), farther.candidates.end(),
                                                    [&](const Candidate& c) { return sameAnchor(c.anchor, shared); }),
                                     farther.candidates.end());
            // The farther end may now fall back to another point, an outline point or no link.
            chooseAnchor(farther);
        }
    }
}

void SceneShapeLinker::formJoins()
{
    const size_t endCount = 2 * m_records.size();
    std::vector<JoinListingVector> listings(endCount);
    std::vector<bool> takesPart(endCount, false);
    for (size_t r = 0; r < m_records.size(); ++r) {
        for (int slot : {BEGIN, END}) {
            End& end = m_records[r].ends[slot];
            const size_t e = 2 * r + static_cast<size_t>(slot);
            // An end not chosen to join a free end drops its end-to-end candidates and keeps its
            // anchor.
            if (!end.joinsFreeEnd) {
                end.candidates.erase(std::remove_if(end.candidates.begin(), end.candidates.end(),
                                                    [](const Candidate& c) { return c.endToEnd; }),
                                     end.candidates.end());
                continue;
            }
            takesPart[e] = true;
            // A joining end lists every free end it reached, with its squared distance, not only
            // the one it chose.
            for (const Candidate& c : end.candidates) {
                if (c.endToEnd)
                    listings[e].push_back({c.joinEnd, c.squaredDistance});
            }
        }
    }
    m_joinGroups = formJoinGroups(listings, takesPart);
    for (size_t g = 0; g < m_joinGroups.size(); ++g) {
        for (size_t e : m_joinGroups[g]) {
            // Each end in group g gets a join anchor with index g, with target and parameter
            // reset; linked stays as chooseAnchor set it.
            Anchor& anchor = m_records[e / 2].ends[e % 2].anchor;
            anchor = Anchor();
            anchor.kind = ANCHOR_JOIN;
            anchor.index = g;
        }
    }
}

// --- Second half -----------------------------------------------------------------------

bool SceneShapeLinker::moveLinkedEnds(const Scene& scene)
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // The meeting points come from the ends' positions before any of them moves.
    std::vector<PointF> joinPoints;
    // joinPoints[g] belongs to group g, the index the join anchors carry.
    for (const JoinGroup& group : m_joinGroups)
        joinPoints.push_back(joinPoint(group, scene));
    for (const EndRecord& record : m_records) {
        if (record.object >= objects.size())
            continue;
        for (int slot : {BEGIN, END}) {
            const End& end = record.ends[slot];
            if (!end.linked)
                continue;
            // Anchors are read from the targets as they are now, so an end follows any change made
            // to them since recordLinks.
            const PointF position = anchorPosition(end.anchor, joinPoints, scene);
            // An end whose anchor gives no valid position stays where it is.
            if (position.isValid())
                setEndPoint(*objects[record.object], slot, position);
        }
    }
    return true;
}

PointF SceneShapeLinker::endPoint(size_t endNumber, const Scene& scene) const
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // endNumber / 2 is the record and % 2 the slot, as in formJoins.
    const size_t object = m_records[endNumber / 2].object;
    if (object >= objects.size())
        return PointF::infinitePoint();
    const size_t count = objects[object]->getVertexCount();
    if (count == 0)
        return PointF::infinitePoint();
    // The end is read from the object's vertices at call time, which is why moveLinkedEnds takes
    // the join points before moving anything.
    return objects[object]->getVertex(endNumber % 2 == BEGIN ? 0 : count - 1);
}

PointF SceneShapeLinker::joinPoint(const JoinGroup& group, const Scene& scene) const
{
    double x = 0, y = 0;
    for (size_t e : group) {
        const PointF p = endPoint(e, scene);
        // One unreadable end leaves the whole group without a point, so none of its ends moves.
        if (!p.isValid())
            return PointF::infinitePoint();
        x += p.x;
        y += p.y;
    }
    const double n = double(group.size());
    // The meeting point is the mean of the ends: ends at (0,0) and (2,4) meet at (1,2). An empty
    // group gives no point rather than dividing by zero.
    return group.empty() ? PointF::infinitePoint() : PointF(static_cast<float>(x / n), static_cast<float>(y / n));
}

PointF SceneShapeLinker::anchorPosition(const Anchor& anchor, const std::vector<PointF>& joinPoints,
                                        const Scene& scene) const
{
    if (anchor.kind == ANCHOR_JOIN)
        return anchor.index < joinPoints.size() ? joinPoints[anchor.index] : PointF::infinitePoint();
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    if (anchor.target >= objects.size())
        return PointF::infinitePoint();
    SceneObjectImpl& target = *objects[anchor.target];
    switch (anchor.kind) {
    case ANCHOR_VERTEX:
        return target.getVertex(anchor.index);
    case ANCHOR_MIDDLE:
        return target.getMiddlePoint(anchor.index);
    case ANCHOR_OUTLINE: {
        const OutlinePrimitiveVector& outline = target.getOutline();
        // The stored parameter is evaluated on the primitive as it is now.
        return anchor.index < outline.size() ? outlinePointAt(outline[anchor.index], anchor.parameter)
                                             : PointF::infinitePoint();
    }
    default:
        return PointF::infinitePoint();
    }
}

// --- Connector axis adjusting with linking ---------------------------------------------

void SceneShapeLinker::straightenConnectors(const Scene& scene, float tolerance)
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // Ends pinned to a point or a join are marked in the extension passed to the aligner. Outline
    // ends are not, since placeEndsOnOutlineLines sets them after straightening.
    const auto held = [](const End& end) {
        return end.linked && (end.anchor.kind == ANCHOR_VERTEX || end.anchor.kind == ANCHOR_MIDDLE ||
                              end.anchor.kind == ANCHOR_JOIN);
    };
    for (const EndRecord& record : m_records) {
        if (record.object >= objects.size())
            continue;
        EndExtension extension;
        extension.first = held(record.ends[BEGIN]);
        extension.last = held(record.ends[END]);
        SceneObjectImpl* object = objects[record.object].get();
        if (SceneObjectConnectorImpl* connector = asConnector(object))
            SceneConnectorAligner::straighten(*connector, tolerance, extension);
        else if (SceneObjectPolylineImpl* polyline = asPolyline(object))
            SceneConnectorAligner::straighten(*polyline, tolerance, extension);
    }
    // This has to follow the straightening, because the crossing is taken with each end's
    // neighbour as straightened.
    placeEndsOnOutlineLines(scene);
}

void SceneShapeLinker::placeEndsOnOutlineLines(const Scene& scene)
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    for (const EndRecord& record : m_records) {
        for (int slot : {BEGIN, END}) {
            const End& end = record.ends[slot];
            if (!end.linked || end.anchor.kind != ANCHOR_OUTLINE || record.object >= objects.size() ||
                end.anchor.target >= objects.size())
                continue;
            const OutlinePrimitiveVector& outline = objects[end.anchor.target]->getOutline();
            // Only straight outline parts are used; an end on an arc or curve keeps its place.
            if (end.anchor.index >= outline.size() || !outline[end.anchor.index].isLine())
                continue;
            const PointFVector v = endVertices(*objects[record.object]);
            if (v.size() < 2)
                continue;
            // The end moves to where its last segment, extended, crosses the outline line, so that
            // segment keeps its direction. Example: neighbour (0,0), tip (1,0) and an outline from
            // (2,−1) to (2,1) put the end at (2,0).
            const PointF& tip = slot == BEGIN ? v.front() : v.back();
            const PointF& neighbour = slot == BEGIN ? v[1] : v[v.size() - 2];
            const LineF& line = outline[end.anchor.index].getLine();
            PointF crossing;
            // Parallel lines or an unusable crossing leave the end where straightening put it.
            if (lineCrossing(neighbour, tip, line.getStartPoint(), line.getEndPoint(), crossing))
                setEndPoint(*objects[record.object], slot, crossing);
        }
    }
}

} // namespace Beautifier
} // namespace Vek
