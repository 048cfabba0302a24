/*
 * Drives the thrower, the ball and the hoop as three state machines of the same shape, and dresses
 * them and the background. An agent wraps the animation and passes its events on; its controller
 * turns the agent's score and fail events into throw states. Those states are given a duration and
 * a state to go to afterwards, and a game-state message for a new run puts everyone back to idle.
 * Skins come with the active-item message, backgrounds from one shared set of resources looked up
 * by name.
 */
#include "minigames/hoopgrub/agents.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/global.h"
#include "base/log.h"
#include "core/config/config_events.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/screen_ids.h"
#include "minigames/hoopgrub/shell/config_manager.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(PlayerAgent, HGPlayerAgent);
REGISTER_COMPONENT(BallAgent);
REGISTER_COMPONENT(HoopAgent);
REGISTER_COMPONENT_AS(PlayerController, HGPlayerController);
REGISTER_COMPONENT(BallController);
REGISTER_COMPONENT(HoopController);
REGISTER_COMPONENT(BackgroundResources);
REGISTER_COMPONENT(BackgroundController);
REGISTER_COMPONENT(GameobjectAutoDisable);

namespace {

constexpr float kMix = 0.5f;

}  // namespace

// ---- The agents ----

void BaseAgent::Start() {
    // An animation set on the component wins; otherwise the one on the same object is used.
    // Without either the agent still works, but its clips are skipped.
    if (!skeletonAnim) skeletonAnim = Get<minigame::AgentAnimation>();
    if (skeletonAnim) {
        // Passed on as the agent's own events, so controllers can listen to the agent without
        // knowing its skeleton.
        skeletonAnim->OnAnimationEvent.Subscribe(this,
                                                 [this](const std::string& name) { OnAnimationEvent.Raise(name); });
        skeletonAnim->OnAnimationComplete.Subscribe(this, [this] { OnAnimationComplete.Raise(); });
    }
    engine::MessageStream(MessageType::OnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // The current value is given as the fallback, so a signal without a State leaves it
        // unchanged.
        gameState = signal.As<State>(gameState);
    });
    OnStart();
}

void BaseAgent::OnDestroy() {
    OnAnimationComplete.Clear();
    OnAnimationEvent.Clear();
    if (skeletonAnim) {
        skeletonAnim->OnAnimationEvent.Unsubscribe(this);
        skeletonAnim->OnAnimationComplete.Unsubscribe(this);
    }
    Destroy();
}

void BaseAgent::PlayAnimation(const std::string& animName, bool isLoop, float mixDuration) {
    // The name is kept even when there is no skeleton to play it.
    currentAnimName = animName;
    if (skeletonAnim) skeletonAnim->PlayAnimation(animName, isLoop, mixDuration);
}

void BaseAgent::SetAnimSpeed(float value) {
    if (skeletonAnim) skeletonAnim->SetTimeScale(value);
}

void BaseAgent::SetSkin(const std::string& skinName) {
    // An empty name leaves the present skin on.
    if (skinName.empty() || !skeletonAnim || !skeletonAnim->skeleton) return;
    skeletonAnim->skeleton->SetSkin(skinName);
}

std::string BaseAgent::GetAnimation(StateType type) const {
    switch (type) {
        case StateType::Idle: return set.Idle;
        case StateType::Cry: return set.Cry;
        case StateType::ThrowScore: return set.ThrowScore;
        case StateType::ThrowFail: return set.ThrowFail;
        // Disappear has no clip and would end up here; BallDisappear therefore hides the ball
        // without asking for one.
        default: base::LogError("Could not found animation for State {}", base::EnumName(type)); return "";
    }
}

void PlayerAgent::OnStart() {
    engine::MessageStream(MessageType::OnApplyActiveItem).Subscribe(this, [this](const engine::Signal& signal) {
        const auto* item = std::any_cast<ActiveItem>(&signal.value);
        // The pointer form of any_cast gives null for another type, so foreign signals are dropped
        // along with items that are not outfits.
        if (!item || item->itemType != HoopgrubItemType::OutFit) return;
        std::string lower = item->skinName;
        // The character goes in as unsigned because tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Case matters only for spotting the default: "Default" and "DEFAULT" both become "Basic",
        // while other names keep their own spelling for the skin lookup.
        std::string skin = lower == "default" ? "Basic" : item->skinName;
        // The basic outfit dresses up for the Tet season, as the game's own events table says.
        if (skin == "Basic" && hoopgrub::ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::TET)) {
            skin = "Tet";
        }
        SetSkin(skin);
    });
}

void BallAgent::OnStart() {
    engine::MessageStream(MessageType::OnApplyActiveItem).Subscribe(this, [this](const engine::Signal& signal) {
        const auto* item = std::any_cast<ActiveItem>(&signal.value);
        // Balls and outfits share one message, so the item's type decides who reacts.
        if (item && item->itemType == HoopgrubItemType::Ball) SetSkin(item->skinName);
    });
}

void HoopAgent::OnStart() {}

void HoopAgent::PlayBoth(const std::string& animName, bool isLoop) {
    PlayAnimation(animName, isLoop, 0);
    // The hoop is drawn in two parts with the ball passing between them; the same clip with no
    // blend on both keeps them in step.
    if (hoopBack) hoopBack->PlayAnimation(animName, isLoop, 0);
}

// ---- The states ----

namespace {

// One looping clip, chosen by the state's own type, so the same class serves both Idle and Cry.
// The members are reached through this-> because the base depends on the template parameter.
template <class Agent>
class Looping final : public BaseState<Agent> {
public:
    explicit Looping(float mix) : _mix(mix) {}
    void OnEnter() override { this->agent->PlayAnimation(this->agent->GetAnimation(this->type), true, _mix); }

private:
    float _mix;
};

// The thrower's throws; the score loops its short clip until it is over.
class PlayerThrow final : public TimedState<PlayerAgent> {
public:
    using TimedState::TimedState;
    void OnEnter() override {
        // The count starts again on entry, or a second throw would begin with the first one's time
        // already used up.
        count = 0;
        agent->PlayAnimation(agent->GetAnimation(type), type == StateType::ThrowScore, kMix);
    }
};

class BallIdle final : public BaseState<BallAgent> {
public:
    void OnEnter() override {
        // Undoes what BallDisappear did; without it a ball that missed would stay hidden in the
        // next run.
        agent->GetNode()->SetActive(true);
        agent->PlayAnimation(agent->GetAnimation(StateType::Idle), true, 0);
    }
};

class BallThrow final : public TimedState<BallAgent> {
public:
    using TimedState::TimedState;
    void OnEnter() override {
        count = 0;
        agent->PlayAnimation(agent->GetAnimation(type), false, kMix);
    }
};

// The ball has gone after the missed throw; it comes back with the next run.
class BallDisappear final : public BaseState<BallAgent> {
public:
    float duration = 2, count = 0;
    void OnEnter() override {
        count = 0;
        agent->GetNode()->SetActive(false);
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > duration) count = 0;
    }
};

class HoopIdle final : public BaseState<HoopAgent> {
public:
    void OnEnter() override { agent->PlayBoth(agent->GetAnimation(StateType::Idle), true); }
};

class HoopThrow final : public TimedState<HoopAgent> {
public:
    using TimedState::TimedState;
    void OnEnter() override {
        count = 0;
        agent->PlayBoth(agent->GetAnimation(type), false);
    }
};

}  // namespace

template <class Agent>
void AgentController<Agent>::OnStart() {
    // An owner set on the component wins over the agent on the same object. If neither exists the
    // controller stops here, with no states and no subscriptions.
    if (!owner) owner = this->template Get<Agent>();
    this->agent = owner.Get();
    if (!this->agent) return;
    engine::MessageStream(MessageType::OnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // A signal without a State reads as None and resets nothing.
        const State state = signal.As<State>(State::None);
        // A new run, or play again: everyone is back at rest, the ball in hand.
        if (state == State::Idle || state == State::Prepare) this->SwitchState(StateType::Idle);
    });
    Listen(*this->agent);
    // The states must exist before the first is set. The clip events are connected after that, so
    // there is already a current state to forward them to.
    AddStates();
    this->SetFirstState(StateType::Idle);
    // The clips' events and ends go to the current state.
    this->agent->OnAnimationEvent.Subscribe(this,
                                            [this](const std::string& name) { this->ForwardAnimationEvent(name); });
    this->agent->OnAnimationComplete.Subscribe(this, [this] { this->ForwardAnimationComplete(); });
}

template <class Agent>
void AgentController<Agent>::Destroy() {
    engine::MessageStream(MessageType::OnGameStateChange).Unsubscribe(this);
}

void PlayerController::AddStates() {
    AddState<Looping<PlayerAgent>>(StateType::Idle, kMix);
    AddState<Looping<PlayerAgent>>(StateType::Cry, kMix);
    // A scoring throw lasts half a second and returns to rest; a missed one lasts a second and
    // ends in Cry, which loops until the game state goes to Idle or Prepare.
    AddState<PlayerThrow>(StateType::ThrowScore, 0.5f, StateType::Idle);
    AddState<PlayerThrow>(StateType::ThrowFail, 1.0f, StateType::Cry);
}

void PlayerController::Listen(PlayerAgent& player) {
    player.OnPlayerScore.Subscribe(this, [this] { RequestScore(); });
    player.OnPlayerFail.Subscribe(this, [this] { RequestFail(); });
}

void BallController::AddStates() {
    AddState<BallIdle>(StateType::Idle);
    AddState<BallDisappear>(StateType::Disappear);
    AddState<BallThrow>(StateType::ThrowScore, 1.5f, StateType::Idle);
    // A missed ball is hidden after 1.5 seconds, while a scoring one returns to the hand after the
    // same time.
    AddState<BallThrow>(StateType::ThrowFail, 1.5f, StateType::Disappear);
}

void BallController::Listen(BallAgent& ball) {
    ball.OnBallScore.Subscribe(this, [this] { RequestScore(); });
    ball.OnBallFail.Subscribe(this, [this] { RequestFail(); });
}

// Unlike the thrower and the ball, the hoop goes back to rest after a miss too.
void HoopController::AddStates() {
    AddState<HoopIdle>(StateType::Idle);
    AddState<HoopThrow>(StateType::ThrowScore, 1.5f, StateType::Idle);
    AddState<HoopThrow>(StateType::ThrowFail, 1.5f, StateType::Idle);
}

void HoopController::Listen(HoopAgent& hoop) {
    hoop.OnThrowScore.Subscribe(this, [this] { RequestScore(); });
    hoop.OnThrowFail.Subscribe(this, [this] { RequestFail(); });
}

// ---- Backgrounds ----

namespace {
struct CurrentBackgrounds {
    Ref<BackgroundResources> instance;
};
}  // namespace

BackgroundResources* BackgroundResources::Instance() {
    return base::Global<CurrentBackgrounds>().instance.Get();
}

void BackgroundResources::OnCreate() {
    // The first instance stays; a later one destroys its own node and returns before it can
    // register.
    if (Instance() && Instance() != this) return GetNode()->Destroy();
    base::Global<CurrentBackgrounds>().instance = this;
    const auto kinds = base::EnumValues<Background>();
    // Packages are matched to the enum by position, so their order matters. Three packages fill
    // the first three kinds; the later kinds stay out of the map, and asking for them is logged.
    for (size_t i = 0; i < backgrounds.size() && i < kinds.size(); ++i) _dictBackgrounds[kinds[i]] = backgrounds[i];
}

void BackgroundResources::OnDestroy() {
    // A duplicate destroyed by OnCreate also comes through here and must not clear the first one's
    // registration.
    if (Instance() == this) base::Global<CurrentBackgrounds>().instance = nullptr;
}

const BackgroundResources::BackgroundPackage* BackgroundResources::GetBackgrounds(std::string_view name) const {
    // An unknown name falls back to the default background instead of failing.
    return GetBackgrounds(base::ParseEnum<Background>(name).value_or(Background::Default));
}

const BackgroundResources::BackgroundPackage* BackgroundResources::GetBackgrounds(Background background) const {
    const auto found = _dictBackgrounds.find(background);
    // The pointer leads into this component's own map, so it must not be kept beyond the
    // component's life.
    if (found != _dictBackgrounds.end()) return &found->second;
    base::LogError("Background {} not found in {}", base::EnumName(background), GetNode()->Path());
    return nullptr;
}

void BackgroundController::UpdateBackgrounds(const std::string& backgroundName) {
    if (backgroundName.empty()) return;
    const BackgroundResources* resources = BackgroundResources::Instance();
    if (!resources) return base::LogError("BackgroundResources is null. Call Init first");
    const BackgroundResources::BackgroundPackage* package = resources->GetBackgrounds(backgroundName);
    if (!package) return;
    if (skeletonBackground) skeletonBackground->picture = engine::Picture(package->Back);
    if (skeletonFrontground) skeletonFrontground->picture = engine::Picture(package->Front);
    // A package may leave the hoop's rigs empty, and then the present hoop stays. The two pictures
    // are replaced whatever the package holds.
    if (skeletonHoopBack && !package->HoopBack.empty()) skeletonHoopBack->SetRig(package->HoopBack);
    if (skeletonHoopFront && !package->HoopFront.empty()) skeletonHoopFront->SetRig(package->HoopFront);
}

void GameobjectAutoDisable::Update() {
    _count += engine::DeltaTime();
    // The object is hidden, not destroyed, once more than activeTime seconds have been counted.
    if (_count > activeTime) GetNode()->SetActive(false);
}

}  // namespace game::hoopgrub
