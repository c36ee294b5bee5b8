/*
 * Judges probe signatures against a user model and adapts as it goes. isAuthentic screens the
 * model and the probe, scores the probe with the first classifier table, and accepts a score above
 * a threshold. That threshold grows with recent weak rejections and with a tilt-free first stroke.
 * Accepted probes may be trained into the model by tryAddSignature. addThreshold, rejectionCount
 * and templateScores carry over between calls, so outcomes depend on call order.
 */
#include "signature/Verifier.h"

#include <cfloat>
#include <vector>

#include "signature/BuiltInClassifierTables.h"
#include "signature/ComparisonVector.h"
#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "signature/Trainer.h"

namespace Vek {
namespace Signature {

namespace {

const float REJECTION_STEP = 0.35f;
const unsigned MAX_REJECTION_COUNT = 6;
const unsigned REJECTION_RESET_BELOW = 4;
// Without tilt data a probe has fewer ways to differ, so it must score higher.
const float NO_TILT_MARGIN = 1.5f;
const float ADD_THRESHOLD_MIN = 0.4f;
const float ADD_THRESHOLD_MAX = 1.5f;
const float ADD_THRESHOLD_STEP = 0.1f;

// Precondition for isAuthentic: at least one stroke, none empty, and a total point count within
// Trainer's inclusive limits.
bool wellFormed(const Signature& s)
{
    if (s.empty())
        return false;
    size_t n = 0;
    for (const Stroke& stroke : s) {
        if (stroke.empty())
            return false;
        n += stroke.size();
    }
    return n >= Trainer::MIN_NUMBER_OF_POINTS_IN_SIGNATURE && n <= Trainer::MAX_NUMBER_OF_POINTS_IN_SIGNATURE;
}

bool firstStrokeHasNoTilt(const Signature& s)
{
    for (const TouchPoint& p : s.front())
        if (p.getTilt() != 0 || p.getOrientation() != 0)
            return false;
    return true;
}

} // namespace

struct Verifier::Private {
    UserModel model;
    int strictnessLevel = 0;
    float strictnessFactor = 1.0f;
    std::vector<ClassifierTable> classifiers;
    bool addExtraSignatures = true;
    bool addExtraSignaturesToFullModel = false;
    bool modelChanged = false;
    // One slot per possible template: −1 when empty, FLT_MAX for enrolment, else the score of a
    // later-added probe.
    std::vector<float> templateScores;
    float addThreshold = ADD_THRESHOLD_MIN;
    // Weak rejections (score at most 0), capped at 6; each raises the acceptance threshold by
    // 0.35.
    unsigned rejectionCount = 0;
};

Verifier::Verifier(const UserModel& model) : Verifier(model, BuiltInClassifierTables::instance()) {}

Verifier::Verifier(const UserModel& model, const ClassifierTableSource& tables) : d(new Private)
{
    d->model = model;
    d->templateScores.assign(Trainer::MAX_SIGNATURES_AMOUNT, -1.0f);
    if (!model.isValid())
        return;
    const size_t count = model.getSignaturesNumber();
    // One table per writer class match, chosen by its class index and the enrolment count; only
    // the first is used for scoring.
    for (const WriterClassMatch& w : model.getData()->writerClasses)
        d->classifiers.push_back(tables.select(w.index, count));
    // Enrolment templates are never replaced by probes.
    for (size_t i = 0; i < count && i < d->templateScores.size(); ++i)
        d->templateScores[i] = FLT_MAX;
}

Verifier::~Verifier() = default;

bool Verifier::isAuthentic(const Signature& signature)
{
    if (!d->model.isValid() || !wellFormed(signature))
        return false;
    const SignatureFeatures probe = FeatureExtractor().extract(conditionTimestamps(signature));
    // A probe that cannot be measured is as malformed as one with too few points.
    if (!hasUsableFeatures(probe))
        return false;
    const FloatVector comparison = buildComparisonVector(probe, *d->model.getData());
    // With no tables the score is 0, which never exceeds the threshold (at least 0), so every
    // probe is rejected.
    const float score =
        d->classifiers.empty() ? 0.0f : classifierScore(d->classifiers.front(), comparison, d->strictnessFactor);

    // E.g. after 3 weak rejections a tilt-free probe needs a score above 0.35 × 3 + 1.5 = 2.55.
    float threshold = REJECTION_STEP * static_cast<float>(d->rejectionCount);
    if (firstStrokeHasNoTilt(signature))
        threshold += NO_TILT_MARGIN;
    const bool authentic = score > threshold;

    // Cleared only once a probe is scored; earlier returns leave the previous value.
    d->modelChanged = false;
    if (authentic) {
        // Runs before addThreshold is lowered, so the probe is measured against the threshold set
        // by earlier calls.
        if (d->addExtraSignatures)
            tryAddSignature(signature, score);
        // Counts below 4 reset to 0, higher ones drop by one: 5 goes to 4, then 3, then 0.
        d->rejectionCount = d->rejectionCount < REJECTION_RESET_BELOW ? 0 : d->rejectionCount - 1;
        if (d->addThreshold > ADD_THRESHOLD_MIN)
            d->addThreshold -= ADD_THRESHOLD_STEP;
    } else {
        if (d->addThreshold < ADD_THRESHOLD_MAX)
            d->addThreshold += ADD_THRESHOLD_STEP;
        if (score <= 0 && d->rejectionCount < MAX_REJECTION_COUNT)
            ++d->rejectionCount;
    }
    return authentic;
}

void Verifier::tryAddSignature(const Signature& signature, float score)
{
    // addThreshold moves by 0.1 per verdict between about 0.4 and 1.5, so after a run of
    // rejections a probe must score higher to join.
    if (score < d->addThreshold)
        return;
    const std::shared_ptr<UserModelData> data = d->model.getData();
    std::vector<float>& scores = d->templateScores;
    const size_t n = data->templates.size();
    if (n + 1 > Trainer::MAX_SIGNATURES_AMOUNT) {
        if (!d->addExtraSignaturesToFullModel)
            return;
        // The weakest template a probe added earlier; enrolment templates score FLT_MAX.
        size_t k = std::min(n, scores.size()) - 1;
        for (size_t i = 0; i < scores.size(); ++i)
            if (scores[i] < scores[k])
                k = i;
        // A model holding only enrolment templates yields FLT_MAX here, so no probe replaces one.
        if (score <= scores[k])
            return;
        if (k < data->templates.size())
            data->templates.erase(data->templates.begin() + static_cast<std::ptrdiff_t>(k));
        scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(k));
        scores.push_back(0.0f);
    }
    Trainer trainer(d->model);
    if (trainer.addSignature(signature) != Trainer::SignatureAccepted)
        return;
    const UserModel trained = trainer.trainModel();
    if (!trained.isValid())
        return;
    d->model = trained;
    d->modelChanged = true;
    const size_t count = trained.getSignaturesNumber();
    if (count >= 1 && count - 1 < scores.size())
        scores[count - 1] = score;
}

void Verifier::setStrictnessLevel(int level)
{
    // A level outside 0–2 is still stored and reported, but the factor from the last valid level
    // stays: setting 2 then 5 keeps 1.1.
    d->strictnessLevel = level;
    switch (level) {
    case 0:
        d->strictnessFactor = 1.0f;
        break;
    case 1:
        d->strictnessFactor = 1.05f;
        break;
    case 2:
        d->strictnessFactor = 1.1f;
        break;
    default:
        break;
    }
}

int Verifier::getStrictnessLevel() const { return d->strictnessLevel; }
void Verifier::setAddExtraSignatures(bool add) { d->addExtraSignatures = add; }
bool Verifier::isAddExtraSignatures() const { return d->addExtraSignatures; }
void Verifier::setAddExtraSignaturesToFullModel(bool add) { d->addExtraSignaturesToFullModel = add; }
bool Verifier::isAddExtraSignaturesToFullModel() const { return d->addExtraSignaturesToFullModel; }
bool Verifier::isModelChanged() const { return d->modelChanged; }
UserModel Verifier::getModel() const { return d->model; }

} // namespace Signature
} // namespace Vek
