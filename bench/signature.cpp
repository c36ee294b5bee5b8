// Signature enrolment of 5 samples and one verification, and the oversized samples and
// models a hostile host or file can send. items_per_second counts input points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>

#include "signature/Trainer.h"
#include "signature/UserModelStringReader.h"
#include "signature/UserModelStringWriter.h"
#include "signature/Verifier.h"

namespace {

using Vek::TouchPoint;
namespace S = Vek::Signature;

// Three strokes of loops along a baseline; `k` varies size and speed a little, and
// `density` samples it that many times more often (a longer signature of the same shape).
S::Signature signature(int k, double density = 1)
{
    const double scale = 1 + 0.01 * std::sin(1.7 * k), speed = 1 + 0.02 * std::cos(2.3 * k);
    S::Signature sig;
    double x0 = 40, t = 0;
    for (int s = 0; s < 3; ++s) {
        const double length = (150 + 30 * s) * scale, height = (30 + 5 * s) * scale, loops = 4 + s;
        const int n = static_cast<int>(length * 0.8 * density / speed);
        S::Stroke stroke;
        for (int i = 0; i < n; ++i) {
            const double u = static_cast<double>(i) / (n - 1), a = 2 * M_PI * loops * u + s;
            TouchPoint p(static_cast<float>(x0 + length * u + 0.4 * height * std::cos(a)),
                         static_cast<float>(100 - height * std::sin(a) - 10 * scale * std::sin(2 * M_PI * 9 * u)), t,
                         static_cast<float>(0.45 + 0.25 * std::sin(M_PI * u)));
            p.setTilt(static_cast<float>(0.7 + 0.05 * std::sin(M_PI * u)));
            p.setOrientation(static_cast<float>(-0.6 + 0.05 * std::cos(a)));
            stroke.push_back(p);
            t += 10 / speed / density;
        }
        sig.push_back(stroke);
        x0 += length + 20;
        t += 180;
    }
    return sig;
}

int64_t points(const S::Signature& s)
{
    int64_t n = 0;
    for (const S::Stroke& stroke : s)
        n += static_cast<int64_t>(stroke.size());
    return n;
}

void BM_TrainerEnrolFive(benchmark::State& state)
{
    std::vector<S::Signature> samples;
    int64_t n = 0;
    for (int k = 0; k < 5; ++k) {
        samples.push_back(signature(k));
        n += points(samples.back());
    }
    for (auto _ : state) {
        S::Trainer trainer;
        for (const S::Signature& s : samples)
            trainer.addSignature(s);
        benchmark::DoNotOptimize(trainer.trainModel());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Training alone (the local statistics' DTW between every two samples) on five samples
// already enrolled.
void BM_TrainerTrainFive(benchmark::State& state)
{
    S::Trainer trainer;
    int64_t n = 0;
    for (int k = 0; k < 5; ++k) {
        const S::Signature sample = signature(k);
        trainer.addSignature(sample);
        n += points(sample);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(trainer.trainModel());
    state.SetItemsProcessed(state.iterations() * n);
}

// Times isAuthentic of the probe against a model of the usual five samples.
void timeIsAuthentic(benchmark::State& state, const S::Signature& probe)
{
    S::Trainer trainer;
    for (int k = 0; k < 5; ++k)
        trainer.addSignature(signature(k));
    const S::UserModel model = trainer.trainModel();
    if (!model.isValid()) {
        state.SkipWithError("the enrolment samples make no model");
        return;
    }
    S::Verifier verifier(model);
    verifier.setAddExtraSignatures(false);  // keep the model the same in every call
    for (auto _ : state)
        benchmark::DoNotOptimize(verifier.isAuthentic(probe));
    state.counters["points"] = double(points(probe));
    state.SetItemsProcessed(state.iterations() * points(probe));
}

void BM_VerifierIsAuthentic(benchmark::State& state) { timeIsAuthentic(state, signature(7)); }

// isAuthentic against the probe's length: the model from the usual samples, the probe
// sampled state.range(0) / 4 times as densely (1/4 to 4 times its points; 8 times would
// pass the verifier's size limit and only time the rejection).
void BM_VerifierIsAuthenticByLength(benchmark::State& state)
{
    timeIsAuthentic(state, signature(7, double(state.range(0)) / 4));
}

BENCHMARK(BM_TrainerEnrolFive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrainerTrainFive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsAuthentic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsAuthenticByLength)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// One stroke of `count` points along a wavy line, 5 ms apart.
S::Signature oversized(int count)
{
    S::Stroke stroke;
    for (int i = 0; i < count; ++i) {
        const double u = 0.01 * i;
        stroke.push_back(TouchPoint(static_cast<float>(2 * u + 30 * std::sin(u)), static_cast<float>(40 * std::sin(3 * u)),
                                    5.0 * i, static_cast<float>(0.5 + 0.2 * std::sin(u))));
    }
    return S::Signature{stroke};
}

S::UserModel enrolledModel()
{
    S::Trainer trainer;
    for (int k = 0; k < 5; ++k)
        trainer.addSignature(signature(k));
    return trainer.trainModel();
}

// Three samples of 30 000 points (once 33 s and an 8.6 MB model): refused by size.
void BM_TrainerEnrolThreeOf30000Points(benchmark::State& state)
{
    const S::Signature sample = oversized(30000);
    for (auto _ : state) {
        S::Trainer trainer;
        trainer.setSimplicityChecking(false);
        for (int k = 0; k < 3; ++k)
            trainer.addSignature(sample);
        benchmark::DoNotOptimize(trainer.trainModel());
    }
    state.SetItemsProcessed(state.iterations() * 3 * points(sample));
}

// A probe of 100 000 points (once 2.6 s): rejected by size.
void BM_VerifierProbeOf100000Points(benchmark::State& state)
{
    S::Verifier verifier(enrolledModel());
    const S::Signature probe = oversized(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(verifier.isAuthentic(probe));
    state.SetItemsProcessed(state.iterations() * points(probe));
}

// A stored model whose first local sequence holds a million values (a 4 MB line; once read
// as valid, then 3.7 s per verification): read and verified against a probe.
void BM_VerifierModelWithAMillionValueSequence(benchmark::State& state)
{
    S::UserModelStringWriter writer;
    enrolledModel().writeModel(writer);
    std::istringstream in(writer.getString());
    std::string text, line;
    for (int i = 0; std::getline(in, line); ++i) {
        if (i == 1) {
            line.clear();
            for (int k = 0; k < 1000000; ++k)
                line += "0.5 ";
        }
        text += line + "\n";
    }
    const S::Signature probe = signature(7);
    for (auto _ : state) {
        S::UserModelStringReader reader(text);
        S::Verifier verifier(S::UserModel::readModel(reader));
        benchmark::DoNotOptimize(verifier.isAuthentic(probe));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_TrainerEnrolThreeOf30000Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerifierProbeOf100000Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerifierModelWithAMillionValueSequence)->Unit(benchmark::kMillisecond);

} // namespace
