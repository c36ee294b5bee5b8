#ifndef VEK_SIGNATURE_USERMODEL_H
#define VEK_SIGNATURE_USERMODEL_H

#include <cstddef>
#include <memory>

#include "signature/UserModelData.h"
#include "signature/UserModelReader.h"
#include "signature/UserModelWriter.h"

namespace Vek {
namespace Signature {

// A handle to a trained user model, or to no model. Copies share the model data.
class UserModel {
public:
    UserModel();
    UserModel(const UserModel& other);
    // Null data makes a handle without a model.
    explicit UserModel(std::shared_ptr<UserModelData> data);
    UserModel& operator=(const UserModel& other);
    ~UserModel();

    bool isValid() const;
    // Number of templates, 0 without a model.
    size_t getSignaturesNumber() const;

    // False, writing nothing, for a handle without a model.
    bool writeModel(UserModelWriter& writer) const;
    // A handle without a model for any malformed input.
    static UserModel readModel(UserModelReader& reader);

    // The shared data, null without a model.
    std::shared_ptr<UserModelData> getData() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Signature
} // namespace Vek

#endif
