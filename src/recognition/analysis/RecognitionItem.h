#ifndef VEK_RECOGNITION_ANALYSIS_RECOGNITIONITEM_H
#define VEK_RECOGNITION_ANALYSIS_RECOGNITIONITEM_H

#include <memory>

#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {

// What an analyzer answers: its candidates for one figure.
class RecognitionItem {
public:
    RecognitionItem() = default;
    explicit RecognitionItem(const ShapeInfoVector& infos) : shapeInfos(infos) {}

    // Appends a copy; Unknown candidates carry no recognition and are skipped.
    void add(const ShapeInfo& info);
    // Highest relevance first.
    void sortByRelevance();
    void append(const RecognitionItem& other);

    ShapeInfoVector shapeInfos;
};

typedef std::shared_ptr<RecognitionItem> RecognitionItemPtr;

} // namespace Recognition
} // namespace Vek

#endif
