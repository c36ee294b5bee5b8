/*
 * Enrols one writer: addSignature screens a raw sample in a fixed order (capacity, empty strokes,
 * point count, time order, simplicity) and extracts features from its conditioned time stamps. It
 * stores them and, with validation on, checks the spread of global features over all templates,
 * removing the new one if it fails. trainModel rebuilds the local statistics, a (mean, spread)
 * pair per global feature and the nearest writer class. It hands that same shared UserModelData to
 * the returned UserModel, so later additions and retraining show through it.
 */
#include "signature/Trainer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "signature/TrainerTables.h"

namespace Vek {
namespace Signature {

namespace {

// Global features that vary too much between genuine samples to judge consistency.
bool exemptFromConsistency(size_t g)
{
    // Indices into the global feature vector that isConsistent skips.
    static const size_t exempt[] = {6, 12, 14, 15, 16, 17, 18, 23, 26, 27};
    return std::find(std::begin(exempt), std::end(exempt), g) != std::end(exempt);
}

// Fraction of globalSpreadLimit a feature's spread may reach; with a limit of 0.5, a spread above
// 0.4 fails.
const double CONSISTENCY_MARGIN = 0.8;

struct SimplicityThresholds {
    size_t extrema;
    double penDownTime;
};

// Level 1 refuses a sample with fewer than 9 extrema of x and y together or under 500 ms of pen
// contact; other levels return zeros, which nothing falls below.
SimplicityThresholds simplicityThresholds(int level)
{
    switch (level) {
    case 0:
        return {6, 300};
    case 1:
        return {9, 500};
    case 2:
        return {16, 750};
    default:
        return {0, 0};
    }
}

// Interior values strictly below or above both neighbours, runs of equal values counting once.
size_t extremaOf(const std::vector<float>& values)
{
    // Equal neighbours merge first, so 1, 2, 2, 3, 1 becomes 1, 2, 3, 1, whose only extremum is 3;
    // the ends never count.
    std::vector<float> collapsed;
    for (float v : values)
        if (collapsed.empty() || collapsed.back() != v)
            collapsed.push_back(v);
    size_t count = 0;
    for (size_t i = 1; i + 1 < collapsed.size(); ++i) {
        const float a = collapsed[i - 1], b = collapsed[i], c = collapsed[i + 1];
        if ((b < a && b < c) || (b > a && b > c))
            ++count;
    }
    return count;
}

// Spread of values whose mean of squares and squared mean are known; rounding can make
// their difference slightly negative, which is no spread rather than a NaN.
double spreadOf(double meanOfSquares, double mean) { return std::sqrt(std::max(0.0, meanOfSquares - mean * mean)); }

// Population standard deviation (dividing by n) of feature g, with the mean returned through the
// reference; a too-short global vector contributes 0. Needs at least one template. Values 1 and 3
// give mean 2, mean of squares 5, spread sqrt(5 - 4) = 1.
double globalSpread(const std::vector<SignatureFeatures>& templates, size_t g, double& mean)
{
    double sum = 0, squares = 0;
    for (const SignatureFeatures& t : templates) {
        const double x = g < t.global.size() ? t.global[g] : 0.0;
        sum += x;
        squares += x * x;
    }
    const double n = static_cast<double>(templates.size());
    mean = sum / n;
    return spreadOf(squares / n, mean);
}

bool hasEmptyStroke(const Signature& s)
{
    for (const Stroke& stroke : s)
        if (stroke.empty())
            return true;
    return false;
}

size_t pointCount(const Signature& s)
{
    size_t n = 0;
    for (const Stroke& stroke : s)
        n += stroke.size();
    return n;
}

// A stamp smaller than the previous one; a stamp that is not a number has no place in time
// either.
bool timeGoesBack(const Signature& s)
{
    // Starting one below the first stamp lets the first point pass; equal stamps pass, and the
    // check spans stroke boundaries. The earlier checks in addSignature guarantee a non-empty
    // first stroke here.
    double previous = s.front().front().getTimestamp() - 1;
    for (const Stroke& stroke : s) {
        for (const TouchPoint& p : stroke) {
            const double t = p.getTimestamp();
            if (!std::isfinite(t) || t < previous)
                return true;
            previous = t;
        }
    }
    return false;
}

} // namespace

// Defaults: validation and simplicity checking on, at level 1.
struct Trainer::Private {
    std::shared_ptr<UserModelData> data = std::make_shared<UserModelData>();
    bool validateNextSignature = true;
    bool simplicityChecking = true;
    int simplicityLevel = 1;
};

const size_t Trainer::MIN_SIGNATURES_AMOUNT;
const size_t Trainer::MAX_SIGNATURES_AMOUNT;
const size_t Trainer::MIN_NUMBER_OF_POINTS_IN_SIGNATURE;
const size_t Trainer::MAX_NUMBER_OF_POINTS_IN_SIGNATURE;

Trainer::Trainer() : d(new Private)
{
    d->data->templates.reserve(MAX_SIGNATURES_AMOUNT);
}

Trainer::Trainer(const UserModel& model) : d(new Private)
{
    if (const std::shared_ptr<UserModelData> source = model.getData())
        *d->data = *source;  // the statistics objects stay shared
    d->data->templates.reserve(MAX_SIGNATURES_AMOUNT);
}

Trainer::~Trainer() = default;

int Trainer::addSignature(const Signature& signature)
{
    std::vector<SignatureFeatures>& templates = d->data->templates;
    // This check runs first, so a full trainer reports ModelFull even for a malformed sample.
    if (templates.size() >= MAX_SIGNATURES_AMOUNT)
        return ModelFull;
    // A signature with no strokes passes here and fails the point count.
    if (hasEmptyStroke(signature))
        return EmptyStroke;
    const size_t points = pointCount(signature);
    if (points < MIN_NUMBER_OF_POINTS_IN_SIGNATURE || points > MAX_NUMBER_OF_POINTS_IN_SIGNATURE)
        return TooFewPoints;
    if (timeGoesBack(signature))
        return TimeGoesBack;
    if (d->simplicityChecking && isTooSimple(signature, d->simplicityLevel))
        return TooSimple;

    SignatureFeatures features = FeatureExtractor().extract(conditionTimestamps(signature));
    // Resampling can leave fewer points than the local sequences need (an empty sequence
    // could not be stored), and extreme values would overflow the statistics: such a
    // sample has too few usable points.
    if (!hasUsableFeatures(features))
        return TooFewPoints;
    templates.push_back(std::move(features));

    // The first template is taken unchecked; later ones are judged with all stored ones and popped
    // on failure, restoring the previous templates.
    if (d->validateNextSignature && templates.size() >= 2 && !isConsistent(templates)) {
        templates.pop_back();
        return InconsistentSignature;
    }
    return SignatureAccepted;
}

size_t Trainer::getSignaturesNumber() const { return d->data->templates.size(); }

UserModel Trainer::trainModel()
{
    UserModelData& data = *d->data;
    const std::vector<SignatureFeatures>& templates = data.templates;
    if (templates.size() < MIN_SIGNATURES_AMOUNT)
        return UserModel();

    // New statistic objects replace the pointers instead of being modified, so a model this
    // trainer was copied from keeps its own statistics.
    data.localStatistics.clear();
    for (LocalFeatureStatistic& statistic : buildLocalStatistics(templates))
        data.localStatistics.push_back(std::make_shared<LocalFeatureStatistic>(std::move(statistic)));

    data.globalStatistics.clear();
    for (size_t g = 0; g < templates[0].global.size(); ++g) {
        double mean = 0;
        const double spread = globalSpread(templates, g, mean);
        data.globalStatistics.emplace_back(static_cast<float>(mean), static_cast<float>(spread));
    }

    data.writerClasses = findWriterClass(data);
    return UserModel(d->data);
}

void Trainer::setSimplicityChecking(bool checking) { d->simplicityChecking = checking; }
bool Trainer::isSimplicityChecking() const { return d->simplicityChecking; }
void Trainer::setSimplicityLevel(int level) { d->simplicityLevel = level; }
int Trainer::getSimplicityLevel() const { return d->simplicityLevel; }
void Trainer::setValidateNextSignature(bool validate) { d->validateNextSignature = validate; }
bool Trainer::getValidateNextSignature() const { return d->validateNextSignature; }

bool Trainer::isTooSimple(const Signature& signature, int level)
{
    size_t extrema = 0;
    double penDown = 0;
    // Extrema are counted per stroke, so stroke boundaries add none; pen-down time sums each
    // stroke's first-to-last span, leaving out the gaps between strokes.
    for (const Stroke& stroke : signature) {
        if (stroke.empty())
            continue;
        std::vector<float> xs, ys;
        for (const TouchPoint& p : stroke) {
            xs.push_back(p.getX());
            ys.push_back(p.getY());
        }
        extrema += extremaOf(xs) + extremaOf(ys);
        penDown += stroke.back().getTimestamp() - stroke.front().getTimestamp();
    }
    const SimplicityThresholds limits = simplicityThresholds(level);
    return extrema < limits.extrema || penDown < limits.penDownTime;
}

bool Trainer::isConsistent(const std::vector<SignatureFeatures>& templates)
{
    if (templates.empty())
        return true;
    for (size_t g = 0; g < GLOBAL_FEATURE_COUNT; ++g) {
        if (exemptFromConsistency(g))
            continue;
        double mean = 0;
        if (globalSpread(templates, g, mean) > CONSISTENCY_MARGIN * globalSpreadLimit[g])
            return false;
    }
    return true;
}

std::vector<WriterClassMatch> Trainer::findWriterClass(const UserModelData& data)
{
    const std::vector<SignatureFeatures>& templates = data.templates;
    // Each mean is placed within its bounds: with bounds 10 and 30, a mean of 25 becomes 0.75;
    // means outside land below 0 or above 1.
    GlobalFeatureTable v{};
    for (size_t g = 0; g < GLOBAL_FEATURE_COUNT; ++g) {
        double sum = 0;
        for (const SignatureFeatures& t : templates)
            sum += g < t.global.size() ? t.global[g] : 0.0f;
        const float mean = templates.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(templates.size()));
        float range = globalUpperBound[g] - globalLowerBound[g];
        // Equal or inverted bounds get a tiny positive divisor.
        if (range <= FLT_EPSILON)
            range = 1e-4f;
        v[g] = (mean - globalLowerBound[g]) / range;
    }
    WriterClassMatch best;
    double bestDistance = FLT_MAX;
    // Squared distance; the strict comparison keeps the lowest index on ties, and the stored
    // distance stays squared.
    for (size_t k = 0; k < WRITER_CLASS_COUNT; ++k) {
        double distance = 0;
        for (size_t g = 0; g < GLOBAL_FEATURE_COUNT; ++g) {
            const double diff = static_cast<double>(writerClassCentroid[k][g]) - v[g];
            distance += diff * diff;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best.index = static_cast<UInt32>(k);
        }
    }
    best.distance = static_cast<float>(bestDistance);
    return std::vector<WriterClassMatch>(1, best);
}

} // namespace Signature
} // namespace Vek
