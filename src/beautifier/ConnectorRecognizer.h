#ifndef VEK_BEAUTIFIER_CONNECTORRECOGNIZER_H
#define VEK_BEAUTIFIER_CONNECTORRECOGNIZER_H

#include "geometry/ConnectorInfo.h"
#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// Finds the connectors among strokes: straight, elbow or curved lines with plain ends or
// arrow heads, each with the strokes it was drawn with. Holds nothing; every call works
// on copies of its input.
class ConnectorRecognizer {
public:
    // Trims every stroke's closing loop, then runs the core. Densities that are NaN,
    // infinite, negative or fuzzy-zero count as 160 points per inch.
    ConnectorRecognitionResultVector recognize(const VectorPointFVectors& strokes, float ppi) const;

    // The core, on strokes already trimmed. The connectors found (straight and elbow;
    // curved connectors and closed heads are refused), then one entry of connector type 0
    // per stroke no connector used, in stroke order. Empty for no strokes.
    static ConnectorRecognitionResultVector recognizePrepared(const VectorPointFVectors& strokes, float ppi);
};

namespace Connectors {

// The core up to the filter: the connectors found, shortest first, with heads drawn as
// their own strokes joined to them; curved connectors and closed heads included, no
// entries for unused strokes.
ConnectorRecognitionResultVector findConnectors(const VectorPointFVectors& strokes, float ppi);

// The core's last steps: drops connectors of type 0, curved ones and those with a closed
// head, then appends a type-0 entry for every stroke (of strokeCount) no connector uses.
ConnectorRecognitionResultVector filterConnectors(const ConnectorRecognitionResultVector& found, size_t strokeCount);

} // namespace Connectors

} // namespace Recognition
} // namespace Vek

#endif
