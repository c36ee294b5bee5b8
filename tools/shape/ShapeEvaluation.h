#ifndef VEK_TOOLS_SHAPEEVALUATION_H
#define VEK_TOOLS_SHAPEEVALUATION_H

#include <map>
#include <ostream>
#include <string>

#include "geometry/RecognitionResult.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// The answer for a whole drawing: the best candidate of its figure with the most
// points (the first such figure on a tie); "none" when nothing was recognized.
std::string bestAnswer(const InkDrawing& drawing, const Recognition::RecognitionResultVector& results);

// Accuracy per label and overall, and the confusion of labels with best answers.
class ShapeEvaluation {
public:
    // A drawing labelled "Circle|Ellipse" is right when the answer is one of the names.
    void add(const std::string& label, const std::string& answer);

    size_t drawings() const { return m_total; }
    size_t correct() const { return m_correct; }
    double accuracy() const { return m_total ? static_cast<double>(m_correct) / m_total : 0.0; }

    void print(std::ostream& out) const;

private:
    struct LabelStats {
        size_t drawings = 0;
        size_t correct = 0;
        std::map<std::string, size_t> answers;
    };
    std::map<std::string, LabelStats> m_labels;
    size_t m_total = 0;
    size_t m_correct = 0;
};

} // namespace Tools
} // namespace Vek

#endif
