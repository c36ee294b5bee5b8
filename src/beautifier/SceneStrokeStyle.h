#ifndef VEK_BEAUTIFIER_SCENESTROKESTYLE_H
#define VEK_BEAUTIFIER_SCENESTROKESTYLE_H

#include <memory>

namespace Vek {
namespace Beautifier {

struct SceneStrokeStyleData;

// The look of a stroke: pen width, colour and pen kind. The library stores and returns
// the three 32-bit values untouched and never reads them. Copies are independent.
class SceneStrokeStyle {
public:
    // Width, colour and pen 0.
    SceneStrokeStyle();
    SceneStrokeStyle(const SceneStrokeStyle& other);
    // Copies the three values into this style's own record.
    SceneStrokeStyle& operator=(const SceneStrokeStyle& other);
    ~SceneStrokeStyle();

    // Pen width in the host's unit; 0 by default.
    int getWidth() const;
    void setWidth(int width);
    // Colour in the host's encoding (for example ARGB); 0 by default.
    int getColor() const;
    void setColor(int color);
    // Pen kind in the host's numbering; 0 by default.
    int getPen() const;
    void setPen(int pen);

private:
    std::unique_ptr<SceneStrokeStyleData> m_data;
};

} // namespace Beautifier
} // namespace Vek

#endif
