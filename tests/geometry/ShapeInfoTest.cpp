#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapePropertiesFactory.h"
#include "support/FigureGenerator.h"

using namespace Vek;
using namespace Vek::Recognition;
using Vek::Testing::squareCorners;

namespace {

const float kPi = PI_F;

// Properties that keep the points they were made with.
class KeptPoints : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    std::shared_ptr<ShapePropertiesBase> clone() const override { return std::make_shared<KeptPoints>(*this); }
    bool isClosedShape() const override { return true; }
    bool isComplexShape() const override { return false; }
    float getLength() const override { return 0; }
    VectorPointFVectors generatePoints(int) const override { return VectorPointFVectors(); }
};

// Records which maker a ShapeInfo asked for.
class RecordingFactory : public IShapePropertiesFactory {
public:
    mutable std::string lastCall;
    ShapePropertiesPtr make(ShapeType type, const PointFVector& points) const override
    {
        lastCall = "points";
        return std::make_shared<KeptPoints>(type, points);
    }
    ShapePropertiesPtr makeWithAngle(ShapeType type, const PointFVector& points, float angle) const override
    {
        lastCall = "angle";
        return std::make_shared<KeptPoints>(type, points, angle);
    }
    ShapePropertiesPtr makeFromRect(ShapeType type, const RectF& rect) const override
    {
        lastCall = "rect";
        return std::make_shared<KeptPoints>(type, PointFVector{rect.getLeftTop(), rect.getRightBottom()});
    }
};

} // namespace

TEST(ShapeType, NameTable)
{
    EXPECT_EQ(ShapeInfo::nameByType(Unknown), "Unknown");
    EXPECT_EQ(ShapeInfo::nameByType(Polyline), "Polyline");
    EXPECT_EQ(ShapeInfo::nameByType(Cubic_Bezier_curve), "Cubic_Bezier_curve");
    EXPECT_EQ(ShapeInfo::nameByType(static_cast<ShapeType>(109)), "");
    EXPECT_EQ(ShapeInfo::nameByType(static_cast<ShapeType>(-1)), "");
    EXPECT_EQ(Triangle_RightAngled_Isosceles, 37);
    EXPECT_EQ(NotchArrow, 93);
    // Every value has a distinct, non-empty name equal to its identifier's spelling.
    std::set<std::string> seen;
    for (int i = 0; i < SHAPE_TYPE_COUNT; ++i) {
        const std::string name = ShapeInfo::nameByType(static_cast<ShapeType>(i));
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST(ShapeInfo, OrientationEdgeAngle)
{
    // Measured from +x towards +y, in [0, 2π).
    struct { PointF to; float angle; } cases[] = {
        {PointF(1, 0), 0.0f}, {PointF(0, 1), kPi / 2}, {PointF(-1, 0), kPi},
        {PointF(0, -1), 3 * kPi / 2}, {PointF(1, -1), 7 * kPi / 4}, {PointF(0, 0), 0.0f},
    };
    for (const auto& c : cases) {
        const PointFVector pts = {PointF(0, 0), c.to};
        EXPECT_NEAR(ShapePropertiesBase::angleOfEdge(pts, 0, 1), c.angle, 1e-5) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(ShapePropertiesBase::angleOfEdge(PointFVector(), 0, 1), 0.0f);
    EXPECT_EQ(ShapePropertiesBase::angleOfEdge({PointF(0, 0)}, 0, 5), 0.0f);  // index past the end
}

// The geometry layer alone has no properties: a ShapeInfo of any type carries no points
// until a factory is installed, and every constructor goes through the installed one.
TEST(ShapeInfo, PropertiesComeFromTheInstalledFactory)
{
    ASSERT_EQ(shapePropertiesFactory(), nullptr);
    EXPECT_TRUE(ShapeInfo(Line, PointFVector{PointF(0, 0), PointF(0, 5)}).getRecognizedPoints().empty());

    RecordingFactory factory;
    setShapePropertiesFactory(&factory);
    const ShapeInfo fromPoints(Polyline, squareCorners(10));
    EXPECT_EQ(factory.lastCall, "points");
    EXPECT_EQ(fromPoints.getRecognizedPoints().size(), 4u);
    const ShapeInfo withAngle(Polyline, squareCorners(10), 0.3f, 0.7f);
    EXPECT_EQ(factory.lastCall, "angle");
    EXPECT_FLOAT_EQ(withAngle.angle(), 0.3f);
    const ShapeInfo fromRect(Recognition::Rect, RectF(1, 2, 3, 4));
    EXPECT_EQ(factory.lastCall, "rect");
    EXPECT_EQ(fromRect.getRecognizedPoints().size(), 2u);

    setShapePropertiesFactory(nullptr);
    EXPECT_TRUE(ShapeInfo(Polyline, squareCorners(10)).getRecognizedPoints().empty());
}

// Moving takes the record over: the moved-to candidate has the type, relevance, trace and
// points, the moved-from one reads as an empty Unknown and can still be assigned and
// copied. Lists that grow and sort by moving keep every candidate whole.
TEST(ShapeInfo, MovingTakesTheRecordOver)
{
    RecordingFactory factory;
    setShapePropertiesFactory(&factory);
    ShapeInfo source(Polyline, squareCorners(10), 0.4f);
    source.setTrace("drawn");
    ShapeInfo moved(std::move(source));
    EXPECT_EQ(moved.getShapeType(), Polyline);
    EXPECT_FLOAT_EQ(moved.getRelevance(), 0.4f);
    EXPECT_EQ(moved.getTrace(), "drawn");
    EXPECT_EQ(moved.getRecognizedPoints().size(), 4u);
    EXPECT_EQ(source.getShapeType(), Unknown);  // NOLINT(bugprone-use-after-move): the state is documented
    EXPECT_FALSE(source.isValid());
    EXPECT_TRUE(source.getRecognizedPoints().empty());
    source = moved;
    EXPECT_EQ(ShapeInfo(source).getShapeType(), Polyline);

    std::vector<ShapeInfo> list;
    for (int i = 0; i < 40; ++i)
        list.push_back(ShapeInfo(i % 2 ? Polyline : Line, squareCorners(float(i + 1)), float(i) / 40));
    std::stable_sort(list.begin(), list.end(),
                     [](const ShapeInfo& a, const ShapeInfo& b) { return a.getRelevance() > b.getRelevance(); });
    for (size_t i = 0; i < list.size(); ++i) {
        const int made = 39 - int(i);
        EXPECT_EQ(list[i].getShapeType(), made % 2 ? Polyline : Line) << i;
        EXPECT_FLOAT_EQ(list[i].getRelevance(), float(made) / 40) << i;
        EXPECT_EQ(list[i].getRecognizedPoints().size(), 4u) << i;
    }
    setShapePropertiesFactory(nullptr);
}
