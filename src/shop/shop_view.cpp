/*
 * Fills the shop's tabs with cards and runs the screen around them: tab switches, balances, the
 * energy countdown and the info line. Opening asks for the item list, lets the store manager
 * prepare its products, then fills each tab from the shop configuration, the item list or the
 * local table, in that order of preference. Later changes to the configuration, the store products
 * or a purchase only set a flag, and LateUpdate redraws the tabs that follow the configuration.
 * Signals and shortcut buttons switch tabs through the toggles, so each switch passes through
 * OnTabActivated.
 */
#include "shop/shop_view.h"

#include <utility>

#include "backend/session/shop_promotion_runtime.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "shop/iap_manager.h"
#include "shop/item_shop.h"
#include "shop/promotions/shop_config_refresh_runner.h"
#include "telemetry/analytics_manager.h"
#include "ui/loadout_signals.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using BrekConstant::ShopType;

constexpr float kDefaultSlideWidth = 1280;
constexpr float kMostScroll = 1.4f;
// Indexed by the signal number of a tab, not by its place among the toggles. The ads tab, number
// 6, has no entry, and OnShowShopInfo treats it apart.
constexpr std::array<std::string_view, 6> kInfoKeys = {"SHOP_INFO_FLOWER", "SHOP_INFO_NECTAR", "SHOP_INFO_GENES",
                                                       "SHOP_INFO_ENERGY", "SHOP_INFO_AMBER",  "SHOP_INFO_UNLOCK"};

// The views now enabled. OnEnable adds a view and OnDisable removes it, which lets the static
// RequestRedraw reach them without a pointer from the caller.
struct OpenShops {
    std::vector<Ref<ShopView>> views;
};

std::vector<Ref<ShopView>>& Open() {
    return base::Global<OpenShops>().views;
}

}  // namespace

REGISTER_COMPONENT(ShopContent);
REGISTER_COMPONENT(ShopView);

// ---- A tab ----

std::string ShopContent::TabCategory() const {
    return base::ToUpper(base::EnumName(shopType));
}

void ShopContent::OnEnable() {
    if (scrollRect) scrollRect->SetHorizontalPosition(0);
}

void ShopContent::Update() {
    if (!scrollRect) return;
    const float position = scrollRect->NormalizedPosition().x;
    // Holds the normalized position between 0 and the upper limit: 1.6 is put back to 1.4 and -0.2
    // to 0. An exact 0 is left alone, so a list at rest isn't written to in each frame.
    if (position >= kMostScroll) scrollRect->SetHorizontalPosition(kMostScroll);
    if (position <= 0 && position != 0) scrollRect->SetHorizontalPosition(0);
}

// A card already at this place is reused, so a redraw changes cards in place. The prefab is
// instantiated under the list only when no card is found there.
ItemShop* ShopContent::CardAt(int index) {
    if (index < tsContentItemShop->ChildCount()) {
        if (auto* card = tsContentItemShop->Child(index)->Get<ItemShop>()) return card;
    }
    return engine::Instantiate<ItemShop>(itemShop, tsContentItemShop.Get());
}

// The sources are tried in turn: the shop configuration, then the item list for this type, and the
// local table only when that list is empty.
void ShopContent::SetupDataByAPI() {
    if (TrySetupDataByShopConfig()) return;
    const std::vector<ShopDataResponse> items = BrekDataManager::Instance()->GetShopDataByType(shopType);
    if (items.empty()) return SetupDataByConfig();
    for (int i = 0; i < std::ssize(items); ++i) {
        ItemShop* card = CardAt(i);
        card->SetupData(items[i]);
        card->GetNode()->SetActive(true);
    }
}

void ShopContent::SetupDataByConfig() {
    for (const ConfigShopRecord& row : ConfigManager::Instance()->ConfigShop().GetListDataByType(shopType)) {
        // The row's own index picks the card, not its order in the table. A negative index, such
        // as -1, lands on the first card.
        ItemShop* card = CardAt(std::max(0, row.itemIndex));
        card->SetupData(row);
        card->GetNode()->SetActive(true);
    }
}

ShopOfferResolution ShopContent::ResolveSlots(const ShopConfigDto* config) {
    // An item counts as drawable only if the local shop table has a row for it, since the
    // configuration may name items this build doesn't know.
    const auto hasLocalArt = [](int itemId) {
        return ConfigManager::Instance()->ConfigShop().GetDataById(itemId) != nullptr;
    };
    const BrekDataManager* data = BrekDataManager::Instance();
    // While the player's data isn't loaded, ads count as not removed.
    const bool noAds = data && data->GetUserData() && data->GetUserData()->IsRemovedAds();
    return ShopOfferResolver::Resolve(config, ShopPromotionRuntime::TryDisplayNow(),
                                      &ShopPromotionRuntime::Session().HiddenOfferItemIds(), &StoreInfoOf, noAds,
                                      hasLocalArt);
}

// Handed to the resolver as a plain function. Without a store manager each product is reported as
// unknown, so the slots can still be resolved.
StoreProductInfo ShopContent::StoreInfoOf(std::string_view productId) {
    BrekIAPManager* iap = BrekIAPManager::Instance();
    return iap ? iap->GetStoreProductInfo(std::string(productId)) : StoreProductInfo::Unknown();
}

bool ShopContent::TrySetupDataByShopConfig() {
    const auto config = ShopPromotionRuntime::Config();
    // False sends SetupDataByAPI on to the item list. That is the case for a tab that doesn't
    // follow the configuration, for a missing configuration and for one without base packs.
    if (!FollowsShopConfig() || !config || config->basePacks.empty()) return false;
    const std::string category = TabCategory();
    const ShopOfferResolution resolution = ResolveSlots(config.get());
    const std::vector<ShopSlotView> slots = ShopConfigTabs::SlotsOf(&resolution, category);
    // An empty result is logged but still ends in true, so the tab doesn't fall back to the item
    // list and mix two sources.
    if (slots.empty()) {
        const int packs = ShopConfigTabs::PacksOf(config.get(), category);
        base::LogWarning(
            "[Shop] The shop config draws no {} card: it has {} {} pack(s), {} dropped for a missing ConfigShop row. "
            "The tab stays empty.",
            category, packs, category, packs);
    }
    // Worked out once for the whole tab, so that its cards agree on the bonus even though each
    // gets its own title.
    const int multiplier = ShopBonusTitleRule::ActiveMultiplier(ShopPromotionRuntime::EffectiveFirstPurchase(),
                                                                ShopPromotionRuntime::BonusUsedThisSession());
    for (int i = 0; i < std::ssize(slots); ++i) {
        ItemShop* card = CardAt(i);
        card->SetupData(slots[i], ShopBonusTitleRule::For(&slots[i], multiplier));
        card->GetNode()->SetActive(true);
    }
    // Cards left from an earlier, longer fill are hidden and kept for reuse: with 4 slots and 6
    // cards, the cards at 4 and 5 go dark. Children that aren't cards are left as they are.
    for (int i = static_cast<int>(slots.size()); i < tsContentItemShop->ChildCount(); ++i) {
        Node* child = tsContentItemShop->Child(i);
        if (child->Get<ItemShop>()) child->SetActive(false);
    }
    return true;
}

// ---- The screen ----

void ShopView::RequestRedraw() {
    for (const Ref<ShopView>& view : Open()) {
        if (view) view->_redrawPending = true;
    }
}

void ShopView::OnCreate() {
    // Subscribed for the view itself and not for _listening, so OnDisable doesn't end it.
    Signals::OpenShop.Stream().Subscribe(this, [this](const engine::Signal& signal) { OnSignal(signal); });
    // This order must match shopContents and _shopContentAuthoredPos, as one index is used for all
    // three. It differs from the signal numbers, which ToggleOfSignal maps.
    _tabsCache = {_flowerToggle, _nectarToggle, _amberToggle, _energyToggle, _genesToggle, _towerToggle, _adsToggle};
    _currentTabIdx = -1;
    for (int i = 0; i < std::ssize(_tabsCache); ++i) {
        // The resting places are noted before any slide moves a tab. Each later slide starts from
        // or returns to them.
        if (shopContents[i]) _shopContentAuthoredPos[i] = shopContents[i]->GetNode()->AnchoredPosition();
        if (!_tabsCache[i]) continue;
        _tabsCache[i]->onValueChanged.Subscribe(this, [this, i](bool on) {
            if (on) OnTabActivated(i);
        });
        // The first toggle found on decides the opening tab; if none is on, the first tab is taken
        // below.
        if (_currentTabIdx < 0 && _tabsCache[i]->IsOn()) _currentTabIdx = i;
    }
    if (_currentTabIdx < 0) _currentTabIdx = 0;
    for (int i = 0; i < std::ssize(shopContents); ++i) {
        if (shopContents[i]) shopContents[i]->GetNode()->SetActive(i == _currentTabIdx);
    }
}

void ShopView::Start() {
    After(0, [this] { OpenFirstFrame(); });
}

// Opening: the list of items, then the store's products, then every tab.
void ShopView::OpenFirstFrame() {
    BrekPopupManager::Instance()->ShowLoading();
    const Action hideLoading = [] { BrekPopupManager::Instance()->HideLoading(); };
    // The loading cover comes off on two paths: a refusal hides it at once, and success hides it
    // at the end of SetupData, once the tabs are filled.
    Economy().ShopItems({.done = base::Owned(this,
                                             [this](std::vector<ShopDataResponse> items) {
                                                 PlayPopupSound();
                                                 EconomyApplier::Apply(items);
                                                 const Action fill = base::Owned(this, [this] {
                                                     SetupData();
                                                     OnShowSifu(true);
                                                 });
                                                 BrekIAPManager* iap = BrekIAPManager::Instance();
                                                 // With a store manager, the fill is handed over to
                                                 // run when the manager calls it. Without one the
                                                 // tabs are filled straight away.
                                                 iap ? iap->OpenShop(items, fill) : fill();
                                             }),
                         .refused = [hideLoading](const EconomyRefusal&) { hideLoading(); }});
    OnChangeCurrency();
    CoolDownSpawnEnergy();
    // Doesn't wait for the item list. A configuration that arrives later is announced by
    // ConfigChanged, which marks the view for a redraw.
    ShopConfigRefreshRunner::RequestRefresh(ShopRefreshRequest::ShopOpen());
}

void ShopView::SetupData() {
    for (const Ref<ShopContent>& content : shopContents) {
        if (!content) continue;
        // Each tab is guarded by itself, so one that throws leaves the others filled and the
        // loading cover still comes off.
        try {
            content->SetupDataByAPI();
        } catch (const std::exception& error) {
            base::LogError("[Shop] the {} tab could not be filled: {}", content->TabCategory(), error.what());
        }
    }
    // From here on LateUpdate may redraw. A change that came earlier needs no redraw of its own,
    // since this first fill has read the configuration as it now stands.
    _slotsSetUp = true;
    BrekPopupManager::Instance()->HideLoading();
    ScheduleOfferEndRedraw();
}

void ShopView::ScheduleOfferEndRedraw() {
    const std::optional<std::int64_t> now = ShopPromotionRuntime::TryDisplayNow();
    // Without a display time no end is watched, and any earlier one is dropped.
    _nextOfferEndMs =
        now ? ShopOfferEndSchedule::NextEndAfter(ShopPromotionRuntime::Config().get(), *now) : std::nullopt;
}

void ShopView::OnEnable() {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::MM_SHOP);
    Open().push_back(this);
    // A fresh owner for each time the view is enabled. The subscriptions below hang on it, and
    // OnDisable drops them together by resetting it.
    const Owner owner = &_listening.emplace();
    Signals::BalancesChanged.Stream().Subscribe(owner, [this] { OnChangeCurrency(); });
    btnClose->onClick.Subscribe(owner, [this] { OnClose(); });
    // The numbers passed are signal numbers, so the gene button sends 2 although its toggle stands
    // at place 4.
    btnFlower->onClick.Subscribe(owner, [this] { OnShortcut(0, Analytic::FLOWER); });
    btnNectar->onClick.Subscribe(owner, [this] { OnShortcut(1, Analytic::NECTAR); });
    btnGene->onClick.Subscribe(owner, [this] { OnShortcut(2, Analytic::GENES); });
    btnEnergy->onClick.Subscribe(owner, [this] { OnShortcut(3, Analytic::ENERGY); });
    btnAmber->onClick.Subscribe(owner, [this] { OnShortcut(4, Analytic::AMBER); });
    if (auto* coolDown = BrekCoolDownManager::Instance())
        coolDown->OnNextEnergyTimeChanged.Subscribe(owner, [this] { CoolDownSpawnEnergy(); });
    PauseMenuAnimations();
    ShopPromotionRuntime::ConfigChanged().Subscribe(owner, [this] { _redrawPending = true; });
    if (BrekIAPManager* iap = BrekIAPManager::Instance()) {
        iap->StoreProductsChanged.Subscribe(owner, [this] { _redrawPending = true; });
        iap->PurchaseSettled.Subscribe(owner, [this] { _redrawPending = true; });
    }
}

void ShopView::OnDisable() {
    // Empty references are swept out along with this view.
    std::erase_if(Open(), [this](const Ref<ShopView>& view) { return !view || view.Get() == this; });
    _listening.reset();
    _redrawPending = false;
    ResumeMenuAnimations();
    // No slide may be left halfway when the view goes away, or a tab would be out of place at the
    // next opening.
    FinalizeTabTransition();
}

// Several changes within a frame cost one redraw, which never fills the tabs of the item list again.
void ShopView::LateUpdate() {
    if (_nextOfferEndMs) {
        const std::optional<std::int64_t> now = ShopPromotionRuntime::TryDisplayNow();
        if (now && *now >= *_nextOfferEndMs) {
            // Cleared so that one end asks for one redraw. With an end at 5000, a time of 4990
            // does nothing and 5003 sets the flag; ScheduleOfferEndRedraw then looks for the end
            // after that.
            _nextOfferEndMs.reset();
            _redrawPending = true;
        }
    }
    // The flag is taken down before the conditions below are tested, so a request that can't be
    // served yet isn't tried again in each frame.
    if (!std::exchange(_redrawPending, false)) return;
    if (!_slotsSetUp || !ShopPromotionRuntime::Config()) return;
    for (const Ref<ShopContent>& content : shopContents) {
        if (!content || !content->FollowsShopConfig()) continue;
        try {
            content->SetupDataByAPI();
        } catch (const std::exception& error) {
            base::LogError("[Shop] the {} tab could not be redrawn: {}", content->TabCategory(), error.what());
        }
    }
    ScheduleOfferEndRedraw();
}

void ShopView::OnTabActivated(int index) {
    // Choosing the current tab again does nothing, and a missing tab on either side stops the
    // switch before the current index changes.
    if (index < 0 || index == _currentTabIdx || index >= std::ssize(shopContents)) return;
    if (!shopContents[index] || _currentTabIdx < 0 || !shopContents[_currentTabIdx]) return;
    const int old = std::exchange(_currentTabIdx, index);
    // The line under the cards follows the tab, whichever way it was opened.
    constexpr std::array<int, 7> kInfoOfTab = {0, 1, 4, 3, 2, 5, 6};
    // Turns a toggle's place into a signal number: place 2 is amber, whose number is 4, so the
    // line shows SHOP_INFO_AMBER.
    OnShowShopInfo(kInfoOfTab[index]);
    // The timer of an earlier switch would hide its outgoing tab, which may be the very one now
    // coming in, so it is stopped first.
    if (_transitionCo) _transitionCo->Stop();
    Node* from = shopContents[old]->GetNode();
    Node* to = shopContents[index]->GetNode();
    from->SetActive(true);
    to->SetActive(true);
    const float parentWidth = from->Parent() ? from->Parent()->Size().x : 0;
    const float width = parentWidth > 0 ? parentWidth : kDefaultSlideWidth;
    engine::KillTweens(from);
    engine::KillTweens(to);
    // The noted resting places are used and not the present ones, since a slide cut short leaves a
    // tab somewhere between.
    const Vec2 fromRest = _shopContentAuthoredPos[old];
    const Vec2 toRest = _shopContentAuthoredPos[index];
    from->SetAnchoredPosition(fromRest);
    // The new tab comes in from the right whichever way the index moves. With both at rest at 0
    // and a width of 1280, the old one runs from 0 to -1280 and the new one from 1280 to 0.
    to->SetAnchoredPosition(toRest + Vec2(width, 0));
    engine::TweenAnchoredMoveX(from, fromRest.x - width, TabTransitionDuration)
        .SetEase(engine::Ease::InOutSine)
        .OnRealTime();
    engine::TweenAnchoredMoveX(to, toRest.x, TabTransitionDuration).SetEase(engine::Ease::InOutSine).OnRealTime();
    _transitionCo = After(TabTransitionSettleSeconds, [this, from = Ref<Node>(from), fromRest] {
        if (from) {
            from->SetActive(false);
            // Put back while hidden, so the tab is already in place when it is next shown.
            from->SetAnchoredPosition(fromRest);
        }
        _transitionCo.reset();
    });
}

// Ends a slide at once: the timer and tweens stop, each tab returns to its resting place and only
// the current one stays active. With no slide running it just confirms that state.
void ShopView::FinalizeTabTransition() {
    if (_transitionCo) _transitionCo->Stop();
    _transitionCo.reset();
    for (int i = 0; i < std::ssize(shopContents); ++i) {
        if (!shopContents[i]) continue;
        Node* node = shopContents[i]->GetNode();
        engine::KillTweens(node);
        node->SetAnchoredPosition(_shopContentAuthoredPos[i]);
        node->SetActive(i == _currentTabIdx);
    }
}

// The tabs' numbers follow the currencies; the toggles stand in another order.
engine::Toggle* ShopView::ToggleOfSignal(int id) const {
    switch (id) {
        case 0: return _flowerToggle.Get();
        case 1: return _nectarToggle.Get();
        case 2: return _genesToggle.Get();
        case 3: return _energyToggle.Get();
        case 4: return _amberToggle.Get();
        case 5: return _towerToggle.Get();
        case 6: return _adsToggle.Get();
        default: return nullptr;
    }
}

void ShopView::OnSignal(const engine::Signal& signal) {
    if (!signal.value.has_value()) return;
    const int id = signal.As<int>();
    PlayButtonSound();
    // Set here as well as in OnTabActivated, which returns early when the signal names the tab
    // already open.
    OnShowShopInfo(id);
    if (engine::Toggle* toggle = ToggleOfSignal(id)) toggle->SetIsOn(true);
}

void ShopView::OnShowShopInfo(int id) {
    const bool known = id >= 0 && id < std::ssize(kInfoKeys);
    if (known) txtShopInfo->SetKey(kInfoKeys[id]);
    // The ads tab clears the line. A number outside 0 to 6 changes neither the text nor the plate.
    if (id == 6) txtShopInfo->SetText("");
    // The plate the text sits on goes with it, so that no empty bar is left under the cards.
    if (engine::Node* plate = txtShopInfo->GetNode()->Parent(); plate && (known || id == 6)) plate->SetActive(known);
}

void ShopView::OnShortcut(int tab, Analytic event) {
    if (engine::Toggle* toggle = ToggleOfSignal(tab)) toggle->SetIsOn(true);
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(event, AnalyticParam::LOCATION, "SHOP");
    OnShowShopInfo(tab);
}

void ShopView::OnChangeCurrency() {
    const BrekDataManager* data = BrekDataManager::Instance();
    // Before the player's data is there, the labels keep what they show.
    if (!data || !data->GetUserData()) return;
    const BrekUserData& player = *data->GetUserData();
    txtFlower->SetText(std::to_string(player.Flower()));
    txtNectar->SetText(std::to_string(player.Nectar()));
    txtGene->SetText(std::to_string(player.Genes()));
    txtAmber->SetText(std::to_string(player.Amber()));
    txtEnergy->SetText(std::to_string(player.Energy()) + "/10");
}

void ShopView::CoolDownSpawnEnergy() {
    const BrekCoolDownManager* coolDown = BrekCoolDownManager::Instance();
    // A missing manager counts as no time left, so the branch that reads the countdown text is
    // entered only with a manager at hand.
    const std::int64_t remaining = coolDown ? coolDown->NextTimeEnergy() : 0;
    if (remaining > 0) {
        imgEnergyCoolDown->SetActive(true);
        txtEnergyCoolDown->SetText(coolDown->CountDownText());
        return;
    }
    imgEnergyCoolDown->SetActive(false);
    txtEnergyCoolDown->SetText("");
    // A countdown that has run out may have brought energy, so the balances are written again.
    OnChangeCurrency();
}

void ShopView::OnShowSifu(bool visible) {
    if (tsSifu) tsSifu->SetActive(visible);
}

// The main menu's decor rests while the shop covers it. What another screen had already put to rest stays so.
void ShopView::PauseMenuAnimations() {
    _menuDecorWasShown = MenuDecorState::IsShown();
    if (_menuDecorWasShown) Signals::MenuDecor.Send(false);
}

void ShopView::ResumeMenuAnimations() {
    // The flag is taken down as it is read, so one pause leads to at most one signal that brings
    // the decor back.
    if (std::exchange(_menuDecorWasShown, false)) Signals::MenuDecor.Send(true);
}

void ShopView::OnClose() {
    PlayButtonSound();
    Signals::RefreshBadges.Send();
    OnShowSifu(false);
    // Sent on each close, whether or not anything was bought, so those who show the loadout can
    // refresh.
    engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kTowerChanged, std::string());
    engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kPowerUpChanged, std::string());
    // The popup is looked up among the parents; a view placed outside one has nothing to hide.
    if (engine::Popup* popup = GetNode()->GetInParents<engine::Popup>()) popup->Hide();
    MenuMessage::SendSoon(MenuMessage::kCheckReward);
}

}  // namespace game
