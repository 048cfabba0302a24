// One popup for both ends of a shop purchase: before a purchase with flower it shows the price and buys; after a
// purchase with money it shows what came, with the first-purchase bonus when it applied.
#include "backend/client/api_utils.h"
#include "backend/records/shop_records.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "shop/shop_confirm.h"
#include "shop/shop_view.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using BrekConstant::ShopType;

void Fail(const std::string& packageName, const std::string& text) {
    BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), text);
    BrekAnalyticsManager::Instance()->LogPurchaseEvent(PurchaseStatus::FAIL, packageName);
}

// Dots and spaces become underscores in both halves: "Gold Pack" at "4.99" gives "Gold_Pack_4_99".
std::string ProductIdOf(const ItemShopConfirmProp& data) {
    const auto clean = [](std::string text) { return base::ReplaceAll(base::ReplaceAll(text, ".", "_"), " ", "_"); };
    return clean(data.ItemName) + "_" + clean(data.StrPrices);
}

// The tower that a shop item grants, by the code that the game names it by ("NAME_" + code).
std::string TowerCodeOf(const std::string& propertyCode) {
    // A code that the tower table does not know is used as the tower code itself.
    const ConfigTowerInfoRecord* info = ConfigManager::Instance()->ConfigTowerInfo().GetTowerInfoByCode(propertyCode);
    return info ? info->towerCode : propertyCode;
}

// Text that does not start with a number, or a number beyond int, gives 0. Whatever follows the
// digits is ignored, so "500 a" gives 500.
int WholeNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// One row of the popup, for one kind of item: a currency pack, a tower, or no-ads.
class ItemShopConfirm : public engine::Component {
public:
    // These offsets and sizes apply only while a bonus shows; ShowBonusState works them out from
    // the row's normal layout.
    static constexpr float BonusRaise = 38;
    static constexpr float BonusAmountScale = 1.6f;
    static constexpr float BonusAmountMaxWidth = 360;
    static constexpr float BadgeAboveAmount = 52;
    static constexpr float BadgePastAmountEnd = 55;
    static constexpr float BadgeMaxX = 230;

    FIELDS(imgItem, txtTowerNameLocalization, txtDesc, txtCost, btnCurrency, txtPurchased, btnOk, _scrollRect,
           bonusBadge, txtBonusMultiplier, bonusLines, txtBonusTitle, txtBonusLine);

    // Prepares the row for one showing, and is called again on the same row for the next. The data
    // must not be null, which OnSetProperties checks beforehand. callBack receives true when a
    // tower became owned during this showing. The item's IsPurchased flag decides which of the two
    // buttons appears.
    void SetupData(std::shared_ptr<ItemShopConfirmProp> data, std::function<void(bool)> callBack) {
        if (txtPurchased) txtPurchased->SetActive(false);
        _data = std::move(data);
        _callBack = std::move(callBack);
        // A row shows a tower once bought through it; each showing starts afresh.
        _isOneTimePurchased = false;
        btnCurrency->GetNode()->SetActive(false);
        btnOk->GetNode()->SetActive(false);
        if (txtCost) txtCost->SetText("");
        const ItemShopConfirmProp& item = *_data;
        if (item.ShopType == ShopType::Tower) {
            txtDesc->SetText(TowerDescription(item.PropertyCode));
        } else {
            txtDesc->SetText("x" + item.StrDecs);
        }
        imgItem->picture = item.ItemSprite;
        // Called even when there is no bonus, because a row that showed one last time has to
        // return to its normal place and text size. Towers and items not yet bought pass None.
        ShowBonusState(item.IsPurchased && item.ShopType != ShopType::Tower ? item.Bonus : FirstPurchaseBonus::None());
        if (item.IsPurchased) {
            btnOk->GetNode()->SetActive(true);
            if (txtPurchased) txtPurchased->SetActive(true);
        } else {
            btnCurrency->GetNode()->SetActive(true);
            if (txtCost) txtCost->SetText(ShopAmountText::Of(WholeNumber(item.StrPrices)));
            // Subscribed only for an item still to be bought; OnDisable drops this handler and the
            // OK button's, so they pair with each showing.
            btnCurrency->onClick.Subscribe(this, [this] { OnPurchaseByCurrency(); });
        }
        btnOk->onClick.Subscribe(this, [this] { OnClickedOk(); });
        if (_scrollRect) {
            _scrollRect->SetVerticalPosition(1);
            engine::RebuildLayout(*GetNode());
        }
    }

    void OnDisable() override {
        btnCurrency->onClick.Unsubscribe(this);
        btnOk->onClick.Unsubscribe(this);
        if (txtPurchased) txtPurchased->SetActive(false);
    }

private:
    // Builds the text from up to three translations, a missing one counting as empty. With all
    // present the result is the PAS_ line, the ULT_ line, an empty line, then the DESC_ text. It
    // also sets the name label when the row has one.
    std::string TowerDescription(const std::string& propertyCode) {
        const std::string code = TowerCodeOf(propertyCode);
        if (txtTowerNameLocalization) txtTowerNameLocalization->SetKey("NAME_" + code);
        const auto text = [](const std::string& key) { return HasText(key) ? Tr(key) : std::string(); };
        std::string description;
        for (const std::string& part : {text("PAS_" + code), text("ULT_" + code)}) {
            if (!part.empty()) description += part + "\n";
        }
        description += "\n" + text("DESC_" + code);
        // The replacements run on the joined text, so the words and colour codes are found in all
        // three parts. The last two swap colours written into the translations for the ones used
        // in this popup.
        description = base::ReplaceAll(description, "ABILITY", Tr("ABILITY_LABEL"));
        description = base::ReplaceAll(description, "ULTIMATE", Tr("ULTIMATE_LABEL"));
        description = base::ReplaceAll(description, "#4C2721", "#FFFFFF");
        return base::ReplaceAll(description, "#952C15", "#C9EC7F");
    }

    void ReadNormalLayout() {
        // Reads the layout once, and must do so before the first raise. Read later, a raised row
        // would count as normal and climb by another BonusRaise with each bonus.
        if (std::exchange(_normalLayoutRead, true)) return;
        _normalRowPosition = GetNode()->AnchoredPosition();
        _normalAmountSize = txtDesc->size;
    }

    void ShowBonusState(const FirstPurchaseBonus& bonus) {
        // A row without the badge or the bonus lines keeps its layout untouched.
        if (!bonusBadge || !bonusLines || !txtDesc) return;
        ReadNormalLayout();
        const bool shows = bonus.Shows();
        bonusBadge->SetActive(shows);
        bonusLines->SetActive(shows);
        if (!shows) {
            GetNode()->SetAnchoredPosition(_normalRowPosition);
            txtDesc->size = _normalAmountSize;
            return;
        }
        // Both values start from the stored normal ones, not the current ones, so repeated calls
        // give the same result. A normal text size of 30 becomes 48.
        GetNode()->SetAnchoredPosition(_normalRowPosition + Vec2(0, BonusRaise));
        txtDesc->size = _normalAmountSize * BonusAmountScale;
        if (txtBonusMultiplier)
            txtBonusMultiplier->SetText(
                FirstPurchaseBonusText::Multiplier(Tr("PROMO_BONUS_MULTIPLIER"), bonus.Multiplier));
        if (txtBonusTitle) txtBonusTitle->SetKey("SHOP_FIRST_PURCHASE_BONUS_TITLE");
        if (txtBonusLine)
            txtBonusLine->SetText(FirstPurchaseBonusText::ExtraLine(Tr("SHOP_FIRST_PURCHASE_BONUS_LINE"), bonus.Extra));
        float width = txtDesc->TextBounds().Size().x;
        // Long amounts are shrunk to fit: a width of 450 scales the size by 0.8, so 48 becomes
        // 38.4. The width is measured again because the badge is placed from it.
        if (width > BonusAmountMaxWidth) {
            txtDesc->size *= BonusAmountMaxWidth / width;
            width = txtDesc->TextBounds().Size().x;
        }
        const base::Rect bounds = txtDesc->TextBounds();
        // The badge sits just past the end of the amount, up to a limit. Text 200 wide centred on
        // 0 puts it at 155; text 360 wide would give 235 and is held at 230. Empty text counts as
        // ending at 0.
        const float x = width > 0 ? bounds.Center().x + width / 2 + BadgePastAmountEnd : BadgePastAmountEnd;
        bonusBadge->SetAnchoredPosition({std::min(x, BadgeMaxX), BadgeAboveAmount});
    }

    void OnPurchaseByCurrency() {
        PlayButtonSound();
        const int price = WholeNumber(_data->StrPrices);
        // A balance equal to the price is enough. This only chooses what the player sees next; the
        // purchase itself is decided by the reply to BuyShopItem.
        if (Menus_Flower() >= price) return OnPurchaseItemByFlower();
        // This popup closes through the callback before the offer to buy flower opens.
        OnClickedOk();
        BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::FLOWER);
    }

    static int Menus_Flower() { return BrekDataManager::Instance()->GetUserData()->Flower(); }

    // Either authority: the back end, or the local shop service, which takes the flower and grants the item.
    void OnPurchaseItemByFlower() {
        // The reply can arrive after the row is gone. The shared data keeps the item alive for the
        // callbacks, and self is tested before the row is touched.
        const std::shared_ptr<ItemShopConfirmProp> data = _data;
        const Ref<ItemShopConfirm> self(this);
        BrekPopupManager::Instance()->ShowLoading();
        Economy().BuyShopItem(
            PurchaseItemRequest{data->itemId, std::nullopt},
            {.done =
                 [self, data](const PurchaseItemResponse& reply) {
                     BrekPopupManager::Instance()->HideLoading();
                     const bool isTower = data->ShopType == ShopType::Tower;
                     // The purchase is applied to the player's data before the check on self, so
                     // it counts even if the popup no longer exists. Items other than towers pass
                     // an empty code.
                     const bool towerOwned =
                         EconomyApplier::ApplyShopPurchase(isTower ? data->PropertyCode : "", reply);
                     BrekCoolDownManager::Instance()->SetupNextTimeEnergy();
                     if (!self) return;
                     // Once set, the flag stays until the next SetupData, and OnClickedOk hands it
                     // to the popup.
                     self->_isOneTimePurchased |= towerOwned;
                     self->OnPurchasedSucceed();
                 },
             .refused =
                 [data](const EconomyRefusal& no) {
                     // This branch uses only the captured data, so it needs no check on the row. A
                     // refusal of kind Error shows its own reason; other kinds show the timeout
                     // text, and the log keeps the reason for both.
                     BrekPopupManager::Instance()->HideLoading();
                     Fail(data->PackageName, no.kind == EconomyRefusal::Kind::Error ? no.why : Tr("REQUEST_TIMEOUT_2"));
                     base::LogWarning("[ItemShopConfirm] non-IAP buy item={} -> {}", data->itemId, no.why);
                 }});
    }

    // Turns the row from its buying state into its bought state without closing it: the OK button
    // takes the place of the price button, so the same item cannot be bought again from this
    // showing.
    void OnPurchasedSucceed() {
        btnOk->GetNode()->SetActive(true);
        btnCurrency->GetNode()->SetActive(false);
        if (_data->ShopType == ShopType::Tower) txtDesc->GetNode()->SetActive(false);
        if (txtPurchased) txtPurchased->SetActive(true);
        BrekAnalyticsManager::Instance()->LogPurchaseEvent(PurchaseStatus::SUCCESS, ProductIdOf(*_data));
        HapticFeedbackController::Instance()->PlayLightVibration();
        BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
    }

    // Closing is left to the popup, which hides itself in the callback. An item shown as already
    // bought, or a pack bought here, reports false.
    void OnClickedOk() {
        PlayButtonSound();
        if (_callBack) _callBack(_isOneTimePurchased);
    }

    Ref<engine::Image> imgItem;
    Ref<engine::Label> txtTowerNameLocalization;
    Ref<engine::Label> txtDesc;
    Ref<engine::Label> txtCost;
    Ref<engine::Button> btnCurrency;
    Ref<Node> txtPurchased;
    Ref<engine::Button> btnOk;
    Ref<engine::ScrollView> _scrollRect;
    Ref<Node> bonusBadge;
    Ref<engine::Label> txtBonusMultiplier;
    Ref<Node> bonusLines;
    Ref<engine::Label> txtBonusTitle;
    Ref<engine::Label> txtBonusLine;

    std::shared_ptr<ItemShopConfirmProp> _data;
    std::function<void(bool)> _callBack;
    bool _isOneTimePurchased = false;
    // Guards the two values below, which mean nothing until it is true.
    bool _normalLayoutRead = false;
    Vec2 _normalRowPosition{};
    float _normalAmountSize = 0;
};

// Chooses one of three rows by the item's type, titles the popup and closes it when the row or the
// close button asks. The row does the buying; the popup learns only whether a tower was gained.
class BrekPopupShopConfirm : public BrekPopupBase<PopupShopConfirmProperties> {
public:
    static constexpr std::string_view RemoveAdsTitleKey = "NOTICE";

    FIELDS(itemCurrency, itemTowerShop, itemAdsShop, txtItemName, btnClose);

    // Items other than no-ads use their upper-cased name as the text key, so "Gold Pack" looks up
    // "GOLD PACK". An empty name gives an empty key, which ApplyTitle does not look up.
    static std::string ResolveTitleKey(ShopType shopType, const std::string& itemName) {
        if (shopType == ShopType::Remove_ads) return std::string(RemoveAdsTitleKey);
        return itemName.empty() ? "" : base::ToUpper(itemName);
    }

protected:
    void OnSetProperties() override {
        ShopView::IsLockedClick() = false;  // the purchase start that opened it has ended
        const std::shared_ptr<ItemShopConfirmProp> data = Properties().Data;
        if (!data) return;
        // The popup may have shown another kind of item before, so all rows are hidden before one
        // is chosen.
        for (const Ref<ItemShopConfirm>& row : {itemCurrency, itemTowerShop, itemAdsShop}) {
            if (row) row->GetNode()->SetActive(false);
        }
        ApplyTitle(*data);
        ItemShopConfirm* row = data->ShopType == ShopType::Remove_ads ? itemAdsShop.Get()
                               : data->ShopType == ShopType::Tower    ? itemTowerShop.Get()
                                                                      : itemCurrency.Get();
        // A missing tower or no-ads row falls back to the currency row, which therefore has to be
        // set.
        if (!row) row = itemCurrency.Get();
        row->GetNode()->SetActive(true);
        row->SetupData(data, [this](bool isPurchasedTower) { OnClose(isPurchasedTower); });
        // Removing the old handler first leaves one close handler however often the properties are
        // set.
        btnClose->onClick.Unsubscribe(this);
        btnClose->onClick.Subscribe(this, [this] { OnClose(false); });
    }

private:
    // A tower is titled with its name in the player's language, as the rest of the game names it: the shop table's
    // name of it is the creature's, in English.
    void ApplyTitle(const ItemShopConfirmProp& data) {
        // A tower without a translated name skips the key lookup below and shows its plain
        // ItemName, as does any item whose key has no text.
        if (data.ShopType == ShopType::Tower) {
            const std::string nameKey = "NAME_" + TowerCodeOf(data.PropertyCode);
            if (HasText(nameKey)) return txtItemName->SetKey(nameKey);
        }
        const std::string key = ResolveTitleKey(data.ShopType, data.ItemName);
        if (data.ShopType != ShopType::Tower && !key.empty() && HasText(key)) return txtItemName->SetKey(key);
        txtItemName->SetPlainText(data.ItemName);
    }

    void OnClose(bool isPurchasedTower) {
        PlayButtonSound();
        // The opener's callback runs only for a tower gained through the row, and before the popup
        // hides. The close button passes false.
        if (isPurchasedTower && Properties().Callback) Properties().Callback();
        if (engine::Popup* popup = Popup()) popup->Hide();
    }

    Ref<ItemShopConfirm> itemCurrency;
    Ref<ItemShopConfirm> itemTowerShop;
    Ref<ItemShopConfirm> itemAdsShop;
    Ref<engine::Label> txtItemName;
    Ref<engine::Button> btnClose;
};

REGISTER_COMPONENT(ItemShopConfirm);
REGISTER_COMPONENT(BrekPopupShopConfirm);

}  // namespace game
