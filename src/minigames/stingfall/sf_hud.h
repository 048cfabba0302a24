// What Bumble sees while he runs: the clock of his survival, the nectar of the run, his hearts, the three energy
// tanks and the stored shields (PanelGameController); the shield button with its countdown once a shield is stored
// (PanelActiveItem); the floating message of a pad that comes or goes. On a TV, a key presses the shield button.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/logic/energy.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class GameplayController;
class PlayerStats;

class EnergyBarController final : public engine::Component {
public:
    std::vector<Ref<engine::Image>> energyBars;  // the fills of the three tanks
    FIELDS(energyBars);

    void UpdateBar(int previousEnergy, int currentEnergy, Action completion);
    void OnEnable() override;
    const EnergyTanks& Tanks() const { return _tanks; }

private:
    void Draw(float shown, bool up);
    EnergyTanks _tanks;
    engine::Job _running;
};

class UIHealth final : public engine::Component {
public:
    void Init(int current, int max);
    void OnHealthChanged(int current, int max);

private:
    std::vector<Ref<Node>> _fills;
};

// On a TV: the first of its keys that goes down presses its button.
class TvGameplayController final : public engine::Component {
public:
    Ref<engine::Button> btn;
    std::vector<std::string> keyCodes;  // keys of engine/input/key.h
    FIELDS(btn, keyCodes);

    void SetButton(engine::Button* button) { btn = button; }
    void OnCreate() override;
    void Update() override;
};

class PanelGameController final : public engine::Component {
public:
    Ref<engine::Label> txtTime, txtNectar, txtShieldUsage;
    Ref<UIHealth> pnlHealth;
    Ref<Node> tsFxEnergyFull;
    Ref<EnergyBarController> energyBar;
    FIELDS(txtTime, txtNectar, txtShieldUsage, pnlHealth, tsFxEnergyFull, energyBar);

    void Start() override;
    void OnDisable() override;
    void OnClickedPause();

private:
    void CheckShowShield();
    void UseShield();
    void ShieldExpired();
    void OnGameStateChange(SFState state);
    Ref<GameplayController> _controller;
    Ref<PlayerStats> _stats;
};

struct ActiveItemProperties {
    std::string iconName;
    int usage = 1;
    int activeTime = 0;
    Action onClickedActivateItem, onItemExpired;
};

class PanelActiveItem final : public minigame::MiniGamePanel {
public:
    Ref<engine::Button> activeBtn;
    Ref<Node> timeHolder;
    Ref<engine::Label> txtTime;
    Ref<TvGameplayController> tvController;
    FIELDS(activeBtn, timeHolder, txtTime, tvController);

    void OnProperties(const std::any& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    float RemainingTime() const { return _remainingTime; }

private:
    void Activate();
    ActiveItemProperties _properties;
    float _remainingTime = 0, _countTick = 0;
    bool _counting = false;
};

class PanelFloatingMessage final : public minigame::MiniGamePanel {
public:
    struct Properties {
        std::string Text;
    };
    Ref<engine::Label> txtMessage;
    FIELDS(txtMessage);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
};

}  // namespace game::stingfall
