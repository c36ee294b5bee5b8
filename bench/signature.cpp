// Signature enrolment of 5 samples and one verification. items_per_second counts
// input points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "signature/Trainer.h"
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
// sampled state.range(0) / 4 times as densely (1/4 to 8 times its points).
void BM_VerifierIsAuthenticByLength(benchmark::State& state)
{
    timeIsAuthentic(state, signature(7, double(state.range(0)) / 4));
}

BENCHMARK(BM_TrainerEnrolFive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsAuthentic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsAuthenticByLength)->Arg(1)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
