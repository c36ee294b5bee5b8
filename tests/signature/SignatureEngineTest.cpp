/*
 * Tests SignatureEngine's enrolment, model text and verification. initRegister starts an
 * enrolment, signatureRegister adds samples, and getModel gives text only once three samples are
 * in. verify reads a model from the text it is given and scores a sample against it, whether or
 * not an enrolment is open. The engine uses either fixed classifier tables or, by default, the
 * built-in ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "signature/BuiltInClassifierTables.h"
#include "signature/SignatureEngine.h"
#include "signature/UserModelStringReader.h"
#include "ModelSamples.h"

using namespace SignatureSamples;
using Vek::Signature::SignatureEngine;

namespace {

std::shared_ptr<const FixedTables> profileTables()
{
    // One classifier table returned for every writer class and template count.
    return std::make_shared<const FixedTables>(ClassifierTable{{0, 0.5f, 1.0f}});
}

} // namespace

TEST(SignatureEngine, NothingWithoutAnEnrolment)
{
    SignatureEngine engine;
    // Without initRegister, registering fails and no model text exists.
    EXPECT_FALSE(engine.signatureRegister(cursive()));
    EXPECT_EQ(engine.getRegisteredCount(), 0);
    EXPECT_EQ(engine.getModel(), "");
    EXPECT_FALSE(engine.verify("", cursive()));
    // A header alone is not a readable model, so verification fails.
    EXPECT_FALSE(engine.verify("5 3 11 33 1 \n", cursive()));
}

TEST(SignatureEngine, EnrolsAtSimplicityLevelTwo)
{
    SignatureEngine engine;
    engine.initRegister();
    // 10 extrema pass level 1, not level 2.
    Stroke zigzag;
    // Twelve points alternating between y = 0 and y = 10 give 10 interior extrema.
    for (int i = 0; i < 12; ++i)
        zigzag.emplace_back(static_cast<float>(10 * i), (i % 2) ? 10.0f : 0.0f, 100.0 * i, 0.5f);
    EXPECT_FALSE(Trainer::isTooSimple(Sig{zigzag}, 1));
    EXPECT_FALSE(engine.signatureRegister(Sig{zigzag}));
    EXPECT_FALSE(engine.signatureRegister(Sig()));
    EXPECT_EQ(engine.getRegisteredCount(), 0);
}

TEST(SignatureEngine, EnrolmentVerificationAndClearing)
{
    SignatureEngine engine(profileTables());
    engine.initRegister();
    ASSERT_TRUE(engine.signatureRegister(cursive(0, true)));
    ASSERT_TRUE(engine.signatureRegister(cursive(0.07, true)));
    // The model text stays empty until the third sample is registered.
    EXPECT_EQ(engine.getModel(), "");
    ASSERT_TRUE(engine.signatureRegister(cursive(0.14, true)));
    EXPECT_EQ(engine.getRegisteredCount(), 3);
    const std::string model = engine.getModel();
    ASSERT_EQ(model.substr(0, 13), "5 3 11 33 1 \n");

    // Variation 0.035 lies between the enrolled 0, 0.07 and 0.14 and is accepted; phase 3.0 stands
    // for another writer and is refused.
    EXPECT_TRUE(engine.verify(model, cursive(0.035, true)));
    EXPECT_FALSE(engine.verify(model, cursive(0, true, 3.0)));
    EXPECT_FALSE(engine.verify("", cursive(0.035, true)));
    EXPECT_FALSE(engine.verify(model.substr(0, model.size() / 2), cursive(0.035, true)));
    // Verification neither enrols nor changes the stored text.
    EXPECT_EQ(engine.getRegisteredCount(), 3);
    EXPECT_EQ(engine.getModel(), model);

    engine.initRegister();
    EXPECT_EQ(engine.getRegisteredCount(), 0);
    ASSERT_TRUE(engine.signatureRegister(cursive(0, true)));
    // After clearModel no enrolment is open: registering fails until initRegister is called again.
    engine.clearModel();
    EXPECT_EQ(engine.getRegisteredCount(), 0);
    EXPECT_EQ(engine.getModel(), "");
    EXPECT_FALSE(engine.signatureRegister(cursive(0, true)));
    // Verification needs no enrolment.
    EXPECT_TRUE(engine.verify(model, cursive(0.035, true)));
}

TEST(SignatureEngine, BuiltInTablesByDefault)
{
    SignatureEngine engine;
    engine.initRegister();
    for (double v : {0.0, 0.07, 0.14})
        ASSERT_TRUE(engine.signatureRegister(cursive(v, true)));
    const std::string model = engine.getModel();
    Vek::Signature::UserModelStringReader reader(model);
    const UserModel read = UserModel::readModel(reader);
    ASSERT_TRUE(read.isValid());
    // The writer class chosen during training decides which built-in table is used.
    const Vek::UInt32 writerClass = read.getData()->writerClasses[0].index;
    // A built-in table not trained yet scores 0 and accepts nothing.
    if (Vek::Signature::BuiltInClassifierTables::instance().select(writerClass, 3).empty()) {
        EXPECT_FALSE(engine.verify(model, cursive(0, true)));
    }
    // Writer class 1 with 3 templates has its table.
    SignatureEngine noTilt;
    noTilt.initRegister();
    for (double v : {0.0, 0.07, 0.14})
        ASSERT_TRUE(noTilt.signatureRegister(cursive(v, false)));
    const std::string noTiltModel = noTilt.getModel();
    // Without tilt data, the same accept and refuse pattern must hold with the built-in tables.
    EXPECT_TRUE(noTilt.verify(noTiltModel, cursive(0.035, false)));
    EXPECT_FALSE(noTilt.verify(noTiltModel, cursive(0, false, 3.0)));
}
