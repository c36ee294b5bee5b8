/*
 * Fans a batch out to several alternative chains and adopts a branch's rewritten copy only when it
 * has fewer entries.
 */
#include "recognition/analysis/ProcessorAllBranches.h"

#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

ProcessorAllBranches::ProcessorAllBranches(const std::vector<ShapePartsProcessorPtr>& branches) : m_branches(branches) {}

void ProcessorAllBranches::process(ShapePartsBatch& batch, const RecognitionContext& context)
{
    for (const ShapePartsProcessorPtr& branch : m_branches) {
        // Each copy is taken from the current batch, so after an adoption the later branches start
        // from the adopted version.
        ShapePartsBatch copy(batch);
        run(branch, copy, context);
        // A branch that does not reduce the entry count has its copy discarded.
        if (copy.entries.size() < batch.entries.size())
            batch = copy;
    }
}

std::string ProcessorAllBranches::getDescription() const
{
    std::string text = "ProcessorAllBranches (";
    for (size_t i = 0; i < m_branches.size(); ++i) {
        if (i)
            text += ", ";
        // A null branch shows as an empty name; run skips it.
        text += m_branches[i] ? m_branches[i]->getDescription() : std::string();
    }
    return text + ")";
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
