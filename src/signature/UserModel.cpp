/*
 * A non-null d always holds non-null data, since the shared_ptr constructor refuses null; copying
 * copies only that pointer, so copies reach the same UserModelData, and every accessor checks d
 * first.
 */
#include "signature/UserModel.h"

namespace Vek {
namespace Signature {

struct UserModel::Private {
    std::shared_ptr<UserModelData> data;
};

UserModel::UserModel() = default;

UserModel::UserModel(const UserModel& other) : d(other.d ? new Private(*other.d) : nullptr) {}

UserModel::UserModel(std::shared_ptr<UserModelData> data) : d(data ? new Private{std::move(data)} : nullptr) {}

UserModel& UserModel::operator=(const UserModel& other)
{
    if (this != &other)
        d.reset(other.d ? new Private(*other.d) : nullptr);
    return *this;
}

UserModel::~UserModel() = default;

bool UserModel::isValid() const { return d != nullptr; }

size_t UserModel::getSignaturesNumber() const { return d ? d->data->templates.size() : 0; }

std::shared_ptr<UserModelData> UserModel::getData() const { return d ? d->data : nullptr; }

} // namespace Signature
} // namespace Vek
