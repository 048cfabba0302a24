// The surface that the game is shown on. "Screen space" is in canvas units from the bottom left: the canvas is at
// least 1920x1080 and grows one way to take the window's shape. Only the host and the renderer deal in pixels.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine::Screen {

inline constexpr Vec2 kReferenceSize{1920, 1080};

Vec2 CanvasSize();
float PixelsPerUnit();  // of the canvas
Event<>& OnResized();

// The pixels that the game fills: the window's, less the bars beside a portrait view.
int Width();
int Height();
Rect Viewport();  // the same, placed in the window

// A portrait view has a canvas of 1080x1920, letterboxed.
bool IsPortrait();
void SetPortrait(bool portrait);
// The drawing that fills the window behind a portrait view, seen in the bars beside it; none leaves them dark.
void SetLetterbox(std::string_view picture);
const std::string& Letterbox();

// A virtual density: the one that gives the window the diagonal of the device it stands in for.
float Dpi();

// ---- For the host, at the start of each run and on every change ----
void SetPixelSize(int width, int height);  // 1920x1080 until then
Vec2 PixelSize();
void SetDiagonalInches(float inches);  // a phone's until then

// Window pixels run from the top left.
Vec2 WindowToCanvas(Vec2 pixel);
Vec2 CanvasToWindow(Vec2 point);
base::Transform CanvasToWindowTransform();

}  // namespace engine::Screen
