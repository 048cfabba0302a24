// Asks for one to five stars and a comment, and says thank you with nectar, once. A happy player is also passed on to
// the store's own rating dialog.
#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/text_field.h"
#include "menus/bad_word_filter.h"
#include "menus/menu_common.h"
#include "offline/rewards/rate_reward_service.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/review/in_app_review.h"

namespace game {
namespace {

constexpr int kStars = 5;
constexpr int kStarsForStoreReview = 4;

void MarkRated() {
    Menus::Player()->UpdateRatedAppData(true);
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
        const Action finish = [popup = Ref(this), rating] {
            BrekOfflineModeGate::IsEnabled() ? FinishOnDevice(popup, rating) : FinishOnline(popup, rating);
        };
        cachedStar < kStarsForStoreReview ? finish() : BrekInAppReview::Instance()->RateUs(finish, finish);
    }

    // The popup may have been closed by the time either of these runs.
    static void FinishOnDevice(Ref<PopupRateUs> popup, const RateUsRequest& rating) {
        if (popup) popup->_isSubmitting = false;
        const auto answer = RateRewardService::TryClaimRateReward(rating.index, rating.comment);
        if (answer != RateRewardService::RateRewardResultCode::SUCCESS)
            return base::LogError("[PopupRateUs] RateRewardService → {}", base::EnumName(answer));
        MarkRated();
        if (popup) popup->ShowReward(RateRewardService::RewardAmount);
    }

    static void FinishOnline(Ref<PopupRateUs> popup, const RateUsRequest& rating) {
        const auto fail = [popup] {
            if (popup) popup->_isSubmitting = false;
            Menus::ShowMessage(Tr("NOTIFICATION"), Tr("SERVER_NO_RESPONSE"));
        };
        APIUtils::PostAPI<RateRewardResponse>(
            Owner::WholeRun(), rating, APIConfig::Instance()->GetURI(RequestString::RATE_REWARD),
            [popup](RateRewardResponse reply) {
                MarkRated();
                const int nectar = reply.reward.value_or(RateReward{}).nectar;
                const bool isOpen = popup && !popup->Get<engine::Popup>()->IsHiding();
                isOpen ? popup->ShowReward(nectar) : BrekDataManager::Instance()->UpdateNectar(nectar);
            },
            fail,
            [fail](ErrorResponse error) {
                base::LogError("{}", error.error);
                fail();
            });
    }

    void ShowReward(int nectar) {
        _objContent->SetActive(false);
        _objOverLayClaim->SetActive(true);
        _txtReward->SetText(fmt::format("X{}", nectar));
        _btnClaim->onClick.Subscribe(this, [nectar] {
            if (!BrekOfflineModeGate::IsEnabled()) BrekDataManager::Instance()->UpdateNectar(nectar);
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
