/*
 * Precomputes every sample of the chosen writers for both tilt modes: pressure is scaled, probe
 * features and the DTW baseline sequence are computed once, and a per-writer tilt flag is kept.
 * sample and hasTilt only look up these maps.
 */
#include "PreparedCorpus.h"

#include "Enrolment.h"

namespace Vek {
namespace SigTrain {

// Writers absent from the corpus are skipped silently, so writers() can be shorter than the list
// given.
PreparedCorpus::PreparedCorpus(const Corpus& corpus, const std::vector<int>& writers, float pressureScale)
{
    for (int w : writers) {
        const auto found = corpus.find(w);
        if (found == corpus.end())
            continue;
        m_writers.push_back(w);
        bool tilt = false;
        for (const auto& entry : found->second) {
            // A copy is scaled, so the corpus is left unchanged, and both modes see the scaled
            // pressure.
            Signature::Signature recorded = entry.second;
            for (Signature::Stroke& stroke : recorded)
                for (TouchPoint& p : stroke) {
                    p.setPressure(p.getPressure() * pressureScale);
                    // One point with nonzero tilt or orientation in any sample marks the writer as
                    // having tilt.
                    tilt = tilt || p.getTilt() != 0 || p.getOrientation() != 0;
                }
            PreparedSample zeroed{withoutTilt(recorded), nullptr, BaselineSequence()};
            zeroed.features = probeFeatures(zeroed.signature);
            PreparedSample asRecorded{recorded, nullptr, BaselineSequence()};
            asRecorded.features = probeFeatures(asRecorded.signature);
            if (asRecorded.features) {
                // x, y and pressure do not depend on tilt.
                asRecorded.baseline = baselineSequence(recorded);
                // Both modes get the baseline only when the recorded sample has features.
                zeroed.baseline = asRecorded.baseline;
            }
            m_samples[static_cast<int>(TiltMode::Recorded)][w][entry.first] = std::move(asRecorded);
            m_samples[static_cast<int>(TiltMode::Zeroed)][w][entry.first] = std::move(zeroed);
        }
        m_tilt[w] = tilt;
    }
}

const PreparedSample* PreparedCorpus::sample(int writer, int number, TiltMode mode) const
{
    const auto& byWriter = m_samples[static_cast<int>(mode)];
    const auto w = byWriter.find(writer);
    if (w == byWriter.end())
        return nullptr;
    const auto s = w->second.find(number);
    // Null for an unknown writer or sample number.
    return s == w->second.end() ? nullptr : &s->second;
}

bool PreparedCorpus::hasTilt(int writer) const
{
    const auto found = m_tilt.find(writer);
    // An unknown writer counts as having no tilt.
    return found != m_tilt.end() && found->second;
}

} // namespace SigTrain
} // namespace Vek
