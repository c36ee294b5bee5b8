/*
 * Bridges ink drawings and the signature library. toSignature copies each stroke's points into
 * TouchPoints. trainerResultName turns Trainer answer codes into text for reports.
 */
#include "sign/InkSignature.h"

#include "ink/InkFile.h"
#include "signature/Trainer.h"

namespace Vek {
namespace Tools {

Signature::Signature toSignature(const InkDrawing& drawing)
{
    // Throws when the drawing lacks the pressure column.
    requireColumns(drawing, ColumnsPressure);
    // Tilt and orientation are set only when the drawing's column level reaches them; otherwise
    // each point keeps its constructor's values.
    const bool tilt = drawing.columns >= ColumnsTilt;
    const bool orientation = drawing.columns >= ColumnsOrientation;
    Signature::Signature signature;
    signature.reserve(drawing.strokes.size());
    for (const InkStroke& s : drawing.strokes) {
        Signature::Stroke stroke;
        stroke.reserve(s.size());
        for (const InkPoint& p : s) {
            // Coordinates and pressure are narrowed to float; the time stamp is passed unchanged.
            TouchPoint point(static_cast<float>(p.x), static_cast<float>(p.y), p.t, static_cast<float>(p.pressure));
            if (tilt)
                point.setTilt(static_cast<float>(p.tilt));
            if (orientation)
                point.setOrientation(static_cast<float>(p.orientation));
            stroke.push_back(point);
        }
        signature.push_back(stroke);
    }
    return signature;
}

std::string trainerResultName(int result)
{
    typedef Signature::Trainer T;
    switch (result) {
    case T::SignatureAccepted:
        return "SignatureAccepted";
    case T::TimeGoesBack:
        return "TimeGoesBack";
    case T::TooFewPoints:
        return "TooFewPoints";
    case T::EmptyStroke:
        return "EmptyStroke";
    case T::ModelFull:
        return "ModelFull";
    case T::InconsistentSignature:
        return "InconsistentSignature";
    case T::TooSimple:
        return "TooSimple";
    // Codes outside the known set print as their number, for example "result 42".
    default:
        return "result " + std::to_string(result);
    }
}

} // namespace Tools
} // namespace Vek
