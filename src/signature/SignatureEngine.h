#ifndef VEK_SIGNATURE_SIGNATUREENGINE_H
#define VEK_SIGNATURE_SIGNATUREENGINE_H

#include <memory>
#include <string>

#include "signature/ClassifierTable.h"
#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

class Trainer;

// Enrolment and verification for hosts that keep the user model only as text.
class SignatureEngine {
public:
    SignatureEngine();
    // Verifies with the classifier tables of the given source instead of the built-in ones.
    explicit SignatureEngine(std::shared_ptr<const ClassifierTableSource> tables);
    ~SignatureEngine();
    SignatureEngine(const SignatureEngine&) = delete;
    SignatureEngine& operator=(const SignatureEngine&) = delete;

    // Starts a new enrolment (simplicity checking at level 2).
    void initRegister();
    // Whether the sample was accepted; false without an enrolment.
    bool signatureRegister(const Signature& signature);
    int getRegisteredCount() const;
    // The trained model as text; "" without an enrolment or with fewer than 3 samples.
    std::string getModel();
    void clearModel();
    // Whether the signature matches the model text; false for an unreadable model.
    bool verify(const std::string& model, const Signature& signature) const;

private:
    std::unique_ptr<Trainer> m_trainer;
    std::shared_ptr<const ClassifierTableSource> m_tables;
};

} // namespace Signature
} // namespace Vek

#endif
