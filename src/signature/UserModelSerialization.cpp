// The stored form of a user model: a header record, then the templates' local sequences,
// global features and trajectory profiles, then the local and global statistics.

#include <cmath>

#include "signature/Trainer.h"
#include "signature/UserModel.h"

namespace Vek {
namespace Signature {

namespace {

// The header states its own length first, so readModel checks both the record size and its first
// value against this.
const UInt32 HEADER_SIZE = 5;
const UInt32 PROFILES_PER_TEMPLATE = 1;
// Values per profile sample record, in the order x, y, dx, dy, pressure, step, t.
const size_t PROFILE_SAMPLE_FIELDS = 7;

bool allFinite(const FloatVector& values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool writeProfile(UserModelWriter& writer, const Profile& profile)
{
    if (!writer.write(UInt32Vector(1, static_cast<UInt32>(profile.size()))))
        return false;
    for (const ProfileSample& s : profile) {
        const FloatVector record = {static_cast<float>(s.x),  static_cast<float>(s.y),        static_cast<float>(s.dx),
                                    static_cast<float>(s.dy), static_cast<float>(s.pressure), static_cast<float>(s.step),
                                    static_cast<float>(s.t)};
        if (!writer.write(record))
            return false;
    }
    return true;
}

// Exactly `size` finite values; size 0 asks for any non-empty record.
bool readFloats(UserModelReader& reader, FloatVector& values, size_t size)
{
    // Readers append, so the vector is emptied first.
    values.clear();
    if (!reader.read(values))
        return false;
    if (size == 0 ? values.empty() : values.size() != size)
        return false;
    return allFinite(values);
}

bool readProfile(UserModelReader& reader, Profile& profile)
{
    UInt32Vector count;
    // The extractor always makes PROFILE_SAMPLE_COUNT samples; any other count is not ours
    // (and a huge one must not be allocated).
    if (!reader.read(count) || count.size() != 1 || count[0] != PROFILE_SAMPLE_COUNT)
        return false;
    // Resized only after the count matched, bounding the allocation.
    profile.resize(count[0]);
    FloatVector v;
    for (ProfileSample& s : profile) {
        if (!readFloats(reader, v, PROFILE_SAMPLE_FIELDS))
            return false;
        s.x = v[0];
        s.y = v[1];
        s.dx = v[2];
        s.dy = v[3];
        s.pressure = v[4];
        s.step = v[5];
        s.t = v[6];
    }
    return true;
}

} // namespace

bool UserModel::writeModel(UserModelWriter& writer) const
{
    if (!isValid())
        return false;
    // A copy of the data as it stands; the local statistic objects behind it stay shared pointers.
    const UserModelData data = *getData();
    const size_t n = data.templates.size();
    const size_t f = data.localStatistics.size();
    const size_t g = data.globalStatistics.size();

    // Header layout: its length, template count, local feature count, global feature count,
    // profiles per template.
    const UInt32Vector header = {HEADER_SIZE, static_cast<UInt32>(n), static_cast<UInt32>(f), static_cast<UInt32>(g),
                                 PROFILES_PER_TEMPLATE};
    if (!writer.write(header))
        return false;
    static const FloatVector missing;
    // Exactly f records per template, so a reader taking f from the header finds each template's
    // end; a missing sequence is written as an empty record.
    for (const SignatureFeatures& t : data.templates)
        for (size_t k = 0; k < f; ++k)
            if (!writer.write(k < t.local.size() ? t.local[k] : missing))
                return false;
    for (const SignatureFeatures& t : data.templates)
        if (!writer.write(t.global))
            return false;
    for (const SignatureFeatures& t : data.templates)
        if (!writeProfile(writer, t.profiles.empty() ? Profile() : t.profiles[0]))
            return false;
    // Each local statistic as the pair meanFarthest, meanNearest.
    for (const auto& statistic : data.localStatistics)
        if (!writer.write(FloatVector{statistic->meanFarthest, statistic->meanNearest}))
            return false;
    for (const FloatPair& statistic : data.globalStatistics)
        if (!writer.write(FloatVector{statistic.first, statistic.second}))
            return false;
    return true;
}

UserModel UserModel::readModel(UserModelReader& reader)
{
    UInt32Vector header;
    if (!reader.read(header) || header.size() != HEADER_SIZE || header[0] != HEADER_SIZE)
        return UserModel();
    const UInt32 n = header[1], f = header[2], g = header[3], p = header[4];
    // Only what training produces is usable by the verifier; refusing anything else here
    // also keeps hostile counts from being allocated.
    if (n < Trainer::MIN_SIGNATURES_AMOUNT || n > Trainer::MAX_SIGNATURES_AMOUNT || f != LOCAL_FEATURE_COUNT ||
        g != GLOBAL_FEATURE_COUNT || p != PROFILES_PER_TEMPLATE)
        return UserModel();

    auto data = std::make_shared<UserModelData>();
    // Reading mirrors the write order: every template's local sequences, then all global vectors,
    // then the profiles, then the statistics; any mismatch returns a handle without a model and
    // drops what was read.
    data->templates.resize(n);
    for (SignatureFeatures& t : data->templates) {
        t.local.resize(f);
        for (FloatVector& sequence : t.local)
            if (!readFloats(reader, sequence, 0) || sequence.size() > MAX_LOCAL_SEQUENCE_LENGTH)
                return UserModel();
    }
    for (SignatureFeatures& t : data->templates)
        if (!readFloats(reader, t.global, g))
            return UserModel();
    for (SignatureFeatures& t : data->templates) {
        t.profiles.resize(p);
        for (Profile& profile : t.profiles)
            if (!readProfile(reader, profile))
                return UserModel();
    }
    FloatVector pair;
    for (UInt32 k = 0; k < f; ++k) {
        // Both local statistic values must be non-negative; for a global pair only the spread must
        // be.
        if (!readFloats(reader, pair, 2) || pair[0] < 0 || pair[1] < 0)
            return UserModel();
        auto statistic = std::make_shared<LocalFeatureStatistic>();
        statistic->meanFarthest = pair[0];
        statistic->meanNearest = pair[1];
        data->localStatistics.push_back(statistic);
    }
    for (UInt32 k = 0; k < g; ++k) {
        if (!readFloats(reader, pair, 2) || pair[1] < 0)
            return UserModel();
        data->globalStatistics.emplace_back(pair[0], pair[1]);
    }
    // Writer classes are not stored but recomputed from the templates' global features, matching
    // what trainModel would find with the same tables.
    data->writerClasses = Trainer::findWriterClass(*data);
    return UserModel(data);
}

} // namespace Signature
} // namespace Vek
