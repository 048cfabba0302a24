/*
 * Fills a shop card from a config table row, a server item or a promotion slot, and keeps its
 * picture, price and labels in step. The three fill paths record the item to be sold and its table
 * row, pick which price group shows, and close the card to taps when the item is already owned.
 * Discount layout and idle animation share one resting position for the picture, so a bob in
 * progress is never mistaken for where the picture belongs. Work that must wait for a later frame,
 * namely the countdown and the measuring of struck text, is carried on from Update. A separate
 * small component swings the hanging price tag from the real-time clock.
 */
#include "shop/item_shop.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "offline/logic/shop_catalog.h"
#include "shop/iap_manager.h"
#include "ui/popups/back_end_needed.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

using BrekConstant::ShopType;

// Cards at this sibling index and beyond share the widest pulse: 1 + 0.02 + 0.012 * 5 = 1.08 of
// the base scale.
constexpr int kMostPulseIndex = 5;
// The bob runs between the resting height and this much above it, never below.
constexpr float kBobRise = 3;

// While the user data is absent this answers false, so the card is drawn as still for sale.
bool OwnsNoAds() {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data && data->GetUserData() && data->GetUserData()->IsRemovedAds();
}

std::string Quantity(std::int64_t amount) {
    return "x" + ShopAmountText::Of(amount);
}

// The float's own shortest text: 100, 12.5.
std::string CostText(float cost) {
    return fmt::format("{}", cost);
}

}  // namespace

REGISTER_COMPONENT(ItemShop);
REGISTER_COMPONENT(HangTagSway);

// The node's id makes the tween name unique to this card, so killing it leaves the neighbours'
// animations running.
std::string ItemShop::PulseTweenId() const {
    return fmt::format("ItemShop.Pulse.{}", GetNode()->Id());
}

std::string ItemShop::BobTweenId() const {
    return fmt::format("ItemShop.Bob.{}", GetNode()->Id());
}

// False for a template that lacks any of these four. ShowsOffer then stays false and a discounted
// slot is drawn with the plain money label.
bool ItemShop::DrawsOffers() const {
    return discountGroup && txtDiscountPercent && txtDiscountOldPrice && txtDiscountNewPrice;
}

bool ItemShop::DrawsBonusTitle() const {
    return bonusTitleGroup && txtBonusOldAmount && bonusOldAmountStrike && txtBonusNewAmount;
}

void ItemShop::OnEnable() {
    itemBtn->onClick.Subscribe(this, [this] {
        // Read at tap time, so a fill can silence or revive the card without touching the
        // subscription.
        if (!_clickBound) return;
        // A pack sold for money is paid through the game's server; without one, the card says so and no store opens.
        if (_hasData && _data.iap && BackEnd::TellIfMissing("SHOP_PACK_NEEDS_SERVER")) return PlayButtonSound();
        OnClickedItem();
    });
    // Covers a card that was filled before and then disabled, since OnDisable killed its tweens. A
    // card with no table row yet simply gets no pulse here.
    TryStartTierPulse();
}

void ItemShop::OnDisable() {
    itemBtn->onClick.Unsubscribe(this);
    // Puts the picture back at rest as well, so a disabled card does not freeze halfway through a
    // bob.
    StopTierPulse();
}

void ItemShop::Update() {
    if (_offerEndAtMs) RefreshTimeLeft();
    // Both calls return at once unless a fit is pending. The retry is needed because a label can
    // be filled while it is inactive, when it cannot be measured yet.
    _priceStrike.TryFit(txtDiscountOldPrice.Get(), discountOldPriceStrike.Get());
    _bonusStrike.TryFit(txtBonusOldAmount.Get(), bonusOldAmountStrike.Get());
}

// Both flags may be false: a bought card shows neither price.
void ItemShop::ShowPriceGroups(bool money, bool flower) {
    tsPurchasedByMoney->SetActive(money);
    tsPurchasedByCurrency->SetActive(flower);
}

// Call this after the price groups are chosen, because it hides them both. The next fill undoes it
// by hiding the mark and making the button interactable again.
void ItemShop::MarkBought() {
    ShowPriceGroups(false, false);
    if (tsPurchased) tsPurchased->SetActive(true);
    itemBtn->SetInteractable(false);
}

void ItemShop::SetArt(const std::string& image) {
    // An empty name keeps the picture the card already has.
    if (!image.empty()) icItem->picture = SpriteManager::Instance()->GetUISprite(image);
}

// Emptying the end time is what stops the countdown in Update. The money group is not brought back
// here, so the caller must choose a price group afterwards.
void ItemShop::ClearOffer() {
    _slot.reset();
    _offerEndAtMs.reset();
    _priceStrike.Cancel();
    HideBonusTitle();
    ApplyDiscountLayout(false);
}

// ---- Filling ----

void ItemShop::SetupData(const ConfigShopRecord& row) {
    ClearOffer();
    _configId = row.id;
    _configImage = row.image;
    ShowPriceGroups(false, false);
    if (tsPurchased) tsPurchased->SetActive(false);
    itemBtn->SetInteractable(true);
    _clickBound = true;
    // A pack name is split at its first blank into a text key and a literal tail. "GEMS 500" sets
    // the key GEMS and then appends " 500" to the label's text. SetKey must come first, as the
    // tail is added to what it leaves in the label. Tower and no-ads names are shown whole.
    const size_t blank = row.name.find(' ');
    if (row.type != ShopType::Tower && row.type != ShopType::Remove_ads && blank != std::string::npos) {
        txtName->SetKey(row.name.substr(0, blank));
        txtName->SetText(txtName->Text() + " " + row.name.substr(blank + 1));
    } else {
        txtName->SetText(row.name);
    }
    // An empty price marks a row paid in flower; otherwise the price text is money and cost is not
    // shown.
    if (row.price.empty()) {
        ShowPriceGroups(false, true);
        txtInGameCurrency->SetText(CostText(row.cost));
    } else {
        ShowPriceGroups(true, false);
        txtMoney->SetText(ShopPrice::DisplayText(row.price));
    }
    if (row.type != ShopType::Remove_ads) SetArt(row.image);
    // A row is sold only as what it shows: a tower, for the flower it shows.
    _sellable = row.type == ShopType::Tower && row.price.empty();
    // The row's desc fills both the property code and the product id. With iap false, the tap
    // handler skips its server check.
    _data = {row.id, "Tower", row.desc, "TOWER", row.desc, static_cast<int>(std::lround(row.cost)), 1, false};
    _hasData = true;
    GetNode()->SetName(fmt::format("Item{}", _data.itemId));
    if (auto towers = BrekDataManager::Instance()->GetTowerData(); towers && towers->GetTowerDataByCode(row.desc))
        MarkBought();
    TryStartTierPulse();
}

void ItemShop::SetupData(const ShopDataResponse& item) {
    ClearOffer();
    ShowPriceGroups(false, false);
    if (tsPurchased) tsPurchased->SetActive(false);
    itemBtn->SetInteractable(true);
    _clickBound = true;
    _sellable = true;
    txtName->SetText(Quantity(item.quantity));
    _data = item;
    _hasData = true;
    GetNode()->SetName(fmt::format("Item{}", _data.itemId));
    const ConfigShopRecord* row = ConfigManager::Instance()->ConfigShop().GetDataById(item.itemId);
    // An item without a table row clears the id, so the card gets neither table art nor a pulse.
    _configId = row ? std::optional(row->id) : std::nullopt;
    _configImage = row ? row->image : "";
    if (item.iap) {
        ShowPriceGroups(true, false);
        const BrekIAPManager* iap = BrekIAPManager::Instance();
        const auto product = iap ? iap->GetProductInfo(item.iapProductId) : std::nullopt;
        // The store's localized price wins. Without it the table price is used, so "4.99" becomes
        // "$4.99" before formatting, and with no row either the text is empty.
        const std::string price = product ? product->localizedPriceText : row ? "$" + row->price : "";
        txtMoney->SetText(ShopPrice::DisplayText(price));
        // Owned no-ads keeps the money group visible because its label carries the word for
        // purchased. The early return also skips the art and the pulse.
        if (item.shopCategory == ShopPromotionCodes::CategoryRemoveAds && OwnsNoAds()) {
            txtMoney->SetText(Tr("PURCHASED"));
            _clickBound = false;
            if (tsPurchased) tsPurchased->SetActive(true);
            itemBtn->SetInteractable(false);
            return;
        }
    } else {
        ShowPriceGroups(false, true);
        txtInGameCurrency->SetText(ShopAmountText::Of(item.priceInFlower));
    }
    if (row) SetArt(row->image);
    if (auto towers = BrekDataManager::Instance()->GetTowerData()) {
        const auto tower = towers->GetTowerDataByCode(base::ToUpper(item.propertyCode));
        // The economy decides what counts as bought: when towerBoughtByStatus is off, an entry for
        // the tower is enough; when it is on, its status must also be kOwning.
        if (tower && (!Economy().ShopNeeds().towerBoughtByStatus || tower->status == TowerStatus::kOwning))
            MarkBought();
    }
    TryStartTierPulse();
}

void ItemShop::SetupData(const ShopSlotView& slot, const ShopBonusTitle& title) {
    const BasePackDto& pack = slot.BasePack;
    // Kept before the id is overwritten below, so the end of the method can tell whether the card
    // now shows another row.
    const std::optional<int> previousRow = _configId;
    // Must be stored before ShowsOffer is asked, which reads it. ClearOffer is not used in this
    // overload, since it would move a discounted picture back to its normal place on every redraw.
    _slot = slot;
    _offerEndAtMs.reset();
    _priceStrike.Cancel();
    ShowPriceGroups(true, false);
    if (tsPurchased) tsPurchased->SetActive(false);
    itemBtn->SetInteractable(true);
    _clickBound = true;
    _sellable = true;
    DrawBonusTitle(slot.Kind == ShopSlotKind::OwnedNoAds ? ShopBonusTitle::None() : title);
    txtName->SetText(Quantity(pack.quantity));
    // The catalog gives the name and property code. A pack it does not list falls back to its
    // category as the name and an empty code.
    const ShopCatalog::Entry* entry = ShopCatalog::ForBasePack(pack.itemId, pack.shopCategory);
    _data = {pack.itemId,
             entry ? std::string(entry->ItemName) : pack.shopCategory,
             entry ? std::string(entry->PropertyCode) : "",
             pack.shopCategory,
             pack.iapProductId,
             0,
             pack.quantity,
             true};
    _hasData = true;
    GetNode()->SetName(fmt::format("Item{}", _data.itemId));
    const ConfigShopRecord* row = ConfigManager::Instance()->ConfigShop().GetDataById(pack.itemId);
    _configId = row ? std::optional(row->id) : std::nullopt;
    _configImage = row ? row->image : "";
    // Has to follow ShowPriceGroups, because a discounted layout hides the money group that was
    // just shown.
    const bool changed = ApplyDiscountLayout(ShowsOffer());
    if (slot.Kind == ShopSlotKind::OwnedNoAds) {
        txtMoney->SetText(Tr("PURCHASED"));
        _clickBound = false;
        if (tsPurchased) tsPurchased->SetActive(true);
        itemBtn->SetInteractable(false);
        return;
    }
    if (ShowsOffer()) {
        ShowOffer(slot);
    } else {
        // A discounted slot gets here only when the template cannot draw offers, and then the base
        // price is shown. A missing price leaves the label empty.
        const std::optional<std::string>& price = slot.IsDiscount() ? slot.BasePriceText : slot.PriceText;
        txtMoney->SetText(price.value_or(""));
    }
    if (row) SetArt(row->image);
    // A redraw that changes nothing leaves the running pulse alone, so that the picture does not jump.
    if (changed || previousRow != _configId || !engine::IsTweening(std::string_view(PulseTweenId())))
        TryStartTierPulse();
}

void ItemShop::DrawBonusTitle(const ShopBonusTitle& title) {
    // A template without the bonus nodes falls back to the plain name, and the shown multiplier
    // goes to 0.
    if (!title.Shows || !DrawsBonusTitle()) return HideBonusTitle();
    bonusTitleGroup->SetActive(true);
    // The name and the bonus group stand in for each other; HideBonusTitle reverses both switches.
    txtName->GetNode()->SetActive(false);
    txtBonusOldAmount->SetText(Quantity(title.OldAmount));
    txtBonusNewAmount->SetText(Quantity(title.NewAmount));
    _bonusStrike.Fit(txtBonusOldAmount.Get(), bonusOldAmountStrike.Get());
    ShownBonusMultiplier = title.Multiplier;
}

void ItemShop::HideBonusTitle() {
    // Reset ahead of the template check, so the multiplier is nonzero only while a bonus title is
    // really drawn.
    ShownBonusMultiplier = 0;
    _bonusStrike.Cancel();
    if (!DrawsBonusTitle()) return;
    bonusTitleGroup->SetActive(false);
    txtName->GetNode()->SetActive(true);
}

void ItemShop::ShowOffer(const ShopSlotView& slot) {
    txtDiscountPercent->SetText(OfferBadgeText::Format(Tr("SHOP_DISCOUNT_BADGE"), slot.DiscountPercent));
    txtDiscountOldPrice->SetText(slot.StruckPriceText.value_or(""));
    txtDiscountNewPrice->SetText(slot.PriceText.value_or(""));
    // The line is measured against the old price, so that text must be set first.
    _priceStrike.Fit(txtDiscountOldPrice.Get(), discountOldPriceStrike.Get());
    _countdownForm = Tr("SHOP_COUNTDOWN_DAYS_HOURS_MINUTES");
    // Marks that no time has been drawn yet, so the first refresh is not skipped as unchanged,
    // even at zero seconds.
    _shownSecondsLeft = -1;
    _offerEndAtMs = slot.EndAtMs;
    RefreshTimeLeft();
}

void ItemShop::RefreshTimeLeft() {
    if (!_offerEndAtMs) return;
    const std::optional<std::int64_t> now = ShopPromotionRuntime::TryDisplayNow();
    // With no display time available the offer counts as having zero seconds left.
    const std::int64_t secondsLeft = now ? OfferCountdownText::SecondsLeft(*_offerEndAtMs - *now) : 0;
    // Update calls this every frame, but the text is rebuilt only when the whole second changes.
    if (secondsLeft == _shownSecondsLeft) return;
    _shownSecondsLeft = secondsLeft;
    const std::optional<std::string> text = OfferCountdownText::FormatWithMinutes(secondsLeft, _countdownForm);
    // When the formatter gives no text, the whole time block is hidden.
    if (discountTimeLeft) discountTimeLeft->SetActive(text.has_value());
    if (text && txtDiscountTimeLeft) txtDiscountTimeLeft->SetText(*text);
}

// Returns true only if the picture's size or resting place changed, which tells the slot fill to
// restart the pulse. Without an item area the picture stays put and the answer is false, though
// the groups and texts still switch.
bool ItemShop::ApplyDiscountLayout(bool discounted) {
    Node* art = icItem->GetNode();
    // Taken once, before the first move, since later reads could return the discounted layout as
    // the normal one.
    if (!_normalLayoutCaptured) {
        _normalLayoutCaptured = true;
        _normalItemSize = art->SizeDelta();
        _normalItemPosition = _pulseAnchorCached ? _pulseBaseAnchor : art->AnchoredPosition();
    }
    if (discountGroup) discountGroup->SetActive(discounted);
    if (discounted) tsPurchasedByMoney->SetActive(false);
    MoveTexts(discounted);
    if (!discountItemArea) return false;
    Vec2 size = _normalItemSize;
    Vec2 position = _normalItemPosition;
    if (discounted) {
        const Vec2 box = discountItemArea->Size();
        const ShopCardLayout::Size fit = ShopCardLayout::FitInside(_normalItemSize.x, _normalItemSize.y, box.x, box.y);
        size = {fit.width, fit.height};
        position = discountItemArea->AnchoredPosition();
    }
    // Compares squared distance, so differences up to about 0.00001 units count as equal and float
    // noise does not trigger a move.
    const auto differs = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) > 1e-10f; };
    // Measured from where the picture rests, not from where its bob has taken it.
    const Vec2 resting = _pulseAnchorCached ? _pulseBaseAnchor : art->AnchoredPosition();
    const bool moved = differs(art->SizeDelta(), size) || differs(resting, position);
    if (moved) {
        art->SetSizeDelta(size);
        art->SetAnchoredPosition(position);
    }
    // Stored even when nothing moved: the pulse starts from this point and StopTierPulse returns
    // to it. A running bob still aims at the old height until it is restarted.
    _pulseBaseAnchor = position;
    _pulseAnchorCached = true;
    return moved;
}

ItemShop::MovedTextAuthored ItemShop::MovedTextAuthored::Of(Node* rect) {
    // An empty entry for a null node keeps this list index for index with discountMovedTexts.
    if (!rect) return {};
    const engine::Label* label = rect->Get<engine::Label>();
    if (!label) return {rect->AnchoredPosition(), rect->SizeDelta()};
    return {rect->AnchoredPosition(), rect->SizeDelta(), label->size, label->minSize, label->shrink};
}

void ItemShop::MoveTexts(bool discounted) {
    if (discountMovedTexts.empty() || discountTextPlaces.empty()) return;
    // Captured on the first call only, while the texts are still where the template put them.
    if (_movedTextsAuthored.empty()) {
        for (const Ref<Node>& text : discountMovedTexts)
            _movedTextsAuthored.push_back(MovedTextAuthored::Of(text.Get()));
    }
    // Texts and places pair up by index, and extras stay where they are: three texts with two
    // places move only the first two.
    const size_t count = std::min({discountMovedTexts.size(), discountTextPlaces.size(), _movedTextsAuthored.size()});
    for (size_t i = 0; i < count; ++i) {
        Node* text = discountMovedTexts[i].Get();
        Node* place = discountTextPlaces[i].Get();
        if (!text || !place) continue;
        const MovedTextAuthored& authored = _movedTextsAuthored[i];
        text->SetAnchoredPosition(discounted ? place->AnchoredPosition() : authored.Position);
        text->SetSizeDelta(discounted ? place->SizeDelta() : authored.Size);
        if (auto* label = text->Get<engine::Label>()) {
            // A moved text shrinks to fit its new place, and takes back its template's sizing where it returns.
            label->size = authored.FontSize;
            label->shrink = discounted || authored.AutoSize;
            // The lower limit never exceeds the label's own size: size 32 may shrink to 20, while
            // size 16 keeps 16 as its minimum.
            label->minSize = discounted ? std::min(authored.FontSize, MovedTextMinFontSize) : authored.FontSizeMin;
        }
    }
}

void ItemShop::StrikeLineFit::Fit(engine::Label* text, Node* line) {
    Pending = true;
    TryFit(text, line);
}

void ItemShop::StrikeLineFit::TryFit(engine::Label* text, Node* line) {
    if (!Pending) return;
    // With no text or no line there is nothing to wait for, so the request is dropped.
    if (!text || !line) {
        Pending = false;
        return;
    }
    // The template's width is saved before the first resize, as the fallback for text that
    // measures empty.
    if (!_widthCaptured) {
        _widthCaptured = true;
        _authoredWidth = line->SizeDelta().x;
    }
    // Leaves Pending set, so Update tries again until the label is active.
    if (!text->IsActiveAndEnabled()) return;
    Pending = false;
    const base::Rect bounds = text->TextBounds();
    const Vec2 size = bounds.Size();
    if (size.x > 0 && size.y > 0) {
        // The overhang is added on both sides: a text 80 wide gets a line of 88.
        line->SetSizeDelta({size.x + 2 * StrikeOverhang, line->SizeDelta().y});
        // The bounds are in the text's own space, so their center goes through world coordinates
        // to reach a line that may have another parent.
        line->SetPosition(text->GetNode()->ToWorld(bounds.Center()));
    } else {
        line->SetSizeDelta({_authoredWidth, line->SizeDelta().y});
        line->SetAnchoredPosition({});
    }
}

// Ordinary packs breathe; later cards of a row a little more.
void ItemShop::TryStartTierPulse() {
    if (!_configId) return;
    const ConfigShopRecord* row = ConfigManager::Instance()->ConfigShop().GetDataById(*_configId);
    if (!row || row->type == ShopType::Tower || row->type == ShopType::Remove_ads) return;
    Node* art = icItem->GetNode();
    // The base scale is read once, before any pulse; reading it again mid-pulse would make the
    // picture grow with each restart.
    if (!_pulseScaleCached) {
        _pulseScaleCached = true;
        _pulseBaseScale = art->Scale();
    }
    if (!_pulseAnchorCached) {
        _pulseAnchorCached = true;
        _pulseBaseAnchor = art->AnchoredPosition();
    }
    // The old tweens must die before the reset below, or they would go on writing over the
    // restored scale and position.
    engine::KillTweens(std::string_view(PulseTweenId()));
    engine::KillTweens(std::string_view(BobTweenId()));
    art->SetScale(_pulseBaseScale);
    art->SetAnchoredPosition(_pulseBaseAnchor);
    const int k = std::clamp(GetNode()->SiblingIndex(), 0, kMostPulseIndex);
    const auto id = static_cast<std::int64_t>(GetNode()->Id());
    // The swell grows with the card's place: index 0 reaches 1.02 of the base scale and index 3
    // reaches 1.056. The two delays come from the node id, so cards drift out of step: id 25 waits
    // 1.1 seconds for the pulse and 0.3 for the bob.
    engine::TweenScale(art, _pulseBaseScale * (1 + 0.02f + 0.012f * static_cast<float>(k)), 1.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo)
        .SetDelay(static_cast<float>(id % 14) / 10)
        .OnRealTime()
        .SetId(PulseTweenId());
    engine::TweenAnchoredMoveY(art, _pulseBaseAnchor.y + kBobRise, 1.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo)
        .SetDelay(static_cast<float>(id % 11) / 10)
        .OnRealTime()
        .SetId(BobTweenId());
}

void ItemShop::StopTierPulse() {
    engine::KillTweens(std::string_view(PulseTweenId()));
    engine::KillTweens(std::string_view(BobTweenId()));
    // Restores only what was captured; otherwise the default values would overwrite the template's
    // own.
    if (_pulseScaleCached) icItem->GetNode()->SetScale(_pulseBaseScale);
    if (_pulseAnchorCached) icItem->GetNode()->SetAnchoredPosition(_pulseBaseAnchor);
}

void ItemShop::ShowItemInfo() {
    base::Log("[Shop] Test Tool tip for item shop");
}

// ---- The hanging tag ----

void HangTagSway::OnEnable() {
    const ItemShop* card = GetNode()->GetInParents<ItemShop>();
    // The phase is taken from the card's place when the tag is enabled, so a later reorder does
    // not change it until the next enable. A tag outside a card uses index 0.
    _phaseSeconds = HangTagSwing::PhaseSeconds(card ? card->GetNode()->SiblingIndex() : 0);
    Pose();
}

void HangTagSway::Pose() {
    Pose(engine::RealTime());
}

// The pose depends only on the time passed in, with nothing accumulated, so skipped frames cause
// no drift and the same time gives the same pose.
void HangTagSway::Pose(double seconds) {
    const double t = _phaseSeconds + seconds;
    GetNode()->SetRotation(HangTagSwing::SwingAt(t));
    if (!tagRect) return;
    tagRect->SetRotation(HangTagSwing::FlutterAt(t));
    // Only the width is animated; the height scale is read back and kept.
    tagRect->SetScale({HangTagSwing::WidthScaleAt(t), tagRect->Scale().y});
}

}  // namespace game
