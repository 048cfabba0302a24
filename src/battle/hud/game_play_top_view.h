// The battle's heads-up display, and the hub between its cards and the finger: a card that is picked tells it, and it
// loads the matching spawner; once the thing has been put down it starts the card's recharge and takes the pollen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hud/graphics_recommendation_controller.h"
#include "battle/hud/input/finger_hold.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/power_up.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/scene/component.h"
#include "telemetry/analytics_manager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BrekSpawnWithFinger;
class GraphicsAdjustRecommendationUI;
class HudButtons;
class PollenBox;
class RandomGrants;
class TopUIDestroyItem;
class TopUIPowerUpItem;
class TopUITowerItem;
class TopViewBossHealthBar;
class TowerDragIcon;
enum class TowerTypeAnimationEspecial;

class GamePlayTopView : public engine::Component, public GraphicsToastHost {
public:
    FIELDS(_towerItems, _towerItemTemplate, _leftPanelTowerUI, _leftPanel, imgTowerBox, _dealtTray, _towerUIContent,
           _content, _initPowerUpTransfrom, _powerUpTemplateForUI, _powerUpTemplateCoreGamePlay4,
           _brekSpawnTowerWithFinger, _brekSpawnPowerUpWithFinger, _brekSpawnDestroyTowerWithFinger, _destroyTowerTool,
           _topUIDestroyItem, _pollen, txtLevel, txtLevelBoss, ProgressBar, BossHealthBar, _buttons, _dragIcon, _grants,
           _graphicsAdjustRecommendationUI);

    PreventMultipleClicks clickLock;  // shared by the tower cards
    Ref<TopViewBossHealthBar> BossHealthBar;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // ---- Setting up for a mode ----
    void StartInitUI();
    void BlockedBufferMilkweedTower();
    void StartInitRandomModeUI();  // no tower cards yet; the power-ups ready
    // Offers the level's own towers and power-ups in place of the loadout.
    void StartInitUIWithLevelLists(const BrekEnemyWaveList& level, int powerUpUses);
    void SetActiveButtonX2SpeedAfterTutorial();

    // ---- The modes that deal cards ----
    void SetTowerRandomData(const BrekEnemyWaveList& level);
    void SetPowerUpRandomData(const BrekEnemyWaveList& level);
    void RandomToGetTower();
    void RandomToGetPowerUp();
    TopUITowerItem* DealTowerCard(std::shared_ptr<BrekTower> tower);
    TopUIPowerUpItem* DealPowerUpCard(const std::shared_ptr<BrekPowerUp>& powerUp);
    void RemoveTowerGamePlay3FromList(TopUITowerItem* item);
    void RemovePowerUpGamePlay4FromList(TopUIPowerUpItem* item);

    // ---- Pollen ----
    void SetStartMoney(int pollen);
    void UpdatePollenUI(int amount);  // adds it
    void PlusPollent(int amount, std::function<void(int)> onCredited);
    void HidePollenUI();
    Node* GetTransformTopPollenUI() const;
    Node* GetTextPollenUIPosition() const { return GetTransformTopPollenUI(); }
    Node* GetPollenCounterRect() const;
    Node* GetPollenIconRect() const;

    // ---- The picked card. Picking one puts back any other. ----
    FingerHold& Hold() { return _hold; }  // what the finger holds, for every card, spawner and cell
    const FingerHold& Hold() const { return _hold; }
    void UpdateTowerDataForSpawn(TopUITowerItem* item);  // refused without the pollen for it
    void UpdatePowerUpDataForSpawn(TopUIPowerUpItem* item);
    void UpdateDestroyTowerDataForSpawn(TopUIDestroyItem* item);
    std::optional<TowerTypeAnimationEspecial> GetSelectedTowerType() const;
    std::optional<BrekPowerUp::Type> GetSelectedPowerUpType() const;
    TopUIPowerUpItem* GetSelectedPowerUpItem() const;  // the loadout's or a dealt one
    bool IsPowerUpSelected(BrekPowerUp::Type type) const;
    void StartCoolDownForCurrentTower();
    [[nodiscard]] bool StartCoolDownForCurrentPowerUp();  // false when the player's stock refused the use
    void StartCoolDownForCurrentDestroyTower();
    void OnDeSelectTower();
    void OnDeSelectPowerUp();
    void OnDeSelectDestroyTower();
    // The bar's side of a card put back: what the finger holds, and what the tutorials hear of it.
    void ReturnTower();
    void ReturnPowerUp() { _hold.Return(HeldItem::PowerUp); }
    void ReturnRemovalTool() { _hold.Return(HeldItem::RemovalTool); }
    void ForceDeselectTower();
    void ForceDeselectPowerUp();
    void HideTowerUI();  // the figure under the finger

    // ---- Tower cards ----
    TopUITowerItem* FindLiveTowerItem(TowerTypeAnimationEspecial type) const;
    Node* GetTowerUIPosition(TowerTypeAnimationEspecial type, int* slot = nullptr) const;
    bool IsTowerItemRecharging(TowerTypeAnimationEspecial type) const;
    // Ends its recharge, and gives the pollen that it had cost: 0 if it was ready, none without such a card.
    std::optional<int> TryReleaseTowerItem(TowerTypeAnimationEspecial type);

    // ---- The loadout's power-up cards ----
    int GetCountCurrentPowerUpData() const { return static_cast<int>(powerUps.size()); }
    std::vector<std::string> GetEquippedPowerUpCodes() const;
    TopUIPowerUpItem* GetPowerUpItemByCode(std::string_view code) const;
    const BrekPowerUp* GetDataPowerUp(BrekPowerUp::Type type) const;
    Vec2 GetPowerUpPosition(BrekPowerUp::Type type) const;  // screen space; zero without such a card
    Node* GetPowerUpsUIPosition(int index) const;
    Node* GetPowerUpsUITransform(int index) const { return GetPowerUpsUIPosition(index); }
    void UpdatePowerUpNumberOfUse(BrekPowerUp::Type type, int amount);
    Node* GetPowerUpFlyTarget(std::string_view powerUpCode) const;  // its card, or else where the cards begin
    void AddPowerUpUses(std::string_view powerUpCode, int uses);    // nothing without such a card

    // ---- What tutorials point at, hide and lock ----
    Node* GetLeftPanelUIPosition() const { return _leftPanelTowerUI.Get(); }
    Node* GetDestroyTowerUIPosition() const;
    void SetActiveLeftPanelTowerUI(bool shown) { _leftPanelTowerUI->SetActive(shown); }
    void HideLeftTowerPanel() { SetActiveLeftPanelTowerUI(false); }
    void ResetTowerUI();
    void BlockTower(int slot) { EnableTower(slot, false); }
    void UnblockTower(int slot) { EnableTower(slot, true); }
    void BlockPowerUp(int index) { EnablePowerUp(index, false); }
    void UnblockPowerUp(int index) { EnablePowerUp(index, true); }
    void BlockDestroyTower() { GetDestroyTowerUIPosition()->SetActive(false); }
    void UnblockDestroyTower() { GetDestroyTowerUIPosition()->SetActive(true); }
    void EnableTopUIButton(bool enabled);
    void HidePause();

    Node* GetContent() const { return _content.Get(); }
    Node* InitPowerUpTransfrom() const { return _initPowerUpTransfrom.Get(); }
    BrekSpawnWithFinger* GetBrekSpawnTower() const { return _brekSpawnTowerWithFinger.Get(); }
    BrekSpawnWithFinger* BrekSpawnPowerUpWithFinger() const { return _brekSpawnPowerUpWithFinger.Get(); }
    bool ShowGraphicsAdjustmentRecommendation() override;
    AnalyticParameters GetParamTower() const;

private:
    void ShowLevel(int level);
    void SetTowerBoxSprite(int level);
    void InitTowers(const std::vector<std::shared_ptr<BrekTower>>& towers);
    void RegisterDeployTarget();
    void InitPowerUps();
    void ShowPowerUps(const std::vector<std::shared_ptr<BrekPowerUp>>& offered);
    void UpdateActiveTower(int pollen);
    void PutBackAllBut(const engine::Component* picked);
    TopUIPowerUpItem* FindPowerUpItem(BrekPowerUp::Type type) const;
    void EnableTower(int slot, bool enabled);
    void EnablePowerUp(int index, bool enabled);

    std::vector<Ref<TopUITowerItem>> _towerItems;
    std::string _towerItemTemplate;  // of a dealt card
    Ref<Node> _leftPanelTowerUI;
    Ref<Node> _leftPanel;  // the part that slides away
    Ref<engine::Image> imgTowerBox;
    Ref<Node> _dealtTray;
    Ref<Node> _towerUIContent;  // holds the dealt cards
    Ref<Node> _content;
    Ref<Node> _initPowerUpTransfrom;
    std::string _powerUpTemplateForUI;
    std::string _powerUpTemplateCoreGamePlay4;
    Ref<BrekSpawnWithFinger> _brekSpawnTowerWithFinger;
    Ref<BrekSpawnWithFinger> _brekSpawnPowerUpWithFinger;
    Ref<BrekSpawnWithFinger> _brekSpawnDestroyTowerWithFinger;
    std::string _destroyTowerTool;  // a template
    Ref<TopUIDestroyItem> _topUIDestroyItem;
    Ref<PollenBox> _pollen;
    Ref<engine::Label> txtLevel;
    Ref<engine::Label> txtLevelBoss;
    Ref<Node> ProgressBar;
    Ref<HudButtons> _buttons;
    Ref<TowerDragIcon> _dragIcon;
    Ref<RandomGrants> _grants;
    Ref<GraphicsAdjustRecommendationUI> _graphicsAdjustRecommendationUI;

    FingerHold _hold;
    std::vector<Ref<TopUIPowerUpItem>> powerUps;
    // The last card picked of each kind; forgotten once it has been used.
    Ref<TopUITowerItem> _cacheTowerItem;
    Ref<TopUIPowerUpItem> _cachePowerUpItem;
    Ref<TopUIDestroyItem> _cacheDestroyTowerItem;
};

}  // namespace game
