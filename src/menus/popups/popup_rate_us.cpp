// Asks for one to five stars and a comment, and says thank you with nectar, once. A happy player is also passed on to
// the store's own rating dialog.
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/text_field.h"
#include "menus/bad_word_filter.h"
#include "menus/menu_common.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/review/in_app_review.h"

namespace game {
namespace {

constexpr int kStars = 5;
constexpr int kStarsForStoreReview = 4;

void MarkRated() {
    EconomyApplier::ApplyRated();
    MenuSignals::Rated.Send();
}

}  // namespace

class PopupRateUs : public SystemPopup {
public:
    FIELDS(_btnRateUs, _btnClaim, _btnClose, _objContent, _objOverLayClaim, _txtReward, _inputField, starButtons,
           imgStars);

    void Start() override {
        OnClick(_btnRateUs, [this] { Submit(); });
        OnClick(_btnClose, [] { Hide(); });
        for (int star = 1; star <= kStars; ++star) {
            starButtons[star - 1]->onClick.Subscribe(this, [this, star] { OnStar(star); });
        }
        SetRating(0);
    }

private:
    static void Hide() { BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupRateUs); }

    void OnStar(int star) {
        if (_isSubmitting) return;
        if (star == cachedStar) return SetRating(0);
        PlayButtonSound();
        SetRating(star);
    }

    void SetRating(int stars) {
        cachedStar = stars;
        _btnRateUs->GetNode()->SetActive(stars > 0);
        for (int i = 0; i < kStars; ++i) imgStars[i]->SetActive(i < stars);
    }

    void Submit() {
        if (_isSubmitting) return;
        const RateUsRequest rating{cachedStar, _inputField->Text()};
        if (BadWordFilter::Contains(rating.comment)) {
            Menus::ShowMessage(Tr("NOTIFICATION"), Tr("WORDING_NOT_APPROPRIATE"));
            return _inputField->SetText("");
        }
        _isSubmitting = true;
        const Action finish = [popup = Ref(this), rating] { Finish(popup, rating); };
        cachedStar < kStarsForStoreReview ? finish() : BrekInAppReview::Instance()->RateUs(finish, finish);
    }

    // The popup may have been closed by the time it runs; the reward is the player's whether or not it is shown.
    // A refusal of the device's own (rated already) is only logged; a request that went unanswered is told.
    static void Finish(Ref<PopupRateUs> popup, const RateUsRequest& rating) {
        const auto done = [popup](const RateRewardResponse& reply) {
            MarkRated();
            const bool isOpen = popup && !popup->Get<engine::Popup>()->IsHiding();
            isOpen ? popup->ShowReward(reply) : EconomyApplier::ApplyRateReward(reply);
        };
        const auto refused = [popup](const EconomyRefusal& refusal) {
            if (popup) popup->_isSubmitting = false;
            if (refusal.kind == EconomyRefusal::Kind::Refused) {
                return LogRefusal(refusal, "[PopupRateUs] the reward is refused: {}", refusal.why);
            }
            if (refusal.kind == EconomyRefusal::Kind::Error) base::LogError("{}", refusal.why);
            Menus::ShowMessage(Tr("NOTIFICATION"), Tr("SERVER_NO_RESPONSE"));
        };
        Economy().RateGame(rating, {.done = done, .refused = refused});
    }

    void ShowReward(const RateRewardResponse& reply) {
        const int nectar = reply.reward.value_or(RateReward{}).nectar;
        _objContent->SetActive(false);
        _objOverLayClaim->SetActive(true);
        _txtReward->SetText(fmt::format("X{}", nectar));
        _btnClaim->onClick.Subscribe(this, [reply] {
            EconomyApplier::ApplyRateReward(reply);
            Hide();
        });
    }

    Ref<engine::Button> _btnRateUs;
    Ref<engine::Button> _btnClaim;
    Ref<engine::Button> _btnClose;  // the back key presses it too
    Ref<Node> _objContent;
    Ref<Node> _objOverLayClaim;
    Ref<engine::Label> _txtReward;
    Ref<engine::TextField> _inputField;
    std::array<Ref<engine::Button>, kStars> starButtons;
    std::array<Ref<Node>, kStars> imgStars;

    int cachedStar = 0;
    bool _isSubmitting = false;
};

REGISTER_COMPONENT(PopupRateUs);

}  // namespace game
