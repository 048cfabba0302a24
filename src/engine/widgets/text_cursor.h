// The blinking caret and the selection of a text field, drawn over the label on its node.
#pragma once

#include <cstddef>

#include "engine/render/drawable.h"

namespace engine {

class TextCursor : public Drawable {
public:
    // Byte offsets in the label's text. The caret stays lit while it is moving.
    void Place(std::size_t caret, std::size_t markedBegin, std::size_t markedEnd);

    void Draw(DrawList& list) override;

private:
    std::size_t _caret = 0;
    std::size_t _markedBegin = 0;
    std::size_t _markedEnd = 0;
    double _movedAt = 0;  // real time
};

}  // namespace engine
