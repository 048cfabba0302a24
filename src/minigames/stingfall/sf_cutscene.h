// Two pieces of the stage: the portals, which open now and then for fifteen seconds of play and carry Bumble across
// from one to the other, and the short film that opens the third stage, played picture after picture.
#pragma once

#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/rig/rig.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class PortalComponent final : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float DURATION = 15;
    Ref<Node> SpawnPos;  // where one arriving from the other portal comes out
    Ref<engine::Rig> look;
    FIELDS(SpawnPos, look);

    Event<PortalComponent&, Node&> OnPlayerStepIntoPortal;

    void Toggle(bool shown);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    float _count = 0;
    SFState _gameState = SFState::Running;
};

class SFPortal final : public minigame::BaseService {
public:
    std::vector<Ref<PortalComponent>> portals;
    float minInverval = 20, maxInterval = 30;
    FIELDS(portals, minInverval, maxInterval);

    void Start() override;
    void Update() override;

private:
    void OnPlayerEnterPortal(PortalComponent& portal, Node& entering);
    void CheckPortalTutorial();
    float _currentInterval = 0, _count = 0;
};

class CustomCutscene final : public minigame::BaseService {
public:
    Ref<engine::Rig> skeleton;
    std::vector<std::string> data;  // the rigs played one after another, each its clip "Animation"
    FIELDS(skeleton, data);

    void Play(int start, Action onDone);
    void Toggle(bool shown);
    // Hidden from the start, unless the film it starts with is already playing (it may wake with the first Play).
    void Start() override {
        if (!_playing) Toggle(false);
    }

private:
    bool _playing = false;
    int _index = 0;
    Action _onDone;
};

}  // namespace game::stingfall
