#ifndef VEK_FUZZ_FUZZINPUT_H
#define VEK_FUZZ_FUZZINPUT_H

// What the fuzz targets share: reading numbers off the fuzzer's bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Vek {
namespace Fuzz {

// Takes values off the front of the input; past its end every value is 0.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_size == 0; }

    uint8_t byte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

    int16_t int16() { return static_cast<int16_t>(byte() | (byte() << 8)); }

    // Any bit pattern, NaN and infinities included.
    float anyFloat()
    {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= uint32_t(byte()) << (8 * i);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

} // namespace Fuzz
} // namespace Vek

#endif
