// The popup of the login promotion: the bonus face with its multiplier, or a seasonal face with its theme's board,
// its discount tag and a countdown to the event's end. Go-to-shop hands over to the presenter; close and the
// do-not-show-today box end it. Its parts move to the motion of its look from the moment it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "shop/logic/login_promotion_popup_rules.h"
#include "shop/promotions/login_promotion_popup_param.h"
#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

class LoginPromotionMotion;

struct ThemeBoard {
    std::string bannerKey;
    engine::Picture board;
    FIELDS(bannerKey, board);
};

struct LookArt {
    LoginPromotionLook look = LoginPromotionLook::Bonus;
    engine::Picture illustration;
    engine::Picture tagSprite;
    engine::Picture ctaSprite;
    Vec2 ctaPivot{0.5f, 0.5f};
    Vec2 ctaSize{};  // used when both sides are above 0
    float ctaRoomAbove = 0;
    bool titleMaterial = false;  // the title takes the look's outline, underlay and shine
    Color titleGradientTop = base::kWhite;
    Color titleGradientBottom = base::kWhite;
    std::vector<Ref<engine::Node>> nodes;  // shown in this look only
    FIELDS(look, illustration, tagSprite, ctaSprite, ctaPivot, ctaSize, ctaRoomAbove, titleMaterial, titleGradientTop,
           titleGradientBottom, nodes);
};

class BrekPopupLoginPromotion : public BrekPopupBase<LoginPromotionPopupParam> {
public:
    FIELDS(imgBoard, genericBoard, themeBoards, txtTitle, looks, imgBasketTag, imgCta, ctaSlot, imgIllustration,
           bonusBadge, txtBonusMultiplier, txtBasketDiscount, rightColumn, txtBody, timer, txtTimer, btnGoToShop,
           txtGoToShop, btnClose, toggleDontShowToday, toggleRow, toggleBox, txtDontShowToday, motion);

    Ref<engine::Image> imgBoard;
    engine::Picture genericBoard;
    std::vector<ThemeBoard> themeBoards;
    Ref<engine::Label> txtTitle;
    std::vector<LookArt> looks;
    Ref<engine::Image> imgBasketTag;
    Ref<engine::Image> imgCta;
    Ref<engine::Node> ctaSlot;
    Ref<engine::Image> imgIllustration;
    Ref<engine::Node> bonusBadge;
    Ref<engine::Label> txtBonusMultiplier;
    Ref<engine::Label> txtBasketDiscount;
    Ref<engine::Node> rightColumn;
    Ref<engine::Label> txtBody;
    Ref<engine::Node> timer;
    Ref<engine::Label> txtTimer;
    Ref<engine::Button> btnGoToShop;
    Ref<engine::Label> txtGoToShop;
    Ref<engine::Button> btnClose;
    Ref<engine::Toggle> toggleDontShowToday;
    Ref<engine::Node> toggleRow;
    Ref<engine::Node> toggleBox;
    Ref<engine::Label> txtDontShowToday;
    Ref<LoginPromotionMotion> motion;

    bool IsOpen() const { return _open; }
    LoginPromotionLook Look() const { return _look; }

    void Close();
    void OnClickGoToShop();

    void Update() override;
    void OnDisable() override;

protected:
    void OnSetProperties() override;

private:
    std::optional<std::int64_t> NowMs() const;
    void Draw(std::optional<std::int64_t> now);
    void DrawTitle(const LookArt* art);
    void DrawBoard();
    void DrawLookArt(const LookArt* art);
    void RefreshCountdown(std::optional<std::int64_t> now);
    void CentreButtonLabel();
    void FitBody();
    void FitToggleRow();
    void Hide();
    void SaveChoice();
    void RaiseClosed();
    const LookArt* ArtOf(LoginPromotionLook look) const;

    LoginPromotionLook _look = LoginPromotionLook::Bonus;
    LoginPromotionKind _face = LoginPromotionKind::None;
    bool _preview = false;
    LoginPromotionPopupParam::Clock _previewClock;
    bool _hasParam = false;
    bool _open = false;
    bool _choiceSaved = false;
    bool _shopRaised = false;
    std::optional<std::int64_t> _endAtMs;
    std::int64_t _shownSecondsLeft = -1;
    std::string _endsInForm;
    std::string _countdownForm;
    float _bodyMaxHeight = -1;
    float _toggleLabelMaxWidth = -1;
    float _ctaSlotHeight = -1;
};

}  // namespace game
