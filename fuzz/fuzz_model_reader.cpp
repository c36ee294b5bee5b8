// The stored user model read from any text; a model that reads as valid must then verify
// a signature and write itself again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "signature/UserModel.h"
#include "signature/UserModelStringReader.h"
#include "signature/UserModelStringWriter.h"
#include "signature/Verifier.h"

namespace {

// A looping stroke of 150 points, 10 ms apart.
Vek::Signature::Signature probe()
{
    Vek::Signature::Stroke stroke;
    for (int i = 0; i < 150; ++i) {
        const double u = i / 149.0;
        stroke.emplace_back(float(200 * u + 30 * std::sin(9 * u)), float(40 * std::sin(25 * u)), 1000 + 10.0 * i,
                            float(0.5 + 0.2 * std::sin(5 * u)));
    }
    return Vek::Signature::Signature{stroke};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vek::Signature::UserModelStringReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const Vek::Signature::UserModel model = Vek::Signature::UserModel::readModel(reader);
    if (!model.isValid())
        return 0;
    static const Vek::Signature::Signature signature = probe();
    Vek::Signature::Verifier verifier(model);
    verifier.isAuthentic(signature);
    Vek::Signature::UserModelStringWriter writer;
    verifier.getModel().writeModel(writer);
    return 0;
}
