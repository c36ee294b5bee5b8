/*
 * Builds the classifier tables for three writer classes. Each class has one slot per template
 * count from 3 upward, plus a shared slot for every other count. Each slot records the entry count
 * its trained table must have. Trained tables are copied only into slots whose count they match.
 * The built-in three-template table for class 1 is set last. select and trainedEntryCount both
 * resolve a slot the same way, returning an empty table or 0 for an unknown class.
 */
#include "signature/BuiltInClassifierTables.h"

#include "signature/TrainedClassifierTables.h"

namespace Vek {
namespace Signature {

namespace {

// Own slot i serves templateCount FIRST_COUNT + i.
const size_t FIRST_COUNT = 3;

// Writer class 1 with 3 templates.
const ClassifierTable CLASS_1_THREE_TEMPLATES = {
    {65, 1.3f, 0.829948f},   {40, 1.4f, 0.451226f},  {0, 4.55f, 0.311144f},     {198, 1.25f, 0.209567f},
    {263, 3.0f, 0.198543f},  {193, 1.15f, 0.148836f}, {0, 2.1f, 0.172964f},     {254, 9.50002f, 0.168888f},
    {262, 0.7f, 0.12926f},   {278, 8.45001f, 0.117186f}, {257, 0.7f, 0.112578f},
};

} // namespace

BuiltInClassifierTables::BuiltInClassifierTables()
{
    // Entries of each trained table: own template counts in order, then all other counts.
    const std::vector<std::vector<size_t>> own = {
        {33, 34, 32, 100, 87, 69, 100, 94, 97, 100, 100, 100, 100, 100, 100, 100, 100},
        {11, 15, 13, 18, 12, 21, 19, 30, 31, 40, 34, 35, 70},
        {14, 11, 20, 17, 14, 22, 18, 36, 35, 52, 43, 54, 87},
    };
    // Each class's shared slot and its expected entry count.
    const size_t others[] = {100, 95, 100};
    for (size_t c = 0; c < own.size(); ++c) {
        WriterClassTables tables;
        tables.firstCount = FIRST_COUNT;
        for (size_t size : own[c])
            tables.own.push_back(Slot{size, ClassifierTable()});
        tables.others = Slot{others[c], ClassifierTable()};
        m_classes.push_back(tables);
    }
    // The learnt tables fill every slot of their shape; the published one stays as it is.
    for (const TrainedClassifierTable& t : trainedClassifierTables()) {
        // Trained tables for a class beyond the three are ignored.
        if (t.writerClass >= m_classes.size())
            continue;
        WriterClassTables& tables = m_classes[t.writerClass];
        Slot* target = nullptr;
        if (t.shared)
            target = &tables.others;
        else if (t.templateCount >= tables.firstCount && t.templateCount - tables.firstCount < tables.own.size())
            target = &tables.own[t.templateCount - tables.firstCount];
        // A table whose size differs from the slot's expected count leaves that slot empty.
        if (target && target->trainedEntryCount == t.entries.size())
            target->entries = t.entries;
    }
    // This runs after the trained tables are loaded, so class 1's three-template slot always holds
    // the built-in table.
    m_classes[1].own[0].entries = CLASS_1_THREE_TEMPLATES;
}

const BuiltInClassifierTables& BuiltInClassifierTables::instance()
{
    // The function-local static is built once, on first use.
    static const BuiltInClassifierTables tables;
    return tables;
}

std::shared_ptr<const ClassifierTableSource> BuiltInClassifierTables::shared()
{
    // The instance lives as long as the library; the pointer never deletes it.
    return std::shared_ptr<const ClassifierTableSource>(&instance(), [](const ClassifierTableSource*) {});
}

const BuiltInClassifierTables::Slot* BuiltInClassifierTables::slot(UInt32 writerClass, size_t templateCount) const
{
    if (writerClass >= m_classes.size())
        return nullptr;
    const WriterClassTables& tables = m_classes[writerClass];
    // For example, class 0 with templateCount 5 maps to own[2]. Counts 2 or 20 fall through to the
    // shared slot.
    if (templateCount >= tables.firstCount && templateCount - tables.firstCount < tables.own.size())
        return &tables.own[templateCount - tables.firstCount];
    return &tables.others;
}

ClassifierTable BuiltInClassifierTables::select(UInt32 writerClass, size_t templateCount) const
{
    const Slot* s = slot(writerClass, templateCount);
    // An unknown class gives an empty table, and so does a slot that no table filled.
    return s ? s->entries : ClassifierTable();
}

size_t BuiltInClassifierTables::trainedEntryCount(UInt32 writerClass, size_t templateCount) const
{
    const Slot* s = slot(writerClass, templateCount);
    // An unknown class reports 0 expected entries.
    return s ? s->trainedEntryCount : 0;
}

} // namespace Signature
} // namespace Vek
