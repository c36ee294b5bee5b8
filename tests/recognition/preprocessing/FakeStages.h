/*
 * Test doubles for the preprocessing stages. FixedClusterizer returns the same results on every
 * call and records how it was called. KeyedComplexAnalyzer advertises fixed keys and needed types,
 * answers fits with a preset flag and makes a fixed shape. Tests run the code under test and then
 * read the public counters and copies these fakes keep.
 */
#ifndef VEK_TESTS_PREPROCESSING_FAKESTAGES_H
#define VEK_TESTS_PREPROCESSING_FAKESTAGES_H

#include <functional>
#include <memory>

#include "recognition/analysis/IClusterizer.h"
#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace Testing {

// An inner stage that answers with fixed results and records what it was asked.
class FixedClusterizer : public IClusterizer {
public:
    explicit FixedClusterizer(const std::vector<RecognitionResult>& answer) : m_answer(answer) {}

    // Each call returns a new shared vector copied from the answer, so a caller that edits one
    // result list leaves later answers unchanged. The context goes to onContext only when a test
    // has set it.
    RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) override
    {
        ++calls;
        seenStrokes = strokes;
        if (onContext)
            onContext(context);
        return std::make_shared<std::vector<RecognitionResult>>(m_answer);
    }

    int calls = 0;
    VectorPointFVectors seenStrokes;
    std::function<void(const RecognitionContext&)> onContext;

private:
    std::vector<RecognitionResult> m_answer;
};

// A complex analyzer over fixed keys that reports `reports` whenever asked.
class KeyedComplexAnalyzer : public ShapeAnalysis::ComplexShapeInfoAnalyzerBase {
public:
    KeyedComplexAnalyzer(const CombinationKeySet& keys, const ShapeTypeSet& needed, ShapeType reports,
                         bool fitsAlways = true)
        : m_keys(keys), m_needed(needed), m_reports(reports), m_fits(fitsAlways)
    {
    }

    const CombinationKeySet& combinations() const override { return m_keys; }
    const ShapeTypeSet& neededTypes() const override { return m_needed; }
    bool fits(const ShapeInfoVector& components) override
    {
        ++fitCalls;
        lastComponents = components;
        // Captures the inherited ppi at the moment fits runs, so a test can check what was set on
        // the analyzer before matching.
        seenPPI = ppi;
        return m_fits;
    }
    ShapeInfo makeShape(const ShapeInfoVector&) override { return ShapeInfo(m_reports, PointFVector(), 0.9f); }

    int fitCalls = 0;
    // Stays -1 until fits is first called.
    float seenPPI = -1;
    ShapeInfoVector lastComponents;

private:
    CombinationKeySet m_keys;
    ShapeTypeSet m_needed;
    ShapeType m_reports;
    bool m_fits;
};

// Each type becomes a shape with no points and confidence 0.5, under the given stroke indexes.
inline RecognitionResult resultOf(std::initializer_list<ShapeType> types, std::initializer_list<size_t> strokes)
{
    ShapeInfoVector infos;
    for (ShapeType t : types)
        infos.push_back(ShapeInfo(t, PointFVector(), 0.5f));
    return RecognitionResult(infos, SizeTVector(strokes));
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
