#ifndef VEK_SIGNATURE_TRAINER_H
#define VEK_SIGNATURE_TRAINER_H

#include <cstddef>
#include <memory>
#include <vector>

#include "signature/SignatureFeatures.h"
#include "signature/SignatureTypes.h"
#include "signature/UserModel.h"

namespace Vek {
namespace Signature {

// Collects the enrolment samples of one writer, refusing malformed, too simple and
// inconsistent ones, and trains a user model from them.
class Trainer {
public:
    static const size_t MIN_SIGNATURES_AMOUNT = 3;
    static const size_t MAX_SIGNATURES_AMOUNT = 20;
    static const size_t MIN_NUMBER_OF_POINTS_IN_SIGNATURE = 5;
    // Larger samples are refused as TooFewPoints (a point count outside 5 ... 2048): no
    // code of its own, so hosts that know the codes keep working.
    static const size_t MAX_NUMBER_OF_POINTS_IN_SIGNATURE = MAX_SIGNATURE_POINTS;

    // Results of addSignature, in the order the checks run (apart from ModelFull, first).
    enum AddSignatureResult {
        SignatureAccepted = 0,
        TimeGoesBack = 1,
        TooFewPoints = 2,
        EmptyStroke = 3,
        ModelFull = 4,
        InconsistentSignature = 5,
        TooSimple = 6
    };

    Trainer();
    // Continues from a copy of the model's samples and statistics; starts empty when the
    // handle holds no model.
    explicit Trainer(const UserModel& model);
    ~Trainer();
    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    int addSignature(const Signature& signature);
    size_t getSignaturesNumber() const;

    // A model sharing this trainer's data, or no model with fewer than 3 samples.
    UserModel trainModel();

    void setSimplicityChecking(bool checking);
    bool isSimplicityChecking() const;
    void setSimplicityLevel(int level);
    int getSimplicityLevel() const;
    void setValidateNextSignature(bool validate);
    bool getValidateNextSignature() const;

    // Too few extrema of x and y, or too little pen-down time, for the level (0, 1, 2;
    // any other level accepts everything).
    static bool isTooSimple(const Signature& signature, int level);
    // Whether no global feature outside the exempt ones spreads beyond 0.8 of its limit.
    static bool isConsistent(const std::vector<SignatureFeatures>& templates);
    // The nearest built-in writer class to the mean of the templates' global features.
    static std::vector<WriterClassMatch> findWriterClass(const UserModelData& data);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Signature
} // namespace Vek

#endif
