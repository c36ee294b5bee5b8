#ifndef VEK_RECOGNITION_ANALYSIS_ANALYZERFACTORY_H
#define VEK_RECOGNITION_ANALYSIS_ANALYZERFACTORY_H

#include <functional>
#include <memory>

#include "geometry/RecognitionContext.h"

namespace Vek {
namespace Recognition {

class RootAnalyzer;
class RootCompositeAnalyzer;

// How the batches of one pipeline make their analyzers. Empty members mean the
// product's own (RootAnalyzer and RootCompositeAnalyzer as constructed from the
// context); the library's tests put their own analyzers in through them. Internal:
// not part of the public recognizer.
struct AnalyzerFactory {
    typedef std::function<std::shared_ptr<RootAnalyzer>(const RecognitionContext&)> RootMaker;
    typedef std::function<std::shared_ptr<RootCompositeAnalyzer>(const RecognitionContext&)> CompositeMaker;

    RootMaker makeRootAnalyzer;
    CompositeMaker makeCompositeAnalyzer;

    std::shared_ptr<RootAnalyzer> rootAnalyzer(const RecognitionContext& context) const;
    std::shared_ptr<RootCompositeAnalyzer> compositeAnalyzer(const RecognitionContext& context) const;
};

} // namespace Recognition
} // namespace Vek

#endif
