/*
 * Three presets for acceptLine, each giving its values in the field order of LineFitSettings.
 * Compared with standard, tolerant allows larger deviations and uses a lower outlier ratio, while
 * strict allows smaller deviations.
 */
#include "recognition/algorithms/LineFitSettings.h"

namespace Vek {
namespace RecognitionAlgorithms {

LineFitSettings LineFitSettings::standard()
{
    return {4.5f, 0.08f, 0.03f, 5.0f, 0.05f, -0.9063078f, 0.43633232f, 3.0f, 0.9935719f};
}

LineFitSettings LineFitSettings::strict()
{
    return {4.5f, 0.05f, 0.02f, 5.0f, 0.05f, -0.9659258f, 0.2617994f, 3.0f, 0.9945219f};
}

LineFitSettings LineFitSettings::tolerant()
{
    return {3.0f, 0.12f, 0.035f, 6.5f, 0.06f, -0.9063078f, 0.47123888f, 4.0f, 0.9935719f};
}

} // namespace RecognitionAlgorithms
} // namespace Vek
