/*
 * Runs a boss as a state machine: each frame it asks the current state for the next one, switches
 * if that is allowed, and updates whichever state is then current. OnCreate builds the states,
 * enters the first and listens for effects, while Start passes the rig's events on to the states.
 * A separate routine waits for the fight to begin before it shows the health bar.
 */
#include "battle/bosses/framework/base_boss.h"

#include "base/log.h"
#include "battle/bosses/logic/boss_decisions.h"
#include "battle/core/game_play_manager.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/top_view_boss_health_bar.h"
#include "engine/rig/rig.h"

namespace game {
namespace {

constexpr float kBarDelaySeconds = 0.5f;

}  // namespace

void BaseBoss::OnCreate() {
    InitStates();
    // Update calls OnEnter on a change alone, so the first state is entered by hand. InitStates
    // must have registered it by now, or the lookup throws.
    Current().OnEnter();
    Run(SetupProgressBar());

    Entity->Statistic->OnDie.Subscribe(this, &BaseBoss::HideEffectVisuals);
    EffectManager& effects = *Entity->EffectManager;
    effects.OnEffectReceived.Subscribe(this, [this](const EffectPtr& effect) {
        try {
            OnEffectReceived(*effect);
        } catch (const std::exception& error) {
            base::LogError("________|{}", error.what());
        }
    });
    effects.OnEffectRefreshed.Subscribe(this, [this](const EffectPtr& effect) { OnEffectRefreshed(*effect); });
    effects.OnEffectExpired.Subscribe(this, [this](const EffectPtr& effect) { OnEffectExpired(*effect); });
}

void BaseBoss::Start() {
    // The state is looked up when the event comes, so states need no subscriptions of their own.
    Entity->Skeleton->onEvent.Subscribe(this, [this](const engine::TrackEntry&, const engine::RigEvent& event) {
        Current().OnAnimationEvent(event.name);
    });
    Entity->Skeleton->onComplete.Subscribe(
        this, [this](const engine::TrackEntry& entry) { Current().OnAnimationCompleted(entry.clip->name); });
}

void BaseBoss::Update() {
    if (!Entity) return;
    const State next = Current().CheckTransition();
    // A state that this boss has not registered is ignored, and the current one goes on.
    if (BossStateTransition::ShouldTransition(Current().Type, next) && _states.contains(next)) {
        Current().OnExit();
        _current = next;
        Current().OnEnter();
    }
    // After a change this is the new state, which gets its first update in the frame that entered
    // it.
    Current().OnUpdate();
}

engine::Routine BaseBoss::SetupProgressBar() {
    co_await engine::Until(
        [] { return BrekGamePlayManager::Instance() && BrekGamePlayManager::Instance()->IsStarted(); });
    co_await engine::GameSeconds(kBarDelaySeconds);
    const GamePlayTopView* topBar = BrekGamePlayManager::Instance()->GamePlayTopUI();
    if (!topBar) co_return;
    topBar->BossHealthBar->GetNode()->SetActive(true);
    topBar->BossHealthBar->Setup(AvatarName(), Entity->Statistic.Get(), true);
}

}  // namespace game
