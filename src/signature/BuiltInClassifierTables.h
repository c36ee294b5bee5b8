#ifndef VEK_SIGNATURE_BUILTINCLASSIFIERTABLES_H
#define VEK_SIGNATURE_BUILTINCLASSIFIERTABLES_H

#include <cstddef>
#include <memory>
#include <vector>

#include "signature/ClassifierTable.h"

namespace Vek {
namespace Signature {

// The library's classifier tables: per writer class one table for each template count of
// its own range and one shared by all other counts. A table not trained yet is empty,
// which scores 0 and so never accepts.
class BuiltInClassifierTables : public ClassifierTableSource {
public:
    static const BuiltInClassifierTables& instance();
    static std::shared_ptr<const ClassifierTableSource> shared();

    // Empty for a writer class without tables.
    ClassifierTable select(UInt32 writerClass, size_t templateCount) const override;
    // The number of entries the selected table has once trained (0 without tables).
    size_t trainedEntryCount(UInt32 writerClass, size_t templateCount) const;

private:
    BuiltInClassifierTables();

    struct Slot {
        size_t trainedEntryCount;
        ClassifierTable entries;
    };
    struct WriterClassTables {
        size_t firstCount;        // the own tables cover firstCount ... firstCount + own.size() - 1
        std::vector<Slot> own;
        Slot others;
    };
    const Slot* slot(UInt32 writerClass, size_t templateCount) const;

    std::vector<WriterClassTables> m_classes;
};

} // namespace Signature
} // namespace Vek

#endif
