// The registrations and exclusions every RootAnalyzer starts with.
#include "recognition/analysis/RootAnalyzer.h"

#include <iterator>
#include <memory>

#include "recognition/analysis/callout/OvalCalloutAnalyzer.h"
#include "recognition/analysis/callout/RectCalloutAnalyzer.h"
#include "recognition/analysis/linefamily/AngleAnalyzer.h"
#include "recognition/analysis/linefamily/ArcAnalyzer.h"
#include "recognition/analysis/linefamily/CardioidAnalyzer.h"
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"
#include "recognition/analysis/linefamily/LineAnalyzer.h"
#include "recognition/analysis/linefamily/MoonAnalyzer.h"
#include "recognition/analysis/linefamily/TickAnalyzer.h"
#include "recognition/analysis/sshape/VertexAnalyzer.h"

namespace Vek {
namespace Recognition {

namespace {

// A pointer to a maker with no arguments. Captureless lambdas convert to it, which lets the slot
// table be a constant array.
typedef AnalyzerPtr (*AnalyzerMaker)();

// One slot per analyzer, in the order they are asked. An analyzer is added by
// giving its slot a maker, e.g.
//   []() -> AnalyzerPtr { return std::make_shared<SmartLines::OvalCalloutAnalyzer>(1); }
// A slot without a maker registers nothing.
struct AnalyzerSlot {
    // The key passed to registerAnalyzer, Unknown for the vertex analyzer.
    ShapeType key;
    // Whether the analyzer joins the closed list, the open list, or both.
    bool inClosedList;
    bool inOpenList;
    AnalyzerMaker make;
};

// The array order is the registration order and therefore the order analyzers are asked. The first
// five slots join the closed list, and every slot but Moon joins the open list.
const AnalyzerSlot ANALYZER_SLOTS[] = {
    {Unknown, true, true, []() -> AnalyzerPtr { return std::make_shared<SShape::VertexAnalyzer>(); }},
    {Moon, true, false, []() -> AnalyzerPtr { return std::make_shared<SmartLines::MoonAnalyzer>(); }},
    {OvalCallout, true, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::OvalCalloutAnalyzer>(true); }},
    {Heart, true, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::CardioidAnalyzer>(true); }},
    // Also owned under Circle.
    {Ellipse, true, true,
     []() -> AnalyzerPtr { return std::make_shared<SmartLines::EllipseAnalyzer>(2.1f, 1.18f, 0.2f, true); }},
    {Arc, false, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::ArcAnalyzer>(); }},
    {Line, false, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::LineAnalyzer>(); }},
    {Angle, false, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::AngleAnalyzer>(); }},
    {RectCallout, false, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::RectCalloutAnalyzer>(); }},
    {Tick, false, true, []() -> AnalyzerPtr { return std::make_shared<SmartLines::TickAnalyzer>(); }},
};

} // namespace

void RootAnalyzer::registerProductAnalyzers()
{
    // Each slot may join both lists: room for all at once rather than growing per slot.
    m_closedList.reserve(m_closedList.size() + std::size(ANALYZER_SLOTS));
    // The open list is reserved too, although at most one entry per slot is added to each list.
    m_openList.reserve(m_openList.size() + std::size(ANALYZER_SLOTS));
    for (const AnalyzerSlot& slot : ANALYZER_SLOTS) {
        // Every slot below has a maker; the check matters only for slots added without one.
        if (!slot.make)
            continue;
        // One object per slot. For Ellipse the entry stored under Circle is a second strong owner
        // of the same object, so its weak list entries stay live until both keys are disabled.
        const AnalyzerPtr analyzer = slot.make();
        registerAnalyzer(analyzer, slot.key, slot.inClosedList, slot.inOpenList);
        // The ellipse analyzer also answers for circles.
        if (slot.key == Ellipse && m_context.shouldRecognize(Circle))
            m_analyzers[Circle] = analyzer;
    }
}

void RootAnalyzer::addProductExclusions(ExclusionTable& table)
{
    // These three pairs are the only ones passed with symmetric false, apart from the
    // StoredData–Terminator pair at the end.
    addExclusion(table, Angle, Tick, false);
    addExclusion(table, Arrow, Tick, false);
    addExclusion(table, DoubleArrow, Tick, false);

    // Tick is paired with each of these nine closed or bracket shapes.
    for (ShapeType t : {OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Circle, Ellipse,
                        LeftSquareBracket, Heart, Elliptic_Arc})
        addExclusion(table, t, Tick, true);

    const ShapeTypeVector curves = {Heart, OvalCallout, OvalCallout_Fusion, Circle, Ellipse, LeftSquareBracket,
                                    RectCallout, RectCallout_Fusion};
    // 3 line-family types times 8 curves give 24 symmetric pairs.
    for (ShapeType first : {Line, Arc, Elliptic_Arc}) {
        for (ShapeType t : curves)
            addExclusion(table, first, t, true);
    }

    // Each row pairs its first type with every type in its list, all symmetric. Some pairs also
    // appear from the other side in another row, such as Moon with FlowchartDocument.
    const struct {
        ShapeType first;
        ShapeTypeVector seconds;
    } symmetric[] = {
        {Angle, {Arrow, DoubleArrow, OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Circle, Ellipse,
                 LeftSquareBracket}},
        {Cubic_Bezier_curve, {OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Circle, Ellipse,
                              LeftSquareBracket, Heart}},
        {Heart, {Arrow, DoubleArrow, OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Ellipse,
                 LeftSquareBracket, Chord, HalfCircle}},
        {Arrow, {OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Circle, Ellipse, LeftSquareBracket}},
        {DoubleArrow, {OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Circle, Ellipse,
                       LeftSquareBracket}},
        {Moon, {Ellipse, Circle, OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, FlowchartTerminator,
                FlowchartDocument, Wave, FlowchartDelay, FlowchartStoredData}},
        {Wave, {Ellipse, Circle, OvalCallout, OvalCallout_Fusion, RectCallout, RectCallout_Fusion, Pie, Chord,
                HalfCircle, FlowchartDelay, FlowchartTerminator}},
        {Chord, {FlowchartStoredData, FlowchartTerminator, OvalCallout, OvalCallout_Fusion, RectCallout,
                 RectCallout_Fusion}},
        {FlowchartDocument, {Ellipse, Circle, Pie}},
        {Pie, {Chord, HalfCircle, RectCallout, RectCallout_Fusion}},
    };
    for (const auto& row : symmetric) {
        for (ShapeType t : row.seconds)
            addExclusion(table, row.first, t, true);
    }

    // FlowchartStoredData is also paired earlier by the Moon and Chord rows.
    addExclusion(table, FlowchartStoredData, FlowchartTerminator, false);
    addExclusion(table, FlowchartStoredData, RectCallout, true);
    addExclusion(table, FlowchartStoredData, RectCallout_Fusion, true);
}

const RootAnalyzer::ExclusionTable& RootAnalyzer::productExclusions()
{
    // Built once, on first use (thread-safe as a function-local static), not per call.
    static const ExclusionTable table = []() {
        // Built in a local so the static is only ever seen complete. Every RootAnalyzer points at
        // this one table until it makes its own copy.
        ExclusionTable t;
        addProductExclusions(t);
        return t;
    }();
    return table;
}

} // namespace Recognition
} // namespace Vek
