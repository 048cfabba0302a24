// The small vocabulary that all engine and game code shares.
#pragma once

#include "base/event.h"
#include "base/math.h"
#include "base/ref.h"

namespace engine {

using base::Action;
using base::Color;
using base::Event;
using base::Owner;
using base::Rect;
using base::Ref;
using base::Vec2;

class Component;
class Node;

}  // namespace engine

namespace game {

using base::Action;
using base::Color;
using base::Event;
using base::Owner;
using base::Ref;
using base::Vec2;
using engine::Node;

}  // namespace game
