// Enrolment and verification of signatures made from the input: a trainer takes up to
// four samples, trains, and a verifier judges one more. The first byte turns the
// simplicity check on or off (its lowest bit); then each point takes a control byte
// (0 starts a new stroke, 1 a new signature, 2 any floats for every channel, else small
// steps of position and time).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "signature/Trainer.h"
#include "signature/Verifier.h"

namespace S = Vek::Signature;

// Room for five signatures of ordinary size; more only repeats the same work.
const size_t MAX_FUZZ_POINTS = 5000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vek::Fuzz::ByteReader in(data, size);
    const bool simplicityChecking = (in.byte() & 1) != 0;
    std::vector<S::Signature> signatures(1, S::Signature(1));
    float x = 0, y = 0;
    double t = 0;
    for (size_t n = 0; !in.empty() && n < MAX_FUZZ_POINTS; ++n) {
        const uint8_t control = in.byte();
        if (control == 0) {
            signatures.back().emplace_back();
            continue;
        }
        if (control == 1) {
            signatures.emplace_back(1);
            continue;
        }
        Vek::TouchPoint p;
        if (control == 2) {
            p = Vek::TouchPoint(in.anyFloat(), in.anyFloat(), double(in.anyFloat()), in.anyFloat());
            p.setTilt(in.anyFloat());
            p.setOrientation(in.anyFloat());
        } else {
            x += float(in.int16()) / 64;
            y += float(in.int16()) / 64;
            t += in.byte() / 4.0;
            p = Vek::TouchPoint(x, y, t, float(in.byte()) / 255);
        }
        signatures.back().back().push_back(p);
    }
    S::Trainer trainer;
    trainer.setSimplicityChecking(simplicityChecking);
    for (size_t i = 0; i + 1 < signatures.size() && i < 4; ++i)
        trainer.addSignature(signatures[i]);
    S::Verifier verifier(trainer.trainModel());
    verifier.isAuthentic(signatures.back());
    return 0;
}
