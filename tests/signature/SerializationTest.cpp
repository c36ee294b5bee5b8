/*
 * Tests the text format of a user model. The writer puts each value followed by a space and each
 * record on its own line, and the reader parses a line at a time until an empty line. The tests
 * cover the record syntax, the line layout of a three-template model, a round trip to seven
 * digits, and the rejection of malformed, oversized, truncated and random text. Mutated models
 * that do read must be usable, and models built from odd enrolment samples must read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "signature/UserModelStringReader.h"
#include "ModelSamples.h"

using namespace SignatureSamples;
using Vek::FloatVector;
using Vek::UInt32Vector;
using Vek::Signature::MAX_LOCAL_SEQUENCE_LENGTH;
using Vek::Signature::UserModelStringReader;
using Vek::Signature::UserModelStringWriter;

namespace {

// getline drops the newline characters, and a final newline yields no extra empty line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    // Every line gets a newline, so joined(linesOf(t)) reproduces t whenever t ends in one.
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

std::string repeated(const std::string& value, size_t count)
{
    std::string text;
    text.reserve(value.size() * count);
    for (size_t i = 0; i < count; ++i)
        text += value;
    return text;
}

UserModel readText(const std::string& text)
{
    UserModelStringReader reader(text);
    return UserModel::readModel(reader);
}

const UserModel& threeTemplateModel()
{
    // Trained once and shared by every test here; trainedModel returns an invalid model if any of
    // the three samples is refused.
    static const UserModel model = trainedModel(3, false);
    return model;
}

void expectClose(float a, float b, const char* what)
{
    // Relative tolerance of 1e-6 for values above 1 in magnitude, absolute 1e-6 below it.
    EXPECT_NEAR(a, b, 1e-6 * std::max(1.0f, std::fabs(b))) << what;
}

} // namespace

TEST(UserModelStringWriter, RecordFormat)
{
    UserModelStringWriter w;
    EXPECT_TRUE(w.write(FloatVector{865.6967f, 0.001955f, 5e-06f, -2.070478f, 3.0f, 26210.0f, 1.23456789f}));
    EXPECT_TRUE(w.write(FloatVector()));
    EXPECT_TRUE(w.write(UInt32Vector{0, 5, 4000000000u}));
    // Floats are written with up to seven significant digits and no trailing zeros (1.23456789
    // becomes 1.234568, 3.0 becomes 3). An empty vector gives a bare newline, and every value,
    // integers included, is followed by a space.
    EXPECT_EQ(w.getString(), "865.6967 0.001955 5e-06 -2.070478 3 26210 1.234568 \n\n0 5 4000000000 \n");
}

TEST(UserModelStringReader, RecordParsing)
{
    // Each read consumes one line and keeps the numbers up to the first token that does not parse.
    // A nonblank line returns true even when nothing was parsed, and an empty line or the end of
    // the text returns false.
    UserModelStringReader r("1 2.5 abc 3\n"
                            "  -7e-3\t4 \n"
                            "12abc 5\n"
                            "-3 4\n"
                            "4294967296 1\n"
                            "4294967295 text\n"
                            "words only\n"
                            "\n"
                            "9\n");
    FloatVector f;
    ASSERT_TRUE(r.read(f));
    EXPECT_EQ(f, (FloatVector{1, 2.5f}));
    // A read appends to the vector instead of replacing its contents, hence the clear() calls
    // between reads.
    ASSERT_TRUE(r.read(f));  // appends
    EXPECT_EQ(f, (FloatVector{1, 2.5f, -7e-3f, 4}));
    UInt32Vector u;
    ASSERT_TRUE(r.read(u));
    // Parsing "12abc" keeps the 12 and then stops, so the 5 is not read.
    EXPECT_EQ(u, (UInt32Vector{12}));
    u.clear();
    ASSERT_TRUE(r.read(u));
    EXPECT_TRUE(u.empty()) << "a sign is not part of an unsigned number";
    ASSERT_TRUE(r.read(u));
    // 4294967296 is one more than UInt32 can hold, so the line yields nothing, while 4294967295 on
    // the next line is kept.
    EXPECT_TRUE(u.empty()) << "beyond 32 bits";
    ASSERT_TRUE(r.read(u));
    EXPECT_EQ(u, (UInt32Vector{4294967295u}));
    f.clear();
    EXPECT_TRUE(r.read(f));
    EXPECT_TRUE(f.empty());
    EXPECT_FALSE(r.read(f)) << "an empty line ends the records";

    UserModelStringReader empty("");
    EXPECT_FALSE(empty.read(u));
    // Values beyond float range and NaN end parsing just as a non-number does, leaving the line's
    // record empty.
    UserModelStringReader outOfRange("1e39 2\nnan 1\n");
    f.clear();
    ASSERT_TRUE(outOfRange.read(f));
    EXPECT_TRUE(f.empty());
    ASSERT_TRUE(outOfRange.read(f));
    EXPECT_TRUE(f.empty());
}

TEST(UserModelSerialization, InvalidModelWritesNothing)
{
    UserModelStringWriter w;
    EXPECT_FALSE(UserModel().writeModel(w));
    EXPECT_EQ(w.getString(), "");
}

TEST(UserModelSerialization, LayoutOfAThreeTemplateModel)
{
    const std::string text = modelText(threeTemplateModel());
    const std::vector<std::string> lines = linesOf(text);
    // Lines: 1 header, 3 x 11 local sequences, 3 global records, 3 x (1 count + 100 samples)
    // profile lines, 11 local statistics and 33 global statistics: 113 per template + 45 = 384.
    ASSERT_EQ(lines.size(), 113u * 3 + 45);
    EXPECT_EQ(text.substr(0, 13), "5 3 11 33 1 \n");
    EXPECT_EQ(text.back(), '\n');
    for (const std::string& l : lines) {
        ASSERT_FALSE(l.empty());
        // No line may be empty, because the reader treats an empty line as the end of the records.
        EXPECT_EQ(l.back(), ' ');
    }
    // Profiles: the count, then 100 records of 7 values.
    const size_t firstProfile = 1 + 33 + 3;
    EXPECT_EQ(lines[firstProfile], "100 ");
    std::istringstream sample(lines[firstProfile + 1]);
    size_t values = 0;
    for (float v; sample >> v;)
        ++values;
    EXPECT_EQ(values, 7u);
}

TEST(UserModelSerialization, RoundTripToSevenDigits)
{
    for (size_t count : {3u, 20u}) {
        for (bool tilt : {false, true}) {
            // The small step keeps all 20 samples similar enough to be accepted.
            const UserModel model = trainedModel(count, tilt, 0.01);
            ASSERT_TRUE(model.isValid());
            const std::string text = modelText(model);
            EXPECT_EQ(linesOf(text).size(), 113u * count + 45);
            const UserModel back = readText(text);
            ASSERT_TRUE(back.isValid()) << count << " " << tilt;
            EXPECT_EQ(back.getSignaturesNumber(), count);
            const auto& a = *model.getData();
            const auto& b = *back.getData();
            EXPECT_EQ(b.writerClasses.size(), 1u);
            EXPECT_EQ(b.writerClasses[0].index, a.writerClasses[0].index);
            for (size_t t = 0; t < count; ++t) {
                for (size_t f = 0; f < 11; ++f) {
                    ASSERT_EQ(b.templates[t].local[f].size(), a.templates[t].local[f].size());
                    for (size_t i = 0; i < a.templates[t].local[f].size(); ++i)
                        expectClose(b.templates[t].local[f][i], a.templates[t].local[f][i], "local");
                }
                for (size_t g = 0; g < 33; ++g)
                    expectClose(b.templates[t].global[g], a.templates[t].global[g], "global");
                ASSERT_EQ(b.templates[t].profiles.size(), 1u);
                ASSERT_EQ(b.templates[t].profiles[0].size(), 100u);
                for (size_t k = 0; k < 100; ++k) {
                    expectClose(static_cast<float>(b.templates[t].profiles[0][k].x),
                                static_cast<float>(a.templates[t].profiles[0][k].x), "profile x");
                    expectClose(static_cast<float>(b.templates[t].profiles[0][k].t),
                                static_cast<float>(a.templates[t].profiles[0][k].t), "profile t");
                }
            }
            for (size_t f = 0; f < 11; ++f) {
                expectClose(b.localStatistics[f]->meanNearest, a.localStatistics[f]->meanNearest, "nearest");
                expectClose(b.localStatistics[f]->meanFarthest, a.localStatistics[f]->meanFarthest, "farthest");
                // Distance matrices are not written; only the two means of each local statistic
                // come back.
                EXPECT_TRUE(b.localStatistics[f]->distances.empty());
            }
            for (size_t g = 0; g < 33; ++g) {
                expectClose(b.globalStatistics[g].first, a.globalStatistics[g].first, "mean");
                expectClose(b.globalStatistics[g].second, a.globalStatistics[g].second, "spread");
            }
            // Seven digits survive a second trip unchanged.
            EXPECT_EQ(modelText(back), text);
        }
    }
}

TEST(UserModelSerialization, TextAfterTheLastRecordIsIgnored)
{
    const std::string text = modelText(threeTemplateModel());
    UserModelStringWriter w;
    threeTemplateModel().writeModel(w);
    threeTemplateModel().writeModel(w);
    // Two models written back to back: only the first is read, and the text after its last record
    // is ignored.
    const UserModel back = readText(w.getString());
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(modelText(back), text);
    EXPECT_TRUE(readText(text + "garbage\n\n").isValid());
}

TEST(UserModelSerialization, MalformedAndHostileModelsReadAsInvalid)
{
    const std::vector<std::string> good = linesOf(modelText(threeTemplateModel()));
    ASSERT_TRUE(readText(joined(good)).isValid());
    const size_t firstGlobal = 1 + 33;
    const size_t firstProfile = firstGlobal + 3;
    // The profiles take 3 x 101 lines, so the local statistics start at 340 and the global
    // statistics at 351.
    const size_t firstLocalStatistic = firstProfile + 3 * 101;
    const size_t firstGlobalStatistic = firstLocalStatistic + 11;

    struct Case {
        const char* name;
        size_t line;
        std::string replacement;
    };
    const std::string huge = "4000000000";
    const Case cases[] = {
        {"header of 4 values", 0, "5 3 11 33 "},
        {"header of 6 values", 0, "5 3 11 33 1 1 "},
        {"header starting with 6", 0, "6 3 11 33 1 "},
        {"non-numeric header", 0, "five 3 11 33 1 "},
        {"negative template count", 0, "5 -3 11 33 1 "},
        {"2 templates", 0, "5 2 11 33 1 "},
        {"21 templates", 0, "5 21 11 33 1 "},
        {"huge template count", 0, "5 " + huge + " 11 33 1 "},
        {"huge local count", 0, "5 3 " + huge + " 33 1 "},
        {"huge global count", 0, "5 3 11 " + huge + " 1 "},
        {"huge profile count", 0, "5 3 11 33 " + huge + " "},
        {"10 local features", 0, "5 3 10 33 1 "},
        {"32 global features", 0, "5 3 11 32 1 "},
        {"no profiles", 0, "5 3 11 33 0 "},
        {"two profiles", 0, "5 3 11 33 2 "},
        {"empty local sequence", 5, ""},
        {"non-numeric local sequence", 5, "x y z "},
        {"global record of 32 values", firstGlobal, good[firstGlobal].substr(0, good[firstGlobal].rfind(' ', good[firstGlobal].size() - 2) + 1)},
        {"global record of 34 values", firstGlobal, good[firstGlobal] + "1 "},
        {"99 profile samples", firstProfile, "99 "},
        {"huge profile sample count", firstProfile, huge + " "},
        {"profile count of two values", firstProfile, "100 100 "},
        {"profile sample of 6 values", firstProfile + 1, "0 0 0 0 0.5 0 "},
        {"local statistic of 3 values", firstLocalStatistic, "1 2 3 "},
        {"negative local statistic", firstLocalStatistic, "-1 2 "},
        {"not a number", firstLocalStatistic, "0.5 nan "},
        {"infinite value", firstLocalStatistic, "inf 0.5 "},
        {"value beyond float", firstGlobalStatistic, "1e39 0.5 "},
        {"global statistic of 1 value", firstGlobalStatistic, "1 "},
        {"negative spread", firstGlobalStatistic, "1 -2 "},
        {"a model of 10 MB of digits", 0, std::string(10 * 1024 * 1024, '7')},
        {"local sequence of 10 MB of digits", 5, std::string(10 * 1024 * 1024, '7')},
        {"local sequence one value over the limit", 5, repeated("0.5 ", MAX_LOCAL_SEQUENCE_LENGTH + 1)},
        {"local sequence of a million values", 5, repeated("0.5 ", 1000000)},
    };
    // Each case replaces exactly one line of the good model, so any refusal comes from that line.
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        lines[c.line] = c.replacement;
        EXPECT_FALSE(readText(joined(lines)).isValid()) << c.name;
    }
    EXPECT_FALSE(readText("").isValid());
    EXPECT_FALSE(readText("\n").isValid());
    EXPECT_FALSE(readText(std::string(10 * 1024 * 1024, '9')).isValid());
    // A lone header with four huge counts must be refused instead of driving large reads or
    // allocations.
    EXPECT_FALSE(readText("5 " + huge + " " + huge + " " + huge + " " + huge + " \n").isValid());

    std::vector<std::string> longest = good;
    // Exactly MAX_LOCAL_SEQUENCE_LENGTH values still read, while one value more is refused above.
    longest[5] = repeated("0.5 ", MAX_LOCAL_SEQUENCE_LENGTH);
    EXPECT_TRUE(readText(joined(longest)).isValid()) << "a sequence of the longest length";
}

TEST(UserModelSerialization, TruncatedTextReadsAsInvalid)
{
    const std::string text = modelText(threeTemplateModel());
    const std::vector<std::string> lines = linesOf(text);
    // Every strict prefix, from no lines up to all but the last line, must be refused.
    for (size_t keep = 0; keep < lines.size(); ++keep) {
        const std::vector<std::string> prefix(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
        ASSERT_FALSE(readText(joined(prefix)).isValid()) << keep << " lines";
    }
    // Cut inside the last record.
    EXPECT_FALSE(readText(text.substr(0, text.size() - 4)).isValid());
}

TEST(UserModelSerialization, ArbitraryTextNeverCrashes)
{
    const std::string text = modelText(threeTemplateModel());
    // A fixed seed makes the noise and mutation positions the same on every run.
    std::mt19937 g(3);
    std::uniform_int_distribution<int> byte(0, 255);
    ASSERT_TRUE(readText(text).isValid());
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        // Noise lengths are multiples of 4 from 0 to 1020 bytes of any value.
        std::string noise(static_cast<size_t>(byte(g)) * 4, ' ');
        for (char& c : noise)
            c = static_cast<char>(byte(g));
        EXPECT_FALSE(readText(noise).isValid());
        // Mutate the real model in one place: either refused, or a usable model that
        // writes out and reads back.
        std::string mutated = text;
        std::uniform_int_distribution<size_t> where(0, text.size() - 1);
        // One character is replaced by one of these 16 characters, which may equal the original,
        // so the text can come out unchanged.
        mutated[where(g)] = "0123456789 .-e\nx"[byte(g) % 16];
        const UserModel m = readText(mutated);
        if (mutated == text) {
            EXPECT_TRUE(m.isValid());
        }
        if (!m.isValid()) {
            ++refused;
            continue;
        }
        ++accepted;
        EXPECT_EQ(m.getSignaturesNumber(), 3u);
        // Any accepted model must have finite global statistics and must write out and read back
        // again.
        for (const auto& s : m.getData()->globalStatistics)
            EXPECT_TRUE(std::isfinite(s.first) && std::isfinite(s.second));
        EXPECT_TRUE(readText(modelText(m)).isValid());
    }
    // Both ways are taken: a changed digit mostly leaves a readable model, a stray
    // letter or line break mostly breaks the format.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(UserModelSerialization, EveryAcceptedSampleKeepsTheModelReadable)
{
    Sig sameTime = cursive();
    for (Stroke& stroke : sameTime)
        for (TouchPoint& p : stroke)
            p.setTimestamp(42);
    // Degenerate samples: flat and vertical lines, only five points, an extent of 1e-5, a stroke
    // of coincident points, a closed square with a single timestamp, coordinates near 1e30, and a
    // cursive signature whose points all share one time.
    const Sig candidates[] = {
        Sig{lineStroke(PointF(0, 0), PointF(100, 0), 30)},
        Sig{lineStroke(PointF(0, 0), PointF(0, 100), 30)},
        Sig{lineStroke(PointF(0, 0), PointF(100, 40), 5)},
        Sig{lineStroke(PointF(1, 1), PointF(1 + 1e-5f, 1), 30)},
        Sig{lineStroke(PointF(5, 5), PointF(5, 5), 10), lineStroke(PointF(0, 0), PointF(30, 30), 6, 200)},
        Sig{strokeOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}})},
        Sig{lineStroke(PointF(1e30f, 1e30f), PointF(2e30f, 1.5e30f), 30)},
        sameTime,
        cursive(),
    };
    Trainer trainer;
    // Both checks are turned off so that as many odd samples as possible reach the model.
    trainer.setSimplicityChecking(false);
    trainer.setValidateNextSignature(false);
    size_t accepted = 0;
    for (const Sig& s : candidates)
        if (trainer.addSignature(s) == Trainer::SignatureAccepted)
            ++accepted;
    // At least three accepted samples are required here before a model is trained.
    ASSERT_GE(accepted, 3u);
    const UserModel model = trainer.trainModel();
    ASSERT_TRUE(model.isValid());
    const UserModel back = readText(modelText(model));
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(back.getSignaturesNumber(), accepted);
}
