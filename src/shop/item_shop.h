// One card of the shop: the item's picture, its amount or name, and its price in flower or in money. A card that shows
// an offer also draws the discount (badge, struck old price, new price, the time left); a flower pack that carries the
// first-purchase bonus strikes its amount and shows the bonus amount beside it. Bought towers and no-ads show a mark
// and stop reacting. A tap starts the purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/shop_data.h"
#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "offline/logic/iap_purchase_outcome.h"
#include "offline/logic/shop_purchase_gate_policy.h"
#include "shop/logic/shop_offer_resolver.h"
#include "shop/logic/shop_texts.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

struct ConfigShopRecord;
struct ItemShopConfirmProp;
struct PurchaseItemResponse;

class ItemShop : public engine::Component {
public:
    static constexpr float StrikeOverhang = 4;
    static constexpr float MovedTextMinFontSize = 20;

    FIELDS(txtName, itemBtn, icItem, tsPurchasedByMoney, txtMoney, tsPurchasedByCurrency, txtInGameCurrency,
           tsPurchased, discountGroup, txtDiscountPercent, txtDiscountOldPrice, txtDiscountNewPrice,
           discountOldPriceStrike, discountTimeLeft, txtDiscountTimeLeft, discountItemArea, discountMovedTexts,
           discountTextPlaces, bonusTitleGroup, txtBonusOldAmount, bonusOldAmountStrike, txtBonusNewAmount);

    // A line as wide as the text it crosses, once the text can be measured.
    struct StrikeLineFit {
        bool _widthCaptured = false;
        float _authoredWidth = 0;
        bool Pending = false;
        void Fit(engine::Label* text, Node* line);
        void TryFit(engine::Label* text, Node* line);
        void Cancel() { Pending = false; }
    };

    void SetupData(const ConfigShopRecord& row);
    void SetupData(const ShopDataResponse& item);
    void SetupData(const ShopSlotView& slot, const ShopBonusTitle& title);
    void ClearOffer();

    bool DrawsOffers() const;
    bool ShowsOffer() const { return _slot && _slot->IsDiscount() && DrawsOffers(); }
    bool DrawsBonusTitle() const;
    int ShownBonusMultiplier = 0;
    const std::optional<ShopSlotView>& Slot() const { return _slot; }
    const ShopDataResponse& Data() const { return _data; }

    void ShowItemInfo();  // a placeholder that no control calls

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- The purchase that a tap starts ----
    void OnClickedItem();

private:
    struct MovedTextAuthored {
        Vec2 Position, Size;
        float FontSize = 0;
        float FontSizeMin = 0;
        bool AutoSize = false;
        static MovedTextAuthored Of(Node* rect);
    };

    std::string PulseTweenId() const;
    std::string BobTweenId() const;
    void ShowPriceGroups(bool money, bool flower);
    void MarkBought();
    void DrawBonusTitle(const ShopBonusTitle& title);
    void HideBonusTitle();
    void ShowOffer(const ShopSlotView& slot);
    void RefreshTimeLeft();
    bool ApplyDiscountLayout(bool discounted);
    void MoveTexts(bool discounted);
    void TryStartTierPulse();
    void StopTierPulse();
    void SetArt(const std::string& image);

    void CaptureTap();
    void BeginPurchaseFlow();
    void ContinuePurchase();
    void EnsureNetworkThen(Action action);
    void EnsureServerAliveThen(Action action);
    static void ShowServerNoResponse();
    void ShowGuestAccountWarning(Action onConfirm);
    static void OnPurchaseFailed(const std::string& code);
    void OnIapPurchaseSettled(const std::shared_ptr<ItemShopConfirmProp>& record, const IapPurchaseOutcome& outcome);
    void ShowIapReward(const std::shared_ptr<ItemShopConfirmProp>& record, const IapPurchaseOutcome& outcome);
    void OnPurchaseItemByMoney(const std::shared_ptr<ItemShopConfirmProp>& record, const PurchaseItemResponse& reply);

    Ref<engine::Label> txtName;
    Ref<engine::Button> itemBtn;
    Ref<engine::Image> icItem;
    Ref<Node> tsPurchasedByMoney;
    Ref<engine::Label> txtMoney;
    Ref<Node> tsPurchasedByCurrency;
    Ref<engine::Label> txtInGameCurrency;
    Ref<Node> tsPurchased;
    Ref<Node> discountGroup;
    Ref<engine::Label> txtDiscountPercent, txtDiscountOldPrice, txtDiscountNewPrice;
    Ref<Node> discountOldPriceStrike;
    Ref<Node> discountTimeLeft;
    Ref<engine::Label> txtDiscountTimeLeft;
    Ref<Node> discountItemArea;
    std::vector<Ref<Node>> discountMovedTexts;
    std::vector<Ref<Node>> discountTextPlaces;
    Ref<Node> bonusTitleGroup;
    Ref<engine::Label> txtBonusOldAmount;
    Ref<Node> bonusOldAmountStrike;
    Ref<engine::Label> txtBonusNewAmount;

    std::optional<int> _configId;  // the shop table's row of the item
    std::string _configImage;
    ShopDataResponse _data;
    bool _hasData = false;
    bool _sellable = true;  // false for a table row that names nothing the shop sells
    std::optional<PurchaseIntent> _tapIntent;
    int _tapBonusMultiplier = 0;
    ShopTapCheck _tapCheck = ShopTapCheck::None;
    std::optional<ShopDataResponse> _tapData;
    engine::Picture _tapSprite;
    std::string _tapQuantityText;
    std::optional<ShopSlotView> _slot;
    std::optional<std::int64_t> _offerEndAtMs;
    std::int64_t _shownSecondsLeft = -1;
    std::string _countdownForm;
    StrikeLineFit _priceStrike, _bonusStrike;
    bool _normalLayoutCaptured = false;
    Vec2 _normalItemPosition, _normalItemSize;
    std::vector<MovedTextAuthored> _movedTextsAuthored;
    bool _pulseScaleCached = false;
    Vec2 _pulseBaseScale{1, 1};
    bool _pulseAnchorCached = false;
    Vec2 _pulseBaseAnchor;
    bool _clickBound = true;
};

// A card's price tag that hangs from its pin and swings, out of step with its neighbours.
class HangTagSway : public engine::Component {
public:
    FIELDS(tagRect);
    void OnEnable() override;
    void Update() override { Pose(); }
    void Pose();
    void Pose(double seconds);

private:
    Ref<Node> tagRect;
    double _phaseSeconds = 0;
};

}  // namespace game
