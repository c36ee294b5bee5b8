#ifndef VEK_SIGTRAIN_TABLESOURCE_H
#define VEK_SIGTRAIN_TABLESOURCE_H

#include <string>
#include <vector>

#include "Training.h"

namespace Vek {
namespace SigTrain {

// The C++ source of the library's trained tables (the given table is left out: the
// library keeps its own copy). `howMade` lines go into the file's opening comment.
std::string tableSource(const std::vector<TrainedTable>& tables, const std::vector<std::string>& howMade);

} // namespace SigTrain
} // namespace Vek

#endif
