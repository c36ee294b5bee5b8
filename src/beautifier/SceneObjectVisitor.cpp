#include "beautifier/SceneObjectVisitor.h"

namespace Vek {
namespace Beautifier {

SceneObjectVisitor::~SceneObjectVisitor() = default;

} // namespace Beautifier
} // namespace Vek
