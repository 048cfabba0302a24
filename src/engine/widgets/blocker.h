// An unseen rectangle that takes touches, and so keeps them from whatever is behind it.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Blocker : public Drawable {
public:
    static void EnsureOn(Node& node);

    void Draw(DrawList&) override {}
};

}  // namespace engine
