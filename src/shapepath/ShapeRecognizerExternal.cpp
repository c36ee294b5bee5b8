/*
 * Fronts the scene-beautified recognizer through the private recognizer interface and wraps each
 * call in trace output. The constructor logs the version line. recognize traces the input, runs
 * the private recognizer, and then asks the same recognizer for each returned path's strokes, so
 * that the output trace pairs every path with its strokes.
 */
#include "shapepath/ShapeRecognizerExternal.h"

#include "shapepath/ShapePathLog.h"
#include "shapepath/ShapePathSceneBeautifiedRecognizer.h"
#include "shapepath/ShapePathTrace.h"

namespace Vek {
namespace Recognition {

const char* const ShapeRecognizerExternal::VERSION = "42191.37768";

ShapeRecognizerExternal::ShapeRecognizerExternal() : m_private(new ShapePathSceneBeautifiedRecognizer())
{
    shapePathLog("aaaaa Nibra Shape Recognizer Version %s", VERSION);
}

ShapeRecognizerExternal::~ShapeRecognizerExternal() = default;

void ShapeRecognizerExternal::setPPI(float ppi)
{
    if (!m_private)
        return;
    // Logs the old density next to the new one before replacing it.
    shapePathLog("aaaaa change PPI from %.6f to %.6f", m_private->getPPI(), ppi);
    m_private->setPPI(ppi);
}

float ShapeRecognizerExternal::getPPI() const { return m_private ? m_private->getPPI() : 0.0f; }

ShapePathVector ShapeRecognizerExternal::recognize(const VectorPointFVectors& strokes)
{
    if (!m_private)
        return ShapePathVector();
    traceInput(m_private->getPPI(), strokes);
    const ShapePathVector paths = m_private->recognize(strokes);
    // Builds one stroke list per path in the same order as the paths, because traceOutput matches
    // them by index.
    std::vector<SizeTVector> strokesOfPaths;
    for (const ShapePath& p : paths)
        strokesOfPaths.push_back(m_private->getIndexesOfStrokesForShapePath(p));
    traceOutput(paths, strokesOfPaths);
    return paths;
}

SizeTVector ShapeRecognizerExternal::getIndexesOfStrokesForShapePath(const ShapePath& path) const
{
    return m_private ? m_private->getIndexesOfStrokesForShapePath(path) : SizeTVector();
}

} // namespace Recognition
} // namespace Vek
