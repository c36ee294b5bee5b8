#ifndef VEK_SIGNATURE_VERIFIER_H
#define VEK_SIGNATURE_VERIFIER_H

#include <memory>

#include "signature/ClassifierTable.h"
#include "signature/SignatureTypes.h"
#include "signature/UserModel.h"

namespace Vek {
namespace Signature {

// Decides whether probes come from a model's writer, raising its acceptance threshold
// after strong rejections and optionally adding accepted probes to the model.
class Verifier {
public:
    explicit Verifier(const UserModel& model);
    // Takes the classifier tables from the given source instead of the built-in ones.
    Verifier(const UserModel& model, const ClassifierTableSource& tables);
    ~Verifier();
    Verifier(const Verifier&) = delete;
    Verifier& operator=(const Verifier&) = delete;

    bool isAuthentic(const Signature& signature);

    // Levels 0, 1, 2 scale every threshold by 1.0, 1.05, 1.1; other levels keep the factor.
    void setStrictnessLevel(int level);
    int getStrictnessLevel() const;
    void setAddExtraSignatures(bool add);
    bool isAddExtraSignatures() const;
    void setAddExtraSignaturesToFullModel(bool add);
    bool isAddExtraSignaturesToFullModel() const;

    // Whether the last isAuthentic call replaced the model.
    bool isModelChanged() const;
    UserModel getModel() const;

private:
    void tryAddSignature(const Signature& signature, float score);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Signature
} // namespace Vek

#endif
