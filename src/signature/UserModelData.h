#ifndef VEK_SIGNATURE_USERMODELDATA_H
#define VEK_SIGNATURE_USERMODELDATA_H

#include <memory>
#include <vector>

#include "geometry/Point.h"
#include "signature/LocalFeatureStatistic.h"
#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

// The built-in writer class a user resembles most, and how far the user is from it.
struct WriterClassMatch {
    UInt32 index = 0;
    float distance = 0;
};

// What a trained user model knows; shared between copies of a UserModel.
struct UserModelData {
    std::vector<std::shared_ptr<LocalFeatureStatistic>> localStatistics;  // one per local feature
    std::vector<FloatPair> globalStatistics;                             // (mean, spread) per global feature
    std::vector<SignatureFeatures> templates;                            // the accepted samples
    std::vector<WriterClassMatch> writerClasses;                         // one entry once trained or read
};

} // namespace Signature
} // namespace Vek

#endif
