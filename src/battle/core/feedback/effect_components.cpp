// Small components that the templates of effects carry, and that no code needs to call.
#include "base/log.h"
#include "base/progress_log.h"
#include "base/strings.h"
#include "battle/towers/tower_controller.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {

// An aura that rests for a while and then plays its one clip, over and over.
class BrekAuraEffect : public engine::Component {
public:
    FIELDS(_skeletonComponent);

    void OnEnable() override {
        if (_skeletonComponent && _skeletonComponent->HasClip(kClip)) Run(Cycle());
    }

private:
    static constexpr char kClip[] = "Animation";
    static constexpr float kRestSeconds = 5;

    engine::Routine Cycle() {
        for (;;) {
            _skeletonComponent->Stop();
            co_await engine::GameSeconds(kRestSeconds);
            _skeletonComponent->Play(kClip, true);
            co_await engine::GameSeconds(_skeletonComponent->ClipDuration(kClip));
        }
    }

    Ref<engine::Rig> _skeletonComponent;
};

// The area of a boss's effect: it hurts the towers that it touches near its middle.
class BrekBossEffectTrigger : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_bossDamage);

    void OnTriggerEnter(engine::Collider& other) override {
        const Node& node = *other.GetNode();
        auto* tower = node.Get<BrekTowerController>();
        if (!tower || !base::ContainsIgnoreCase(node.Tag(), base::EnumName(BrekConstant::BrekLayer::Tower))) return;
        base::LogProgressAtErrorLevel("Boss effect touched {}", node.Name());
        if (glm::length(node.Position() - GetNode()->Position()) > kReach) return;
        tower->TakeDamageFromEnemy(static_cast<float>(base::RoundHalfEven(_bossDamage)), true);
    }

private:
    static constexpr float kReach = 3;

    float _bossDamage = 100;
};

// Plays its node's sound whenever the node is shown, if the player has sounds on.
class BrekPlaySfxOnShow : public engine::Component {
public:
    void OnEnable() override {
        auto* source = Get<engine::AudioSource>();
        if (source && BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND) == 1) source->Play();
    }
};

REGISTER_COMPONENT(BrekAuraEffect);
REGISTER_COMPONENT(BrekBossEffectTrigger);
REGISTER_COMPONENT(BrekPlaySfxOnShow);

}  // namespace game
