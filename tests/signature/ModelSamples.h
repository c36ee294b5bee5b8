#ifndef VEK_TESTS_SIGNATURE_MODELSAMPLES_H
#define VEK_TESTS_SIGNATURE_MODELSAMPLES_H

// Trained models and classifier tables for the model, verifier and engine tests.

#include <string>
#include <vector>

#include "signature/ClassifierTable.h"
#include "signature/Trainer.h"
#include "signature/UserModelStringWriter.h"
#include "SignatureSamples.h"

namespace SignatureSamples {

using Vek::Signature::ClassifierTable;
using Vek::Signature::Trainer;
using Vek::Signature::UserModel;

// count enrolment samples cursive(step * i, tilt); every one must be accepted.
inline UserModel trainedModel(size_t count, bool tilt, double step = 0.07)
{
    Trainer trainer;
    for (size_t i = 0; i < count; ++i)
        if (trainer.addSignature(cursive(step * static_cast<double>(i), tilt)) != Trainer::SignatureAccepted)
            return UserModel();
    return trainer.trainModel();
}

inline std::string modelText(const UserModel& model)
{
    Vek::Signature::UserModelStringWriter writer;
    model.writeModel(writer);
    return writer.getString();
}

// The same table for every writer class and template count.
class FixedTables : public Vek::Signature::ClassifierTableSource {
public:
    explicit FixedTables(ClassifierTable table) : m_table(std::move(table)) {}
    ClassifierTable select(Vek::UInt32, size_t) const override { return m_table; }

private:
    ClassifierTable m_table;
};

} // namespace SignatureSamples

#endif
