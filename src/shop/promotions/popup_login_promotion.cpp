/*
 * Fills and runs the login promotion popup for one opening at a time. Setting the properties
 * resets the state of the opening, draws the look chosen by face and banner key, and starts the
 * motion. Update then keeps the countdown current and hides the popup when the offer ends, except
 * in a preview. The button, the countdown and an outside disable all lead to the same end: the
 * choice is saved once, and the closed callback is raised from OnDisable.
 */
#include "shop/promotions/popup_login_promotion.h"

#include <algorithm>

#include "backend/session/shop_promotion_runtime.h"
#include "core/audio/audio_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/toggle.h"
#include "shop/logic/shop_texts.h"
#include "shop/promotions/motion/login_promotion_motion.h"
#include "shop/promotions/motion/promo_text_motion.h"
#include "shop/promotions/promotion_popup_suppression_store.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The title styles measure outlines and shadows in thirds of an em, as glyph paddings go.
constexpr float kStyleEms = 0.3f;

// Reads the colour as red, green, blue and alpha bytes from high to low: 0xFFCC0080 gives FFCC00
// with an alpha of 128/255, about 0.5.
Color ColorOf(std::uint32_t rgba) {
    return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255.0f);
}

std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : Tr(key);
}

}  // namespace

REGISTER_COMPONENT(BrekPopupLoginPromotion);

void BrekPopupLoginPromotion::OnSetProperties() {
    const LoginPromotionPopupParam& param = Properties();
    _hasParam = true;
    _shopRaised = false;
    _open = true;
    _choiceSaved = false;
    _face = param.Face;
    _preview = param.IsPreview;
    _previewClock = param.PreviewClock;

    // Handlers are cleared before subscribing, so a popup object that is opened again does not
    // answer one click twice.
    if (btnClose) {
        btnClose->onClick.Clear();
        btnClose->onClick.Subscribe(this, [this] { Close(); });
    }
    if (btnGoToShop) {
        btnGoToShop->onClick.Clear();
        btnGoToShop->onClick.Subscribe(this, [this] { OnClickGoToShop(); });
    }
    if (toggleDontShowToday) toggleDontShowToday->SetIsOnWithoutNotify(false);

    // Comes before the motion starts, since it sets the look that the motion plays.
    Draw(NowMs());

    if (motion) {
        const std::string form = Tr("PROMO_BONUS_MULTIPLIER");
        motion->PlayAt(_look, LoginPromotionText::Multiplier(form, 1),
                       LoginPromotionText::Multiplier(form, param.Multiplier), LoginPromotionMotion::Now());
    }
}

// A preview's own clock comes first. The result is empty when the runtime has no time to give.
std::optional<std::int64_t> BrekPopupLoginPromotion::NowMs() const {
    if (_previewClock) return _previewClock();
    return ShopPromotionRuntime::TryDisplayNow();
}

const LookArt* BrekPopupLoginPromotion::ArtOf(LoginPromotionLook look) const {
    const auto found = std::ranges::find_if(looks, [look](const LookArt& art) { return art.look == look; });
    return found == looks.end() ? nullptr : &*found;
}

void BrekPopupLoginPromotion::Draw(std::optional<std::int64_t> now) {
    if (!_hasParam) return;
    const LoginPromotionPopupParam& param = Properties();
    const bool bonus = param.Face == LoginPromotionKind::Bonus;
    _look = LoginPromotionLooks::For(param.Face, param.BannerKey.value_or(""));
    const LookArt* art = ArtOf(_look);
    DrawTitle(art);
    DrawBoard();
    if (txtTitle) txtTitle->SetText(Localized(param.TitleKey));

    // The nodes of other looks are switched off before those of the chosen one are switched on, so
    // a node listed under both ends up active.
    for (const LookArt& other : looks) {
        if (&other == art) continue;
        for (const Ref<engine::Node>& node : other.nodes) {
            if (node && node->IsActiveSelf()) node->SetActive(false);
        }
    }
    if (art) {
        for (const Ref<engine::Node>& node : art->nodes) {
            if (node && !node->IsActiveSelf()) node->SetActive(true);
        }
        if (imgIllustration) imgIllustration->picture = art->illustration;
    }
    DrawLookArt(art);

    if (bonusBadge) bonusBadge->SetActive(bonus);
    if (txtBonusMultiplier) {
        txtBonusMultiplier->SetPlainText(
            LoginPromotionText::Multiplier(Tr("PROMO_BONUS_MULTIPLIER"), param.Multiplier));
    }
    if (txtBasketDiscount) {
        txtBasketDiscount->GetNode()->SetActive(!bonus);
        txtBasketDiscount->SetPlainText(OfferBadgeText::Format(Tr("SHOP_DISCOUNT_BADGE"), param.BadgePercent));
    }
    if (txtBody) {
        const std::string body = Localized(param.BodyKey);
        txtBody->SetText(bonus ? LoginPromotionText::FirstPurchaseBody(body, param.Multiplier) : body);
    }

    _endAtMs = bonus ? std::nullopt : param.EndAtMs;
    // The shop's own "ends in" is a caption without a place for the time, so the popup has a form of its own.
    _endsInForm = Tr("PROMO_ENDS_IN");
    _countdownForm = Tr("SHOP_COUNTDOWN_DAYS_HOURS_MINUTES");
    // Forgets the count shown last, so the refresh below writes the text even if the seconds left
    // are the same as in an earlier opening.
    _shownSecondsLeft = -1;
    // Set before the refresh, which returns at once when there is no end time and would leave the
    // timer as it was.
    if (timer) timer->SetActive(_endAtMs.has_value());
    RefreshCountdown(now);

    if (txtGoToShop) txtGoToShop->SetKey("PROMO_GO_TO_SHOP");
    if (txtDontShowToday) txtDontShowToday->SetKey("PROMO_DONT_SHOW_TODAY");
    // The fitting measures texts, so it comes after they are all set.
    FitBody();
    FitToggleRow();
}

// Without art or a title material the title keeps the style it has.
void BrekPopupLoginPromotion::DrawTitle(const LookArt* art) {
    if (!art || !txtTitle || !art->titleMaterial) return;
    const LoginPromotionTitleStyle& style = LoginPromotionTitleStyles::For(art->look);
    engine::Label& title = *txtTitle;
    title.color = art->titleGradientTop;
    title.gradient = art->titleGradientBottom;
    // Style widths become label units through the font size: a width of 0.2 at size 40 gives 0.2 *
    // 0.3 * 40 = 2.4.
    title.outline = style.OutlineWidth * kStyleEms * title.size;
    title.outlineColor = ColorOf(style.Outline);
    title.underlay = ColorOf(style.Underlay);
    title.underlayOffset = Vec2(style.UnderlayOffsetX, style.UnderlayOffsetY) * kStyleEms * 0.25f;
    title.underlaySoftness = style.UnderlaySoftness * kStyleEms;
    title.underlayDilate = style.SetsUnderlayDilate ? style.UnderlayDilate * kStyleEms : 0;
    title.GetNode()->SetScale({1, LoginPromotionTitleStyles::StretchY});
    if (auto* shine = title.Get<PromoTextMotion>()) {
        // Replaces the whole list, so only the look now drawn has a tint of its own and other
        // looks would shine white.
        shine->ShineTints() = {{art->look, ColorOf(style.ShineTint)}};
    }
}

void BrekPopupLoginPromotion::DrawBoard() {
    if (!imgBoard) return;
    const std::string key = Properties().BannerKey.value_or("");
    engine::Picture board = genericBoard;
    // The bonus face and an empty key keep the generic board. Otherwise the first theme with this
    // key and a picture wins; a theme without a picture is passed over.
    if (!key.empty() && Properties().Face != LoginPromotionKind::Bonus) {
        for (const ThemeBoard& theme : themeBoards) {
            if (theme.board && theme.bannerKey == key) {
                board = theme.board;
                break;
            }
        }
    }
    imgBoard->picture = board;
}

void BrekPopupLoginPromotion::DrawLookArt(const LookArt* art) {
    const bool bonus = Properties().Face == LoginPromotionKind::Bonus;
    if (imgBasketTag) {
        imgBasketTag->picture = art ? art->tagSprite : engine::Picture();
        imgBasketTag->GetNode()->SetActive(!bonus && imgBasketTag->picture);
    }
    // A look without a button picture leaves the button's picture, pivot and size as they were.
    // The size is also left alone unless both its sides are positive.
    if (art && art->ctaSprite && imgCta) {
        imgCta->picture = art->ctaSprite;
        imgCta->GetNode()->SetPivot(art->ctaPivot);
        if (art->ctaSize.x > 0 && art->ctaSize.y > 0) imgCta->GetNode()->SetSizeDelta(art->ctaSize);
    }
    // Reads the button's pivot, so it must follow the change of pivot above.
    CentreButtonLabel();
    if (ctaSlot) {
        // The slot's height is read once, before any room is added to it. With a height of 80 and
        // room of 12, each draw gives 92 instead of growing to 104 at the second one.
        if (_ctaSlotHeight < 0) _ctaSlotHeight = ctaSlot->Size().y;
        const float room = art ? std::max(art->ctaRoomAbove, 0.0f) : 0;
        ctaSlot->SetSizeDelta({ctaSlot->SizeDelta().x, _ctaSlotHeight + room});
    }
}

void BrekPopupLoginPromotion::CentreButtonLabel() {
    // The anchors are relative to the parent, so this holds only for a label directly under the
    // button picture.
    if (!txtGoToShop || !imgCta || txtGoToShop->GetNode()->Parent() != imgCta->GetNode()) return;
    engine::Node* label = txtGoToShop->GetNode();
    const float pivotY = imgCta->GetNode()->Pivot().y;
    // Both vertical anchors go to the pivot's height, and the horizontal ones are kept.
    label->SetAnchors({label->AnchorMin().x, pivotY}, {label->AnchorMax().x, pivotY});
}

void BrekPopupLoginPromotion::RefreshCountdown(std::optional<std::int64_t> now) {
    if (!_endAtMs) return;
    // An unknown time counts as 0 seconds left.
    const std::int64_t secondsLeft = now ? OfferCountdownText::SecondsLeft(*_endAtMs - *now) : 0;
    // Update calls this at each frame, but text and layout are touched only when the number of
    // seconds changes.
    if (secondsLeft == _shownSecondsLeft) return;
    _shownSecondsLeft = secondsLeft;
    const std::optional<std::string> text =
        LoginPromotionText::EndsIn(_endsInForm, OfferCountdownText::FormatWithMinutes(secondsLeft, _countdownForm));
    if (text && txtTimer) txtTimer->SetPlainText(*text);
    // The column is laid out again only when the timer appears or goes, not at each new second.
    if (timer && timer->IsActiveSelf() != text.has_value()) {
        timer->SetActive(text.has_value());
        if (rightColumn) engine::RebuildLayout(*rightColumn);
    }
    // The event is over: the popup has nothing left to offer.
    if (!text && _open && !_preview) Hide();
}

void BrekPopupLoginPromotion::FitBody() {
    if (!txtBody) return;
    engine::Node* body = txtBody->GetNode();
    // The template's height is kept as the upper limit. It is read once, because the node is
    // resized below: with a limit of 120, a text of 90 gives 90, and a later text of 150 still
    // gets 120.
    if (_bodyMaxHeight < 0) _bodyMaxHeight = body->Size().y;
    const float wanted = txtBody->PreferredSize(body->Size().x).y;
    body->SetSizeDelta({body->SizeDelta().x, std::min(wanted, _bodyMaxHeight)});
    if (rightColumn) engine::RebuildLayout(*rightColumn);
}

void BrekPopupLoginPromotion::FitToggleRow() {
    if (!toggleRow || !toggleBox || !txtDontShowToday) return;
    engine::Node* label = txtDontShowToday->GetNode();
    // Read once for the same reason as the body's height: the label may be narrowed below, and a
    // longer text would then be cut to that width.
    if (_toggleLabelMaxWidth < 0) _toggleLabelMaxWidth = label->Size().x;
    const float width = std::min(txtDontShowToday->PreferredSize().x, _toggleLabelMaxWidth);
    label->SetSizeDelta({width, label->SizeDelta().y});
    const auto* row = toggleRow->Get<engine::Row>();
    const float spacing = row ? row->spacing : 0;
    // The row is made just as wide as its contents: a label of 180, a spacing of 10 and a box of
    // 32 give 222.
    toggleRow->SetSizeDelta({width + spacing + toggleBox->Size().x, toggleRow->SizeDelta().y});
    engine::RebuildLayout(*toggleRow);
}

void BrekPopupLoginPromotion::Update() {
    RefreshCountdown(NowMs());
}

// The player's way out, with the button sound; the countdown calls Hide directly and closes in
// silence.
void BrekPopupLoginPromotion::Close() {
    if (!_open) return;
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    Hide();
}

void BrekPopupLoginPromotion::Hide() {
    if (!_open) return;
    // Must run while the popup still counts as open, since SaveChoice does nothing after that.
    SaveChoice();
    BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupLoginPromotion);
    _open = false;
}

// Both Hide and RaiseClosed come here, and the flag lets only the first call of an opening write.
// A preview stores nothing.
void BrekPopupLoginPromotion::SaveChoice() {
    if (_choiceSaved || !_open) return;
    _choiceSaved = true;
    if (!_preview && toggleDontShowToday && toggleDontShowToday->IsOn())
        PromotionPopupSuppressionStore::MarkToday(_face);
}

// Raises the shop callback at most once for each opening, however often the button is pressed. A
// preview only closes.
void BrekPopupLoginPromotion::OnClickGoToShop() {
    if (!_open || _shopRaised) return;
    if (_preview) {
        Close();
        return;
    }
    _shopRaised = true;
    if (Properties().OnGoToShop) Properties().OnGoToShop();
}

void BrekPopupLoginPromotion::RaiseClosed() {
    // Covers a popup that was disabled without going through Hide; after Hide the choice is
    // already saved.
    SaveChoice();
    _open = false;
    // The callback is moved out and the properties are cleared before it is called, so it may set
    // new properties for another opening without losing them here.
    Action closed = std::move(_properties.OnClosed);
    _properties = {};
    _hasParam = false;
    if (closed) closed();
}

void BrekPopupLoginPromotion::OnDisable() {
    // The properties are gone after the first time, so a second disable does not raise the
    // callback again.
    if (_hasParam) RaiseClosed();
    if (motion) motion->Stop();
}

}  // namespace game
