// The shop: seven tabs of cards (flower, nectar, genes, energy, amber, towers, no ads), the player's balances with a
// way to each currency's tab, the wait for the next energy, a line about the tab on show, and the shopkeeper. Other
// screens open it by showing the popup and sending Shop/"OpenShop" with the tab's number.
#pragma once

#include <array>
#include <optional>

#include "backend/session/shop_config_login_intake.h"
#include "core/constants.h"
#include "engine/scene/component.h"
#include "engine/scene/signals.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "shop/logic/shop_offer_resolver.h"
#include "telemetry/logic/analytic.h"

namespace engine {
class Button;
class Label;
class Popup;
class ScrollView;
class Toggle;
}  // namespace engine

namespace game {

class ItemShop;

// One tab: its cards in a row that scrolls sideways.
class ShopContent : public engine::Component {
public:
    FIELDS(shopType, itemShop, tsContentItemShop, scrollRect);

    BrekConstant::ShopType shopType = BrekConstant::ShopType::Flower;

    void SetupDataByAPI();
    void SetupDataByConfig();
    bool TrySetupDataByShopConfig();
    std::string TabCategory() const;
    bool FollowsShopConfig() const { return ShopConfigTabs::DrawsCategory(TabCategory()); }

    static ShopOfferResolution ResolveSlots(const ShopConfigDto* config);
    static StoreProductInfo StoreInfoOf(std::string_view productId);

    void OnEnable() override;
    void Update() override;

private:
    ItemShop* CardAt(int index);

    std::string itemShop;  // the card's template
    Ref<Node> tsContentItemShop;
    Ref<engine::ScrollView> scrollRect;
};

class ShopView : public engine::Component {
public:
    static constexpr float TabTransitionDuration = 0.28f;
    static constexpr float TabTransitionSettleSeconds = 0.3f;  // real time

    FIELDS(_flowerToggle, _nectarToggle, _amberToggle, _energyToggle, _genesToggle, _towerToggle, _adsToggle,
           shopContents, btnClose, btnNectar, btnEnergy, btnFlower, btnAmber, btnGene, txtNectar, txtEnergy, txtFlower,
           txtAmber, txtGene, txtShopInfo, tsSifu, txtEnergyCoolDown, imgEnergyCoolDown);

    // Set while a card's purchase is being started: every shop tap is ignored, and recovery waits.
    static bool& IsLockedClick() { return ShopConfigLoginIntake::ShopClickLock(); }
    // Every open shop redraws its configuration tabs once, after the frame.
    static void RequestRedraw();

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnTabActivated(int index);
    void OnShowShopInfo(int id);
    int CurrentTab() const { return _currentTabIdx; }

private:
    void OpenFirstFrame();
    void SetupData();
    void ScheduleOfferEndRedraw();
    void OnSignal(const engine::Signal& signal);
    void OnChangeCurrency();
    void CoolDownSpawnEnergy();
    void OnShowSifu(bool visible);
    void OnClose();
    void OnShortcut(int tab, Analytic event);
    void PauseMenuAnimations();
    void ResumeMenuAnimations();
    void FinalizeTabTransition();
    engine::Toggle* ToggleOfSignal(int id) const;

    // In the order of shopContents: flower, nectar, amber, energy, genes, tower, ads.
    Ref<engine::Toggle> _flowerToggle, _nectarToggle, _amberToggle, _energyToggle, _genesToggle, _towerToggle,
        _adsToggle;
    std::array<Ref<ShopContent>, 7> shopContents;
    Ref<engine::Button> btnClose, btnNectar, btnEnergy, btnFlower, btnAmber, btnGene;
    Ref<engine::Label> txtNectar, txtEnergy, txtFlower, txtAmber, txtGene;
    Ref<engine::Label> txtShopInfo;
    Ref<Node> tsSifu;
    Ref<engine::Label> txtEnergyCoolDown;
    Ref<Node> imgEnergyCoolDown;

    int _currentTabIdx = 0;
    std::optional<engine::Job> _transitionCo;
    std::array<Ref<engine::Toggle>, 7> _tabsCache;
    std::array<Vec2, 7> _shopContentAuthoredPos{};
    bool _slotsSetUp = false;
    bool _redrawPending = false;
    bool _menuDecorWasShown = false;
    std::optional<std::int64_t> _nextOfferEndMs;
    std::optional<base::Tracked> _listening;  // owns what it follows while it is enabled
};

}  // namespace game
