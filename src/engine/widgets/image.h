// A picture in its node's rectangle on a screen: an icon, a panel, the filled part of a bar.
#pragma once

#include "engine/assets/picture.h"
#include "engine/render/drawable.h"

namespace engine {

// Auto stretches a picture that has slice borders and contains any other. Cover crops it to fill the rectangle.
NAMED_ENUM(ImageFit, Auto, Stretch, Contain, Cover);
// The two sweeps start at twelve o'clock, and take no notice of slice borders.
NAMED_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

class Image : public Drawable {
public:
    FIELDS_WITH_BASE(Drawable, picture, solid, fit, borderScale, fill, fillAmount, blocks);

    Picture picture;
    bool solid = false;  // with no picture: a rectangle of its colour
    ImageFit fit = ImageFit::Auto;
    float borderScale = 1;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool blocks = true;  // it takes touches

    bool IsBlank() const { return !picture && !solid; }
    void SetNativeSize();

    void Draw(DrawList& list) override;

private:
    bool IsSliced() const;
    Rect FilledShare() const;
    void DrawSweep(DrawList& list, const Rect& rect, const Rect& part) const;
};

}  // namespace engine
