/*
 * Fills a card with the player's name, avatar, level and rewards, photographs it and offers the
 * picture for sharing. OnSetProperties fills the card, while OnEnable starts a routine that waits
 * briefly, captures the screen, writes a JPEG and passes it to the share port. Success and failure
 * both end in Finish, which runs the caller's callback and hides the popup.
 */
#include "battle/prep_results/results/popup_share.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "battle/prep_results/logic/reward_sums.h"
#include "core/player/data_manager.h"
#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "offline/logic/level_win_commit_planner.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/share_port.h"
#include "referral/referral_flows.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/review/in_app_review.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.1f;  // for the card to be filled and laid out
constexpr char kPictureFile[] = "sharedimg.jpg";
constexpr const char* kTargetApps[] = {"com.facebook.katana", "com.facebook.lite",     "com.facebook.orca",
                                       "com.facebook.mlite",  "com.instagram.android", "com.twitter.android"};
constexpr float kNoticeTextSize = 36;

int PlayedLevel() {
    return BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
}

// One reward on the card.
class ItemShareComponent : public engine::Component {
public:
    FIELDS(imgCurrency, txtQuantity);

    void SetUp(const RewardSum& reward) {
        imgCurrency->picture = BrekUtils::GetIconByType(reward.currency);
        txtQuantity->SetText(fmt::format("x{}", reward.amount));
    }

private:
    Ref<engine::Image> imgCurrency;
    Ref<engine::Label> txtQuantity;
};

}  // namespace

REGISTER_COMPONENT(ItemShareComponent);
REGISTER_COMPONENT(BrekPopupShare);

void BrekPopupShare::OnEnable() {
    engine::Spawn(this, TakeAndShare());
}

// The picture is drawn, read back and written over several frames and a thread, so that none of them stalls.
engine::Routine BrekPopupShare::TakeAndShare() {
    // Without this wait the capture could catch the card before its texts, pictures and reward
    // rows are in place.
    co_await engine::RealSeconds(kSettleSeconds);
    base::Log("Start Take Screen Shot");
    const auto file = platform::Device().dataFolder / kPictureFile;
    try {
        co_await engine::SaveJpegAside(co_await engine::CaptureScreenInParts(), file);
        base::LogProgressAtErrorLevel("file path: {}", file.string());
        ShareSocial(file);
    } catch (const std::exception& error) {
        base::LogError("[BrekPopupShare] the result could not be shared: {}", error.what());
        // A failed capture or write has no share answer to wait for. Finishing with an empty one
        // still runs the callback and closes the popup, which would otherwise stay open.
        Finish({});
    }
}

void BrekPopupShare::OnSetProperties() {
    BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    _txtNickname->SetPlainText(user.NickName());
    // If no sprite is found for the avatar's name, the picture already on the card stays.
    if (const auto avatar = SpriteManager::Instance()->GetUISprite(user.GetUserInfo().avatarName))
        _imgAvatar->picture = avatar;
    _txtLevelPassed->SetKey("RESULT_PASS_LEVEL", {std::to_string(PlayedLevel())});

    // Stages count from 1, and those beyond the last pair of pictures reuse it: with 3 pairs,
    // stage 5 becomes 3 and reads index 2. At least one pair must be set up, since an empty list
    // makes at() throw.
    const int stage = std::min<int>(LevelProgressionMath::StageFromLevel(PlayedLevel()), _stagePictures.size());
    _imgTowerLeft->picture = _stagePictures.at(stage - 1).left;
    _imgTowerRight->picture = _stagePictures.at(stage - 1).right;

    // Rows from an earlier showing are removed first, or the new ones would be added to them.
    RewardContent->DestroyChildren();
    // Rewards of one currency share a row: 50 and 30 of the same kind appear as x80.
    for (const RewardSum& reward : SumByCurrency(_properties.listItemShare))
        engine::Instantiate<ItemShareComponent>(_rewardTemplate, RewardContent.Get())->SetUp(reward);
}

void BrekPopupShare::ShareSocial(const std::filesystem::path& file) {
    base::LogProgressAtErrorLevel("On Share Social");
    platform::Use<platform::SharePort>().Share(
        {file,
         ReferralShareText::ForResultScreen(ReferralCenterConfig::Shared()).value_or(""),
         {std::begin(kTargetApps), std::end(kTargetApps)}},
        base::Owned(this, [this](platform::ShareAnswer answer) { Finish(answer); }));
}

// The one way out of the popup. Only a completed share is counted in analytics, but the review
// request, the callback and the hiding follow in any case.
void BrekPopupShare::Finish(const platform::ShareAnswer& answer) {
    if (answer.shared) {
        BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::GAMEPLAY_RESULT_SHARE_SUCCESS,
                                                               AnalyticParam::LEVEL_NUMBER, PlayedLevel());
    }
    BrekInAppReview::Instance()->ShowInAppReview(true);
    if (_properties.callBack) _properties.callBack();
    Popup()->Hide();
    // The notice is only for a picture that was saved to a place the player can be told of. It
    // comes after the popup is hidden, so the two are not up together.
    if (answer.savedTo.empty()) return;
    base::Log("The shared picture is saved at {}", answer.savedTo.string());
    BrekPopupManager::Instance()->ShowMessage(Tr("RESULT_SHARE"),
                                              Tr("RESULT_PICTURE_SAVED", answer.savedTo.filename().string()),
                                              BrekConstant::ButtonMessage::Ok, {}, false, {}, kNoticeTextSize);
}

}  // namespace game
