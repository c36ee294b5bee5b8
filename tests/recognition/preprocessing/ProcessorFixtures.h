#ifndef VEK_TESTS_PREPROCESSING_PROCESSORFIXTURES_H
#define VEK_TESTS_PREPROCESSING_PROCESSORFIXTURES_H

// What the tests of the parts processors share: an entry to process and its context.

#include <memory>

#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Testing {

// One parts entry with an idle root analyzer, at the given density.
struct EntryFixture {
    explicit EntryFixture(const ShapePartsInfo& parts, float ppi = 160)
        : context(ppi), entry(parts, std::make_shared<RootAnalyzer>(context, false))
    {
    }
    // Marks the entry as already recognized as `type`.
    void recognizeAs(ShapeType type)
    {
        entry.results->push_back(RecognitionResult(ShapeInfoVector(1, ShapeInfo(type, PointFVector(), 0.5f)), {0}));
    }
    RecognitionContext context;
    ShapePartsEntry entry;
};

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
