// Something on the map that the player taps. Once collected, a picture of it flies in an arc to its counter in the top
// bar, on real time, and only on arrival is it credited.
#pragma once

#include <string>

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Drawable;
}

namespace game {

class BrekDynamicAnimation;

class CollectableItem : public engine::Component {
public:
    NESTED_ENUM(Type, None, Pollen, EliteDrop);

    FIELDS(meshRenderer, _type, collectVFX, itemAnimation);

    virtual void CollectedItem(bool /*isClaimFromOther*/) {}
    // `onArrive` runs exactly once, also when the flight cannot start or is cut short. Then the item is switched off.
    void FlyToUiTargetAndThen(Node* uiTarget, Action onArrive);

    void Start() override;
    void OnDisable() override;

protected:
    virtual void OnStart() {}
    virtual engine::Picture ResolveFlightSprite(Node* uiTarget);
    virtual engine::Drawable* ResolveWorldRenderer() { return meshRenderer.Get(); }

    Ref<engine::Drawable> meshRenderer;
    Type _type = Type::None;
    std::string collectVFX;  // a template
    Ref<BrekDynamicAnimation> itemAnimation;

private:
    float IconSize(float pixelsPerUnit);
    void Fly(Node& flier, Vec2 to, float arcHeight, Ref<Node> uiTarget);
    void FinishFlight(Node* uiTarget);
    void EndFlight();

    Action _pendingArrival;
    engine::Tween _flightSequence;
    Ref<Node> _flightIcon;
    Ref<engine::Drawable> _hiddenRenderer;
};

// The canvas, above every screen, that carries the flying pictures.
struct BrekCollectFlightLayer {
    static constexpr char LayerObjectName[] = "BrekCollectFlightLayer";
    static constexpr char IconObjectName[] = "CollectFlyIcon";

    static Node* Canvas();
    static Node* SpawnIcon(const engine::Picture& sprite, Vec2 screenPosition,
                           float sizePixels);  // null without a picture
    static void DespawnIcon(Node* icon);
};

}  // namespace game
