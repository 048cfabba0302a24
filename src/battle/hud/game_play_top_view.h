// The battle's top bar: the pollen, the towers and power-ups to pick from, and the speed and pause buttons.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/units/power_up.h"
#include "engine/scene/component.h"

namespace game {

class TopUIPowerUpItem;
class TopUITowerItem;
enum class TowerTypeAnimationEspecial;
struct BrekEnemyWaveList;

class GamePlayTopView : public engine::Component {
public:
    // False while a finger carries a tower, or a power-up.
    bool GetTowerComplete = true;
    bool GetPowerComplete = true;

    // ---- Setting up for a mode ----
    void StartInitUI();
    void BlockedBufferMilkweedTower();
    void HideLeftTowerPanel();
    void StartInitRandomModeUI();  // no tower buttons and no pollen; the tower panel reset, the power-ups ready
    void SetTowerRandomData(const BrekEnemyWaveList& level);
    void SetPowerUpRandomData(const BrekEnemyWaveList& level);
    void RandomToGetTower();
    void RandomToGetPowerUp();
    // Offers the level's own towers and power-ups in place of the loadout.
    void StartInitUIWithLevelLists(const BrekEnemyWaveList& level, int powerUpUses);
    void SetActiveButtonX2SpeedAfterTutorial();

    // ---- Pollen ----
    void SetStartMoney(int pollen);
    void PlusPollent(int amount, std::function<void(int)> onCredited);
    Node* GetPollenCounterRect() const;

    // ---- The picked item ----
    std::optional<TowerTypeAnimationEspecial> GetSelectedTowerType() const;
    std::optional<BrekPowerUp::Type> GetSelectedPowerUpType() const;
    void ForceDeselectTower();
    void StartCoolDownForCurrentTower();
    void StartCoolDownForCurrentPowerUp();
    void StartCoolDownForCurrentDestroyTower();
    void OnDeSelectTower();
    void OnDeSelectPowerUp();
    void OnDeSelectDestroyTower();
    void RemoveTowerGamePlay3FromList(TopUITowerItem* item);
    void RemovePowerUpGamePlay4FromList(TopUIPowerUpItem* item);

    // ---- An elite's bounty ----
    // That power-up's button; failing that the place where power-ups start, and failing that the pollen text.
    Node* GetPowerUpFlyTarget(std::string_view powerUpCode) const;
    void AddPowerUpUses(std::string_view powerUpCode, int uses);  // nothing without such a button
};

}  // namespace game
