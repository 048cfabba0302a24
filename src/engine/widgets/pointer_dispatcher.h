// Follows each finger over the screens and tells the listeners of pointer.h what it does. The input phase feeds it.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/pointer.h"

namespace engine {

class PointerDispatcher {
public:
    static constexpr float kDragThreshold = 14;  // canvas units

    static PointerDispatcher& Instance();

    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    // The finger was taken away (the game was minimised, say): everything ends, and nothing is clicked.
    void Cancel(int finger);
    void Scroll(Vec2 position, float notches);

private:
    struct Finger {
        PointerEvent event;
        Ref<Node> hit;  // when it came down
        Ref<Node> pressed;
        Ref<Node> dragged;
        std::vector<Ref<Node>> hovered;  // the node under it and that node's ancestors
        bool wandered = false;           // went past the threshold
    };

    static void Hover(Finger& finger, Node* hit);
    static void BeginDrag(Finger& finger);
    void Lift(int id, bool mayClick);

    std::map<int, Finger> _fingers;
};

}  // namespace engine
