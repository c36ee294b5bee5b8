#include "beautifier/SceneObjectImplVisitor.h"

namespace Vek {
namespace Beautifier {

SceneObjectImplVisitor::~SceneObjectImplVisitor() = default;

} // namespace Beautifier
} // namespace Vek
