// Hands the battle tutorial what it drives in the battle: the waves, the pollen, the placed towers, the top bar and the
// pool. It sits on the battle's node and gives itself to the tutorial manager when the battle starts.
#pragma once

#include "core/tutorials/battle/tutorial_hosts.h"
#include "engine/scene/component.h"

namespace game {

class BrekGamePlayManager;
class GamePlayTopView;

class TutorialBattleBridge : public engine::Component, public TutorialBattleHost {
public:
    void Start() override;

    bool HasWaveManager() const override;
    bool HaveWavesStarted() const override;
    void StartWave() override;
    void StartWaveManager(bool start) override;
    bool HasActiveEnemies() const override;
    std::optional<Vec2> NearestEnemyPosition(Vec2 to, float furthestX) const override;
    void AddPollen(int amount) override;
    Node* DropPollenWithPosition() override;
    void KeepPollenUntilCollected(Node* pollen) override;
    std::optional<Vec2> TryGetPollenPosition() const override;

    int PlacedTowerCount() const override;
    Node* TryGetTowerTransformByIndex(int index) const override;
    std::optional<Vec2> TryGetFirstTowerPosition() const override;
    std::optional<Vec2> TryGetTowerPositionByType(TowerTypeAnimationEspecial kind) const override;
    bool IsTowerCellFree(int x, int y) const override;

    bool HasTopBar() const override { return TopBar() != nullptr; }
    void SetActiveButtonX2SpeedAfterTutorial() override;
    void RebuildTopBarLayout() override;
    Node* GetTowerUIPosition(TowerTypeAnimationEspecial kind, int* slot) const override;
    bool IsTowerItemRecharging(TowerTypeAnimationEspecial kind) const override;
    std::optional<int> TryReleaseTowerItem(TowerTypeAnimationEspecial kind) override;
    bool IsPowerUpSelected(BrekPowerUp::Type type) const override;
    Node* GetPowerUpsUIPosition(int index) const override;
    Node* HudRoot() const override;

    Node* SpawnEffect(std::string_view templateName, Vec2 position, float rotation, float scale) override;
    void Despawn(Node* effect) override;

private:
    BrekGamePlayManager* Battle() const;
    GamePlayTopView* TopBar() const;
};

}  // namespace game
