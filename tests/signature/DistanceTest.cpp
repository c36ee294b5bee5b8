/*
 * Checks DTW on float sequences and profileDistance on sampled profiles. fullMatrixDtw repeats
 * DTW's banded recurrence over a whole matrix, and DTW must match it exactly. Other tests cover
 * hand-computed costs, empty input, symmetry, growth with distortion and a long probe. They also
 * cover calculateAll on batches of pairs and DistanceCalculator forwarding. The profile tests use
 * line() profiles whose offset and pressure give known per-sample costs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "signature/DTW.h"
#include "signature/ProfileDistance.h"

using Vek::FloatVector;
using Vek::Signature::DistanceCalculator;
using Vek::Signature::DTW;
using Vek::Signature::Profile;
using Vek::Signature::profileDistance;

namespace {

// The banded recurrence on the full matrix, as a reference for the row buffers.
float fullMatrixDtw(const FloatVector& a, const FloatVector& b)
{
    // Swapping so that a is the longer sequence means L >= S from here on.
    if (a.size() < b.size())
        return fullMatrixDtw(b, a);
    const size_t L = a.size(), S = b.size();
    // An empty shorter side, including both sides empty, has no path, so the distance is FLT_MAX.
    if (S == 0)
        return FLT_MAX;
    const float r = static_cast<float>(L) / static_cast<float>(S);
    // r is the length ratio and w the band half-width in columns. For L 13 and S 4, r = 3.25 and w
    // = max(3.125, 1.857) = 3.125.
    const float w = std::max((r + 3.0f) * 0.5f, static_cast<float>(L) / 7.0f);
    std::vector<std::vector<float>> m(S + 1, std::vector<float>(L + 1, FLT_MAX));
    m[0][0] = 0;
    for (size_t j = 1; j <= S; ++j) {
        // c is the column at the centre of row j. For j 1 in that example c = 1.625, so lo =
        // max(0, 1) = 1 and hi = min(6.25, 14) truncates to 6, giving columns 1 to 5.
        const float c = r * (static_cast<float>(j) - 0.5f);
        const size_t lo = static_cast<size_t>(std::max(c - w + 1.5f, 1.0f));
        const size_t hi = static_cast<size_t>(std::min(c + w + 1.5f, static_cast<float>(L + 1)));
        // Cells outside the band keep FLT_MAX, so paths can only pass through the band.
        for (size_t k = lo; k < hi; ++k)
            m[j][k] = std::fabs(b[j - 1] - a[k - 1]) + std::min({m[j - 1][k - 1], m[j - 1][k], m[j][k - 1]});
    }
    return m[S][L];
}

FloatVector randomSequence(std::mt19937& g, size_t n)
{
    // Values are uniform on [-2, 2) and drawn from the caller's generator, so a fixed seed gives
    // the same sequences on every run.
    std::uniform_real_distribution<float> u(-2, 2);
    FloatVector v(n);
    for (float& x : v)
        x = u(g);
    return v;
}

FloatVector wave(size_t n, float distortion)
{
    FloatVector v(n);
    // A slow sine plus distortion times a faster one, so distortion 0 is the clean wave.
    for (size_t i = 0; i < n; ++i)
        v[i] = std::sin(0.2f * static_cast<float>(i)) + distortion * std::sin(1.3f * static_cast<float>(i));
    return v;
}

// x climbs by 1/n from offset and y stays at 0.5. dx and step are 1/n except 0 on the first
// sample, and t runs k/n.
Profile line(size_t n, double offset, double pressure = 0.5)
{
    Profile p(n);
    for (size_t k = 0; k < n; ++k) {
        p[k].x = static_cast<double>(k) / n + offset;
        p[k].y = 0.5;
        p[k].dx = k ? 1.0 / n : 0.0;
        p[k].step = p[k].dx;
        p[k].pressure = pressure;
        p[k].t = static_cast<double>(k) / n;
    }
    return p;
}

} // namespace

TEST(DTW, EmptySequencesAreInfinitelyFar)
{
    const DTW dtw;
    EXPECT_EQ(dtw.calculate({}, {1, 2}), FLT_MAX);
    EXPECT_EQ(dtw.calculate({1}, {}), FLT_MAX);
    EXPECT_EQ(dtw.calculate({}, {}), FLT_MAX);
}

TEST(DTW, HandComputedCases)
{
    const DTW dtw;
    struct Case {
        FloatVector a, b;
        float distance;
    };
    // {0,0,0} against {1} lets each zero meet the single 1, costing 3. For {1,2,3} against {1,3},
    // the 2 must meet 1 or 3, costing 1.
    const Case cases[] = {
        {{0, 0, 0}, {1}, 3.0f},
        {{1, 2, 3}, {1, 3}, 1.0f},
        {{1, 2, 3}, {1, 2, 3}, 0.0f},
        {{0, 1}, {1, 0}, 2.0f},
        {{5}, {2}, 3.0f},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, 4.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(dtw.calculate(c.a, c.b), c.distance) << c.a.size() << "x" << c.b.size();
}

TEST(DTW, ZeroOnItselfSymmetricAcrossLengthsAndGrowingWithDistortion)
{
    const DTW dtw;
    std::mt19937 g(7);
    for (size_t n : {1u, 2u, 5u, 40u, 257u}) {
        const FloatVector a = randomSequence(g, n);
        EXPECT_EQ(dtw.calculate(a, a), 0.0f) << n;
        const FloatVector b = randomSequence(g, n + 3);
        // The lengths n and n+3 always differ, because equal lengths are not symmetric, as noted
        // below.
        EXPECT_EQ(dtw.calculate(a, b), dtw.calculate(b, a)) << n;
    }
    // Equal lengths are not swapped, and the band then lies one cell off the diagonal,
    // so only differing lengths are symmetric.
    float previous = 0;
    for (float distortion : {0.1f, 0.3f, 0.6f, 1.0f}) {
        const float d = dtw.calculate(wave(100, 0), wave(100, distortion));
        // Each larger distortion must give a strictly larger distance, starting above 0.
        EXPECT_GT(d, previous) << distortion;
        previous = d;
    }
}

TEST(DTW, RowBuffersMatchTheFullMatrix)
{
    const DTW dtw;
    std::mt19937 g(11);
    const size_t lengths[][2] = {{1, 1}, {2, 7}, {10, 10}, {13, 4}, {100, 100}, {100, 31}, {300, 17}, {64, 65}};
    for (const auto& l : lengths) {
        const FloatVector a = randomSequence(g, l[0]);
        const FloatVector b = randomSequence(g, l[1]);
        // The values are compared with EXPECT_EQ, not a tolerance, so the row buffers must add in
        // the same order as the full matrix.
        EXPECT_EQ(dtw.calculate(a, b), fullMatrixDtw(a, b)) << l[0] << "x" << l[1];
    }
}

TEST(DTW, LongProbeAgainstShortTemplate)
{
    // Every element of the long sequence meets one of the short one: the cost is its length.
    const FloatVector probe(100000, 0.0f);
    const FloatVector templ(300, 1.0f);
    // With all costs 1, the total is the count of 100000 steps. That count is exact in float,
    // since it is below 2^24.
    EXPECT_EQ(DTW().calculate(probe, templ), 100000.0f);
}

TEST(DTW, MeasuringPairsTogetherGivesEachPairsDistance)
{
    // Lengths of the pairs measured in one call: shared shapes fill the lanes (more than
    // fit, fewer than fill them), others go alone, either side may be the longer, and an
    // empty sequence shares no matrix.
    const std::vector<std::vector<std::array<size_t, 2>>> calls = {
        {{40, 37}, {40, 37}, {40, 37}, {40, 37}, {40, 37}, {40, 36}, {37, 40}},
        {{5, 90}, {5, 90}, {5, 90}, {90, 5}},
        {{0, 12}, {0, 12}, {12, 0}, {3, 3}, {3, 3}},
        {{1, 1}, {1, 1}, {300, 299}, {300, 299}, {17, 64}, {300, 299}},
        {},
    };
    const DTW dtw;
    std::mt19937 g(5);
    for (const auto& lengths : calls) {
        std::vector<FloatVector> a, b;
        for (const auto& l : lengths) {
            a.push_back(randomSequence(g, l[0]));
            b.push_back(randomSequence(g, l[1]));
        }
        // Outputs start at -1, so any pair calculateAll does not write fails the comparison.
        std::vector<float> together(lengths.size(), -1.0f);
        std::vector<DTW::Pair> pairs;
        for (size_t i = 0; i < lengths.size(); ++i)
            pairs.push_back({&a[i], &b[i], &together[i]});
        dtw.calculateAll(pairs);
        for (size_t i = 0; i < lengths.size(); ++i)
            EXPECT_EQ(together[i], dtw.calculate(a[i], b[i])) << "pair " << i << ", " << lengths[i][0] << "x" << lengths[i][1];
    }
}

TEST(DTW, BaseCalculatorForwards)
{
    const DistanceCalculator calculator(new DTW());
    EXPECT_FLOAT_EQ(calculator.calculate({0, 0, 0}, {1}), 3.0f);
    // A calculator built with no DTW gives FLT_MAX even for non-empty input.
    EXPECT_EQ(DistanceCalculator().calculate({0}, {1}), FLT_MAX);
}

TEST(ProfileDistance, IdenticalProfilesAreZero)
{
    EXPECT_EQ(profileDistance(line(100, 0), line(100, 0)), 0.0);
}

TEST(ProfileDistance, DiagonalCostsOfShortProfiles)
{
    // Three samples leave a band of the diagonal alone.
    struct Case {
        double offset, pressure, distance;
    };
    // An offset of 0.5 costs 0.25 per sample, and pressure adds 0.06 per whole unit of difference.
    // The last case differs by 2.2 in pressure, which counts two units: 0.25 + 0.12 per sample.
    const Case cases[] = {
        {0.5, 0.5, 3 * 0.25},
        {0.0, 2.2, 3 * 0.06},      // pressure differs by 1.7: one whole unit
        {0.0, 1.4, 0.0},           // by 0.9: nothing
        {-0.5, -1.7, 3 * (0.25 + 0.12)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(profileDistance(line(3, 0), line(3, c.offset, c.pressure)), c.distance, 1e-12) << c.offset;
}

TEST(ProfileDistance, GrowsWithOffsetAndStaysBounded)
{
    double previous = 0;
    for (double offset : {0.01, 0.05, 0.1, 0.3}) {
        const double d = profileDistance(line(100, 0), line(100, offset));
        EXPECT_GT(d, previous);
        EXPECT_LT(d, 1e15);
        previous = d;
    }
    EXPECT_EQ(profileDistance(Profile(), Profile()), 0.0);
    // Both empty is distance 0, but one empty is the cap of 1e15, which the bounded checks stay
    // below.
    EXPECT_EQ(profileDistance(line(100, 0), Profile()), 1e15);
}
