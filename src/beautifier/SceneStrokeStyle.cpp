/*
 * Keeps a stroke style's width, colour and pen in a heap record that each style owns alone, so
 * copies never share values.
 */
#include "beautifier/SceneStrokeStyle.h"

#include <cstdint>

namespace Vek {
namespace Beautifier {

struct SceneStrokeStyleData {
    std::int32_t width = 0;
    std::int32_t color = 0;
    std::int32_t pen = 0;
};

SceneStrokeStyle::SceneStrokeStyle() : m_data(new SceneStrokeStyleData) {}

// Allocates a new record holding the other style's values, so setters on either copy leave the
// other unchanged.
SceneStrokeStyle::SceneStrokeStyle(const SceneStrokeStyle& other) : m_data(new SceneStrokeStyleData(*other.m_data)) {}

SceneStrokeStyle& SceneStrokeStyle::operator=(const SceneStrokeStyle& other)
{
    *m_data = *other.m_data;
    return *this;
}

SceneStrokeStyle::~SceneStrokeStyle() = default;

int SceneStrokeStyle::getWidth() const { return m_data->width; }
void SceneStrokeStyle::setWidth(int width) { m_data->width = width; }
int SceneStrokeStyle::getColor() const { return m_data->color; }
void SceneStrokeStyle::setColor(int color) { m_data->color = color; }
int SceneStrokeStyle::getPen() const { return m_data->pen; }
void SceneStrokeStyle::setPen(int pen) { m_data->pen = pen; }

} // namespace Beautifier
} // namespace Vek
