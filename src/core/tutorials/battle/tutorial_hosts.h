// What the battle tutorials drive in the screens around them. The loadout popup and the battle implement these and
// hand themselves to the manager, so the lessons reach them without the tutorials knowing their classes.
#pragma once

#include <optional>
#include <string_view>

#include "core/units/power_up.h"
#include "engine/types.h"

namespace game {

enum class TowerTypeAnimationEspecial;

// The loadout popup.
class TutorialLoadoutHost {
public:
    virtual bool IsOpen() const = 0;  // active in the scene
    virtual bool CanUpgradeLevel() const = 0;
    virtual void UnblockedAllButtons() = 0;
    virtual void BlockedSkillTreeButton() = 0;
    virtual void BlockAllButtonsExpectBackPlay() = 0;
    virtual void SendSignalOpenTabView(int tab) = 0;  // 1: the power-ups
    virtual void EnablePlayButtonForTutorial() = 0;
    virtual Vec2 GetUnlockPowerUpTargetPosition() const = 0;  // in screen space
    virtual Node* GetPowerUpSkillTreePosition() const = 0;

protected:
    ~TutorialLoadoutHost() = default;
};

// The battle manager, its top bar and its pool.
class TutorialBattleHost {
public:
    // ---- Waves and pollen ----
    virtual bool HasWaveManager() const = 0;
    virtual bool HaveWavesStarted() const = 0;
    virtual void StartWave() = 0;                   // waves, sky pollen, the whole map
    virtual void StartWaveManager(bool start) = 0;  // the wave manager alone
    virtual bool HasActiveEnemies() const = 0;
    // Of the live pests on the field that stand no further right than furthestX.
    virtual std::optional<Vec2> NearestEnemyPosition(Vec2 to, float furthestX) const = 0;
    virtual void AddPollen(int amount) = 0;
    virtual Node* DropPollenWithPosition() = 0;  // null without a tower
    virtual void KeepPollenUntilCollected(Node* pollen) = 0;
    virtual std::optional<Vec2> TryGetPollenPosition() const = 0;

    // ---- Towers and cells ----
    virtual int PlacedTowerCount() const = 0;
    virtual Node* TryGetTowerTransformByIndex(int index) const = 0;
    virtual std::optional<Vec2> TryGetFirstTowerPosition() const = 0;
    virtual std::optional<Vec2> TryGetTowerPositionByType(TowerTypeAnimationEspecial kind) const = 0;
    virtual bool IsTowerCellFree(int x, int y) const = 0;

    // ---- The top bar; each answers "nothing" without one ----
    virtual bool HasTopBar() const = 0;
    virtual void SetActiveButtonX2SpeedAfterTutorial() = 0;
    virtual void RebuildTopBarLayout() = 0;
    virtual Node* GetTowerUIPosition(TowerTypeAnimationEspecial kind, int* slot) const = 0;
    virtual bool IsTowerItemRecharging(TowerTypeAnimationEspecial kind) const = 0;
    virtual std::optional<int> TryReleaseTowerItem(TowerTypeAnimationEspecial kind) = 0;  // its cost when paid
    virtual bool IsPowerUpSelected(BrekPowerUp::Type type) const = 0;
    virtual Node* GetPowerUpsUIPosition(int index) const = 0;
    virtual Node* HudRoot() const = 0;  // everything the battle shows over the garden

    // ---- The pool ----
    virtual Node* SpawnEffect(std::string_view templateName, Vec2 position, float rotation, float scale) = 0;
    virtual void Despawn(Node* effect) = 0;

protected:
    ~TutorialBattleHost() = default;
};

}  // namespace game
