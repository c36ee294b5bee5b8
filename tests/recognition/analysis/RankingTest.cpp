/*
 * Checks the candidate bookkeeping that sits below the analyzers: RecognitionItem's add, append
 * and sort, mergeCandidates across branch results, the combination keys that tag sets of shape
 * types, and the gate in ComplexShapeInfoAnalyzerBase that consults those keys before asking a
 * subclass to fit. The helpers build candidates without points, so only type and relevance matter.
 * summary turns a candidate list into (type, relevance) pairs, which lets a whole list be compared
 * in one expectation.
 */
#include <gtest/gtest.h>

#include <limits>

#include "recognition/analysis/CandidateRanking.h"
#include "recognition/analysis/CombinationKeys.h"
#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"
#include "recognition/analysis/RecognitionItem.h"

using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;

namespace {

// No points: these tests compare only type and relevance.
ShapeInfo candidate(ShapeType type, float relevance) { return ShapeInfo(type, PointFVector(), relevance); }

std::vector<std::pair<ShapeType, float>> summary(const ShapeInfoVector& infos)
{
    std::vector<std::pair<ShapeType, float>> s;
    for (const ShapeInfo& i : infos)
        s.push_back(std::make_pair(i.getShapeType(), i.getRelevance()));
    return s;
}

} // namespace

// If Unknown at relevance 1.0 were kept, it would sort first; its absence shows that add drops it,
// while append still brings in the Angle from the second item.
TEST(RecognitionItem, AddSkipsUnknownAndSortingPutsTheBestFirst)
{
    RecognitionItem item;
    item.add(candidate(Unknown, 1.0f));
    item.add(candidate(Line, 0.2f));
    item.add(candidate(Arc, 0.9f));
    RecognitionItem more(ShapeInfoVector{candidate(Angle, 0.5f)});
    item.append(more);
    item.sortByRelevance();
    EXPECT_EQ(summary(item.shapeInfos),
              (std::vector<std::pair<ShapeType, float>>{{Arc, 0.9f}, {Angle, 0.5f}, {Line, 0.2f}}));
}

// Rect appears at 0.6 and 0.8 and Square at 0.4 and 0.3; the merge keeps 0.8 and 0.4 and ranks the
// three survivors by relevance, and the gesture indexes come from the second argument, not from
// the branches' {0}.
TEST(CandidateRanking, MergeKeepsTheMostRelevantCandidateOfEachType)
{
    const std::vector<RecognitionResult> branches = {
        RecognitionResult({candidate(Rect, 0.6f), candidate(Square, 0.4f)}, {0}),
        RecognitionResult({candidate(Rect, 0.8f), candidate(Diamond, 0.7f)}, {0}),
        RecognitionResult({candidate(Square, 0.3f)}, {0})};
    const RecognitionResult merged = mergeCandidates(branches, SizeTVector{4, 5});
    EXPECT_EQ(summary(merged.getShapeInfos()),
              (std::vector<std::pair<ShapeType, float>>{{Rect, 0.8f}, {Diamond, 0.7f}, {Square, 0.4f}}));
    EXPECT_EQ(merged.getIndexesOfGestures(), (SizeTVector{4, 5}));
}

// A NaN relevance loses to every number: of the two Line entries, the one at 0.05 is kept over the
// NaN one, and Arc at 0.1 leads.
TEST(CandidateRanking, NaNRelevanceRanksLastAndEmptyInputGivesAnEmptyResult)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RecognitionResult merged = mergeCandidates(
        {RecognitionResult({candidate(Line, nan), candidate(Arc, 0.1f), candidate(Line, 0.05f)}, {0})}, {0});
    ASSERT_EQ(merged.getShapeInfos().size(), 2u);
    EXPECT_EQ(merged.getShapeInfos()[0].getShapeType(), Arc);
    EXPECT_FLOAT_EQ(merged.getShapeInfos()[1].getRelevance(), 0.05f);
    // With no branches, the result has no candidates whatever indexes are given.
    EXPECT_TRUE(mergeCandidates({}, {3}).getShapeInfos().empty());
}

TEST(CombinationKeys, KeysAreOrderFreeSumsInWhichUncodedTypesAddNothing)
{
    // The codes are checked as fixed values; the other expectations rely only on keys being sums:
    // order does not change them, a type with code 0 adds nothing, an empty list gives 0, and two
    // Circles do not equal one Ellipse.
    EXPECT_EQ(shapeTypeCode(Line), 524288008913087ULL);
    EXPECT_EQ(shapeTypeCode(FlowchartDelay), 4000000063ULL);
    EXPECT_EQ(shapeTypeCode(Diamond), 0u);
    EXPECT_EQ(combinationKey(ShapeTypeVector{Diamond, Angle}), shapeTypeCode(Angle));
    EXPECT_EQ(combinationKey(ShapeTypeVector{Rect, Angle}), combinationKey(ShapeTypeVector{Angle, Rect}));
    EXPECT_NE(combinationKey(ShapeTypeVector{Circle, Circle}), combinationKey(ShapeTypeVector{Ellipse}));
    EXPECT_EQ(combinationKey(ShapeInfoVector{candidate(Circle, 1), candidate(Chord, 1)}),
              shapeTypeCode(Circle) + shapeTypeCode(Chord));
    EXPECT_EQ(combinationKey(ShapeTypeVector{}), 0u);
}

namespace {

// Accepts only the Rect-plus-Angle key and counts calls to fits, so a test can tell whether
// analyze stopped at the key check or reached fits.
class CountingComplexAnalyzer : public ShapeAnalysis::ComplexShapeInfoAnalyzerBase {
public:
    explicit CountingComplexAnalyzer(bool fitAnswer) : m_fit(fitAnswer) {}
    const CombinationKeySet& combinations() const override
    {
        // Function-local statics keep the returned references valid across calls.
        static const CombinationKeySet keys = {combinationKey(ShapeTypeVector{Rect, Angle})};
        return keys;
    }
    const ShapeTypeSet& neededTypes() const override
    {
        static const ShapeTypeSet types = {Rect, Angle};
        return types;
    }
    bool fits(const ShapeInfoVector&) override
    {
        ++fitCalls;
        return m_fit;
    }
    ShapeInfo makeShape(const ShapeInfoVector&) override { return candidate(RectCallout_Fusion, 1.0f); }

    int fitCalls = 0;

private:
    bool m_fit;
};

} // namespace

TEST(ComplexShapeInfoAnalyzerBase, AnalyzeNeedsAMatchingCombinationThenAFit)
{
    CountingComplexAnalyzer fitting(true), refusing(false);
    // Neither empty input nor Rect with Line matches the key, so fits is never reached for them.
    EXPECT_TRUE(fitting.analyze({}).empty());
    EXPECT_TRUE(fitting.analyze({candidate(Rect, 1), candidate(Line, 1)}).empty());
    EXPECT_EQ(fitting.fitCalls, 0);
    // Diamond has no code: (Diamond, Rect, Angle) matches through Rect + Angle.
    const ShapeInfoVector shapes = fitting.analyze({candidate(Diamond, 1), candidate(Angle, 1), candidate(Rect, 1)});
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].getShapeType(), RectCallout_Fusion);
    // refusing matches the key, so fits runs once, and its false answer leaves no shapes.
    EXPECT_TRUE(refusing.analyze({candidate(Rect, 1), candidate(Angle, 1)}).empty());
    EXPECT_EQ(refusing.fitCalls, 1);
    // None of these calls supplies a density, and the test expects it to read 0.
    EXPECT_FLOAT_EQ(fitting.getPPI(), 0.0f);
}
