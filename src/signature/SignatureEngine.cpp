/*
 * Wraps enrolment and verification behind a text model. A Trainer exists only between initRegister
 * and clearModel; without one, registering fails, the count is 0 and getModel returns an empty
 * string. Verification does not touch the trainer. It reads the model text and checks the
 * signature against it with the classifier tables chosen at construction.
 */
#include "signature/SignatureEngine.h"

#include "signature/BuiltInClassifierTables.h"
#include "signature/Trainer.h"
#include "signature/UserModelStringReader.h"
#include "signature/UserModelStringWriter.h"
#include "signature/Verifier.h"

namespace Vek {
namespace Signature {

namespace {

const int ENROLMENT_SIMPLICITY_LEVEL = 2;

} // namespace

SignatureEngine::SignatureEngine() : SignatureEngine(BuiltInClassifierTables::shared()) {}

SignatureEngine::SignatureEngine(std::shared_ptr<const ClassifierTableSource> tables)
    : m_tables(tables ? std::move(tables) : BuiltInClassifierTables::shared())
{
}

SignatureEngine::~SignatureEngine() = default;

void SignatureEngine::initRegister()
{
    // Replacing the trainer discards any samples from an earlier enrolment.
    m_trainer.reset(new Trainer());
    m_trainer->setSimplicityChecking(true);
    m_trainer->setSimplicityLevel(ENROLMENT_SIMPLICITY_LEVEL);
}

bool SignatureEngine::signatureRegister(const Signature& signature)
{
    return m_trainer && m_trainer->addSignature(signature) == Trainer::SignatureAccepted;
}

int SignatureEngine::getRegisteredCount() const
{
    return m_trainer ? static_cast<int>(m_trainer->getSignaturesNumber()) : 0;
}

std::string SignatureEngine::getModel()
{
    // Training needs at least MIN_SIGNATURES_AMOUNT accepted samples; fewer give the empty string,
    // as does a model that is invalid or fails to write.
    if (!m_trainer || m_trainer->getSignaturesNumber() < Trainer::MIN_SIGNATURES_AMOUNT)
        return std::string();
    const UserModel model = m_trainer->trainModel();
    UserModelStringWriter writer;
    if (!model.isValid() || !model.writeModel(writer))
        return std::string();
    return writer.getString();
}

void SignatureEngine::clearModel() { m_trainer.reset(); }

bool SignatureEngine::verify(const std::string& model, const Signature& signature) const
{
    UserModelStringReader reader(model);
    const UserModel userModel = UserModel::readModel(reader);
    if (!userModel.isValid())
        return false;
    // Strictness level 0 is applied on every call, and the verifier is built afresh from the
    // parsed model each time.
    Verifier verifier(userModel, *m_tables);
    verifier.setStrictnessLevel(0);
    return verifier.isAuthentic(signature);
}

} // namespace Signature
} // namespace Vek
