// The rattling chains that are drawn from the head of a linking chain to each unit on it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Line;
}

namespace game {

class LinkingChainChild;

class LinkingChainVFX : public engine::Component {
public:
    using Children = std::vector<Ref<LinkingChainChild>>;

    void SetHead(Node* body) { _head = body; }
    void UpdateChildren(const Children& children);  // the lines follow a frame later
    int LineCount() const { return static_cast<int>(_links.size()); }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Link {
        Ref<LinkingChainChild> child;
        Ref<engine::Line> line;
    };

    void HandleAddChild(const Children& children);
    void HandleRemoveChild(const Children& children);
    template <class Test>
    void DropLinksIf(Test isOver);
    void Rattle();

    Ref<Node> _head;
    std::vector<Link> _links;
    float _countUpdate = 0;  // game seconds since the last rattle
};

}  // namespace game
