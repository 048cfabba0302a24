/*
 * Opens and closes the portals, moves the player between them and plays the film as a chain of
 * rigs. SFPortal counts running time up to a random interval and then shows its portals together;
 * each portal counts its own time from being enabled and hides itself. A portal only reports who
 * stepped in: SFPortal hears the event and sets the new position. CustomCutscene calls its own
 * Play again after each rig until the list is used up, then calls back whoever started it.
 */
#include "minigames/stingfall/sf_cutscene.h"

#include "base/random.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/stingfall/logic/tutorial_cache.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(PortalComponent);
REGISTER_COMPONENT(SFPortal);
REGISTER_COMPONENT(CustomCutscene);

// ---- A portal ----

void PortalComponent::OnCreate() {
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // The stream can carry other types, hence the check. A hidden portal ignores the news and
        // reads the state afresh in OnEnable.
        if (signal.Holds<SFState>() && GetNode()->IsActive()) _gameState = signal.As<SFState>();
    });
}

void PortalComponent::OnEnable() {
    _count = 0;
    auto* controller = GameplayController::Instance();
    // Without a controller the portal takes the game as running, so that it still closes in time.
    _gameState = controller ? controller->CurrentState() : SFState::Running;
    if (look)
        look->Play("Appear", false, 0).onComplete.Subscribe(this, [this](const engine::TrackEntry&) {
            if (look) look->Play("Idle", true, 0.1f);
        });
}

void PortalComponent::OnDisable() {}

void PortalComponent::Update() {
    if (_gameState != SFState::Running) return;
    // Only running time counts: a portal paused after 10 seconds has 5 left when play goes on.
    if ((_count += engine::DeltaTime()) >= DURATION) Toggle(false);
}

void PortalComponent::Toggle(bool shown) {
    // Shown again while it stands, it keeps its fifteen seconds.
    if (shown == GetNode()->IsActiveSelf()) return;
    GetNode()->SetActive(shown);
}

void PortalComponent::OnTriggerEnter2D(engine::Collider2D& other) {
    // The collider may belong to a child, while the node to be moved is the one with the body.
    Node* entering = other.AttachedBody() ? other.AttachedBody()->GetNode() : other.GetNode();
    if (!OnLayer(*entering, "SFPlayer")) return;
    OnPlayerStepIntoPortal.Raise(*this, *entering);
}

// ---- The portals ----

void SFPortal::Start() {
    // With the defaults the next opening comes 20 to 30 seconds after the last, so portals open
    // for 15 have been closed for at least 5.
    _currentInterval = base::Random().Float(minInverval, maxInterval);
    for (const Ref<PortalComponent>& portal : portals) {
        if (!portal) continue;
        portal->GetNode()->SetActive(false);
        portal->OnPlayerStepIntoPortal.Subscribe(this, &SFPortal::OnPlayerEnterPortal);
    }
}

void SFPortal::Update() {
    auto* controller = GameplayController::Instance();
    if (!controller || controller->CurrentState() != SFState::Running) return;
    if ((_count += engine::DeltaTime()) < _currentInterval) return;
    for (const Ref<PortalComponent>& portal : portals) {
        if (portal) portal->Toggle(true);
    }
    CheckPortalTutorial();
    _count = 0;
    _currentInterval = base::Random().Float(minInverval, maxInterval);
}

void SFPortal::CheckPortalTutorial() {
    // The tutorial and the second portal are looked up when the two seconds are over, not when the
    // wait begins.
    After(
        2,
        [this] {
            auto* tutorial = GameplayTutorial::Instance();
            if (tutorial && portals.size() >= 2 && portals[1]) {
                tutorial->CheckForTutorial(TutorialFlag::Portal, portals[1]->GetNode(), {0, 1}, {});
            }
        },
        engine::Clock::Game);
}

// He keeps his height and comes out at the other portal.
void SFPortal::OnPlayerEnterPortal(PortalComponent& portal, Node& entering) {
    for (const Ref<PortalComponent>& other : portals) {
        // The first other portal in the list with a SpawnPos wins; if there is none, he stays
        // where he is.
        if (!other || other.Get() == &portal || !other->SpawnPos) continue;
        entering.SetPosition({other->SpawnPos->Position().x, entering.Position().y});
        return;
    }
}

// ---- The film of the third stage ----

void CustomCutscene::Toggle(bool shown) {
    if (skeleton) skeleton->GetNode()->SetActive(shown);
}

void CustomCutscene::Play(int start, Action onDone) {
    Toggle(true);
    _onDone = std::move(onDone);
    _index = start;
    // Past the last rig, or without a skeleton, the film is over: with three rigs, Play(3) only
    // calls back. The skeleton stays shown, so hiding it is the caller's task.
    _playing = skeleton && _index < static_cast<int>(data.size());
    if (!_playing) {
        // Called through a copy, because the callback may start another film and so replace
        // _onDone.
        if (Action done = _onDone) done();
        return;
    }
    skeleton->SetRig(data[_index]);
    skeleton->Play("Animation", false, 0).onComplete.Subscribe(this, [this](const engine::TrackEntry&) {
        // The next rig waits for a later step, so the rig isn't exchanged inside its own
        // completion callback.
        After(0, [this] { Play(_index + 1, _onDone); });
    });
}

}  // namespace game::stingfall
