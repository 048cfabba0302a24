// A picture of the screen that no frame stalls for. At 1920x1080 a software renderer takes 35 to 40 ms to draw the
// screen into a picture of its own and read it back, and writing it as a JPEG 10 ms more: here the drawing, the
// reading and the writing are spread over frames and a thread, each step a few milliseconds of its frame.
#pragma once

#include <filesystem>

#include "engine/assets/bitmap.h"
#include "engine/time/routine.h"

namespace engine {

// The screen as a frame shows it once it is laid out, at Screen::PixelSize. Its target is made at the end of this
// frame, and it is drawn at the end of the next, or later while drawings that it shows are still on their way (a
// second at most); the graphics card is then given frames to draw it, and it is read back a band of rows a frame.
// Throws when it cannot be taken. The routine that waits for it may be dropped at any point. Where frames must repeat
// (repeatable_frames.h) it takes the frames that it takes without a display.
Task<Bitmap> CaptureScreenInParts();

// Writes the picture as a JPEG, the file whole by the time the task ends, or else it throws: on a thread of its own
// while frames follow each other on a display, otherwise here and now, so that runs stay the same. A routine dropped
// while the thread writes waits for it, and the file may then be left behind.
Task<void> SaveJpegAside(Bitmap picture, std::filesystem::path file);

}  // namespace engine
