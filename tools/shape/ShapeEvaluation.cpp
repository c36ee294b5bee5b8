/*
 * Scores recognition against labelled drawings. bestAnswer picks the figure that covers the most
 * ink points and names that figure's first candidate. add counts the answer as right when it
 * matches any name in the label, and keeps totals per label and per answer. print then writes an
 * accuracy table and a confusion table of labels against answers.
 */
#include "shape/ShapeEvaluation.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Tools {

using namespace Recognition;

// The figure covering the most ink points wins, and the strict > keeps the earlier one on a tie:
// figures of 50 and 80 points give the second. Figures without candidates are skipped, and "none"
// comes back when no figure has any.
std::string bestAnswer(const InkDrawing& drawing, const RecognitionResultVector& results)
{
    const RecognitionResult* best = nullptr;
    size_t bestPoints = 0;
    for (const RecognitionResult& r : results) {
        if (r.getShapeInfos().empty())
            continue;
        size_t points = 0;
        // Stroke indexes at or beyond the drawing's stroke count add nothing.
        for (size_t i : r.getIndexesOfGestures())
            if (i < drawing.strokes.size())
                points += drawing.strokes[i].size();
        if (!best || points > bestPoints) {
            best = &r;
            bestPoints = points;
        }
    }
    return best ? ShapeInfo::nameByType(best->getShapeInfos().front().getShapeType()) : std::string("none");
}

void ShapeEvaluation::add(const std::string& label, const std::string& answer)
{
    const std::vector<std::string> names = splitLabel(label);
    // A label can name several acceptable shapes, and a match with any of them counts as correct;
    // statistics are still kept under the full label.
    const bool right = std::find(names.begin(), names.end(), answer) != names.end();
    LabelStats& stats = m_labels[label];
    ++stats.drawings;
    ++stats.answers[answer];
    ++m_total;
    if (right) {
        ++stats.correct;
        ++m_correct;
    }
}

namespace {

// Long labels (every triangle kind) would push the numbers off the screen.
const size_t LABEL_WIDTH = 36;

// A label over 36 characters keeps its first 33 and ends in "...", so it is exactly 36 wide.
std::string shortLabel(const std::string& label)
{
    return label.size() <= LABEL_WIDTH ? label : label.substr(0, LABEL_WIDTH - 3) + "...";
}

} // namespace

void ShapeEvaluation::print(std::ostream& out) const
{
    // The column width fits the longest shortened label, and is never narrower than "overall".
    size_t labelWidth = std::string("overall").size();
    std::set<std::string> answers;
    for (const auto& entry : m_labels) {
        labelWidth = std::max(labelWidth, shortLabel(entry.first).size());
        for (const auto& a : entry.second.answers)
            answers.insert(a.first);
    }
    const int w = static_cast<int>(labelWidth);
    char line[512];
    std::snprintf(line, sizeof(line), "%-*s %8s %8s %9s\n", w, "label", "drawings", "correct", "accuracy");
    out << line;
    auto row = [&](const std::string& name, size_t drawings, size_t correct) {
        // With 0 drawings the row shows 0.0% instead of dividing by zero.
        const double pct = drawings ? 100.0 * static_cast<double>(correct) / static_cast<double>(drawings) : 0.0;
        std::snprintf(line, sizeof(line), "%-*s %8zu %8zu %8.1f%%\n", w, name.c_str(), drawings, correct, pct);
        out << line;
    };
    for (const auto& entry : m_labels)
        row(shortLabel(entry.first), entry.second.drawings, entry.second.correct);
    row("overall", m_total, m_correct);

    if (m_labels.empty())
        return;
    out << "\nconfusion (rows: label, columns: best candidate)\n";
    std::snprintf(line, sizeof(line), "%-*s", w, "");
    out << line;
    // The columns are every answer seen under any label, in the set's sorted order.
    for (const std::string& a : answers)
        out << " " << a;
    out << "\n";
    for (const auto& entry : m_labels) {
        std::snprintf(line, sizeof(line), "%-*s", w, shortLabel(entry.first).c_str());
        out << line;
        for (const std::string& a : answers) {
            const auto it = entry.second.answers.find(a);
            const std::string cell = it == entry.second.answers.end() ? "." : std::to_string(it->second);
            // Each cell is right-aligned to the width of its answer's name, and "." marks a label
            // and answer pair never counted.
            std::snprintf(line, sizeof(line), " %*s", static_cast<int>(a.size()), cell.c_str());
            out << line;
        }
        out << "\n";
    }
}

} // namespace Tools
} // namespace Vek
