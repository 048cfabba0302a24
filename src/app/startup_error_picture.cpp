/*
 * Paints the start-up error dialog into a block of RGBA pixels in memory, with no window or
 * graphics device. DrawStartupError shapes the two texts, measures them to fix the picture's
 * height and the button's width, and then paints from back to front: frame, panel, message,
 * button, label. Canvas blends each shape over what is there, so the order of the calls decides
 * what shows. A missing glyph or an exception gives no picture, and the caller must do without
 * one.
 */
#include "app/startup_error_picture.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "engine/text/fonts.h"
#include "engine/text/shaped_text.h"

namespace game {
namespace {

using base::Color;

constexpr Color kPlum = Color::Rgb(0x2b1d2e);
constexpr Color kWhite = Color::Rgb(0xffffff);
constexpr Color kFrame = Color::Rgb(0x2fa39a);
constexpr Color kPanelTop = Color::Rgb(0xfffaf0);
constexpr Color kPanelFoot = Color::Rgb(0xf6e2b4);
constexpr Color kGoTop = Color::Rgb(0x9be04a);
constexpr Color kGoFoot = Color::Rgb(0x46a82c);

constexpr int kWidth = 880;
constexpr int kFrameWidth = 8;
constexpr int kPadding = 48;
constexpr float kTextSize = 24;
constexpr float kLabelSize = 30;
constexpr int kButtonHeight = 72;
constexpr int kButtonLeast = 200;
constexpr int kGap = 36;
constexpr float kCorner = 18;
constexpr float kLabelOutline = 2.5f;

// Holds the picture row by row from the top, four bytes to a pixel. Coordinates are pixels from
// the top left corner, with y growing downwards.
class Canvas {
public:
    Canvas(int width, int height) : _picture{.width = width, .height = height} {
        // Starts as opaque white. Blend leaves the fourth byte alone, so the picture stays opaque
        // throughout. The cast comes first so that the product is worked out in size_t and not in
        // int.
        _picture.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    }

    // A box with rounded corners, its colour running from top to foot.
    void Box(float left, float top, float width, float height, float corner, Color topColor, Color footColor) {
        for (int y = static_cast<int>(top); y < static_cast<int>(std::ceil(top + height)); ++y) {
            const Color color = base::Lerp(topColor, footColor, (static_cast<float>(y) - top) / height);
            for (int x = static_cast<int>(left); x < static_cast<int>(std::ceil(left + width)); ++x) {
                // How far the pixel's centre is inside the rounded outline, for soft edges.
                const float dx = std::max({left + corner - (static_cast<float>(x) + 0.5f),
                                           static_cast<float>(x) + 0.5f - (left + width - corner), 0.0f});
                const float dy = std::max({top + corner - (static_cast<float>(y) + 0.5f),
                                           static_cast<float>(y) + 0.5f - (top + height - corner), 0.0f});
                const bool isInCorner = dx > 0 || dy > 0;
                // With a corner of 18 in a box at 0, 0, the pixel 5, 5 has dx and dy of 12.5 and
                // lies 17.7 from the corner's centre, so it gets about 0.8 of the colour; the
                // pixel 0, 0 lies 24.7 away and gets none. Beside a straight edge only one of the
                // two is above 0, and the outermost pixel still gets 18.5 - 17.5 = 1.
                Blend(x, y, color, isInCorner ? std::clamp(corner + 0.5f - std::hypot(dx, dy), 0.0f, 1.0f) : 1);
            }
        }
    }

    // A text laid out in the box whose top left corner is given, drawn as the game draws its labels.
    void Text(const engine::TextLayout& layout, float left, float top, float boxHeight, Color color, float outline) {
        const int pixelsPerEm = base::RoundHalfAway(layout.size);
        const float bottom = top + boxHeight;
        for (const engine::PlacedGlyph& placed : layout.glyphs) {
            const engine::ShapedGlyph& shape = placed.glyph.shape;
            if (shape.id.index == 0) continue;  // a line break: the words lack no glyph
            const engine::GlyphBitmap ink = engine::Fonts::Instance().Rasterize(shape.id, pixelsPerEm, outline);
            const int x0 = base::RoundHalfAway(left + placed.pen.x + shape.offsetX * layout.size + ink.left);
            // The layout measures y upwards from the foot of the box, and the picture downwards,
            // hence the subtractions. In a box from 100 to 172, a pen at 20 stands on row 152, and
            // the ink's top is counted up from there.
            const int y0 = base::RoundHalfAway(bottom - placed.pen.y - shape.offsetY * layout.size - ink.top);
            for (int row = 0; row < ink.height; ++row) {
                for (int column = 0; column < ink.width; ++column) {
                    const std::uint8_t coverage = ink.coverage[static_cast<size_t>(row) * ink.width + column];
                    if (coverage > 0) Blend(x0 + column, y0 + row, color, coverage / 255.0f);
                }
            }
        }
    }

    // Gives a reference, so that the caller can add the button's place and then move the pixels
    // out without copying them.
    platform::DialogPicture& Picture() { return _picture; }

private:
    void Blend(int x, int y, Color color, float alpha) {
        // Clips to the picture: ink or a box that reaches past an edge is cut off there and does
        // not write outside the buffer.
        if (x < 0 || y < 0 || x >= _picture.width || y >= _picture.height || alpha <= 0) return;
        std::uint8_t* pixel = &_picture.rgba[(static_cast<size_t>(y) * _picture.width + x) * 4];
        // Mixes red, green and blue in byte order. Black at half strength over white gives 127.5,
        // which rounds to 128.
        for (const float channel : {color.r, color.g, color.b}) {
            *pixel = static_cast<std::uint8_t>(std::lround(*pixel * (1 - alpha) + channel * 255 * alpha));
            ++pixel;
        }
    }

    platform::DialogPicture _picture;
};

}  // namespace

std::optional<platform::DialogPicture> DrawStartupError(const StartupErrorWords& words) {
    try {
        const engine::ShapedText text(engine::ParsedText{words.text, {}});
        const engine::ShapedText label(engine::ParsedText{words.button, {}});
        // A text with gaps would be worse than none, so one missing glyph in either text gives up
        // the whole picture.
        if (text.LacksGlyphs() || label.LacksGlyphs()) return std::nullopt;

        const engine::TextStyle textStyle{.size = kTextSize, .shrink = false, .align = engine::Alignment::TopLeft};
        const engine::TextStyle labelStyle{.size = kLabelSize, .shrink = false, .wrap = false};
        const float textWidth = kWidth - 2 * kPadding;
        // Measured at the width it is later placed in, 880 - 2 * 48 = 784, so the lines break
        // alike both times. Rounding up keeps the places below it on whole pixels.
        const float textHeight = std::ceil(text.Measure(textStyle, textWidth).y);
        // A label 40 wide would need 136 and gets the least width, 200; one 150 wide gets 246.
        const float buttonWidth = std::max<float>(kButtonLeast, std::ceil(label.Measure(labelStyle).x) + 2 * kPadding);
        // A message 100 high gives 48 + 100 + 36 + 72 + 48 = 304.
        const int height = static_cast<int>(kPadding + textHeight + kGap + kButtonHeight + kPadding);

        Canvas canvas(kWidth, height);
        // The frame fills the whole picture with square corners, and the panel then covers all but
        // a rim 8 pixels wide.
        canvas.Box(0, 0, kWidth, static_cast<float>(height), 0, kFrame, kFrame);
        canvas.Box(kFrameWidth, kFrameWidth, kWidth - 2 * kFrameWidth, static_cast<float>(height - 2 * kFrameWidth),
                   kCorner, kPanelTop, kPanelFoot);
        canvas.Text(text.Place(textStyle, {textWidth, textHeight}), kPadding, kPadding, textHeight, kPlum, 0);

        const float buttonLeft = std::round((kWidth - buttonWidth) / 2);
        const float buttonTop = kPadding + textHeight + kGap;
        canvas.Box(buttonLeft, buttonTop, buttonWidth, kButtonHeight, kCorner, kPlum, kPlum);
        // Set in by 3 pixels on each side, which leaves the plum box showing as an outline. The
        // corner shrinks by 3 as well, so both curves share a centre.
        canvas.Box(buttonLeft + 3, buttonTop + 3, buttonWidth - 6, kButtonHeight - 6, kCorner - 3, kGoTop, kGoFoot);
        const engine::TextLayout placed = label.Place(labelStyle, {buttonWidth, kButtonHeight});
        // The same layout is drawn twice, the widened plum letters first, so that the white ones
        // lie on top and keep a dark edge.
        canvas.Text(placed, buttonLeft, buttonTop, kButtonHeight, kPlum, kLabelOutline);
        canvas.Text(placed, buttonLeft, buttonTop, kButtonHeight, kWhite, 0);

        platform::DialogPicture& picture = canvas.Picture();
        // The dialog is told where the button was painted. These values are whole already, so the
        // casts lose nothing.
        picture.buttonLeft = static_cast<int>(buttonLeft);
        picture.buttonTop = static_cast<int>(buttonTop);
        picture.buttonWidth = static_cast<int>(buttonWidth);
        picture.buttonHeight = kButtonHeight;
        return std::move(picture);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game
