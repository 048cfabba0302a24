// Trades a gift code for its rewards. Only the back end knows the codes.
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/text/unicode.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {

// One cell of the reward panel, made afresh by ShowRewards for each line of a reward.
class BrekGiftCodeRewardChild : public engine::Component {
public:
    FIELDS(_imaReward, _txtAmount, _txtName);

    void UpdateReward(int amount, RewardList kind) {
        constexpr std::string_view kCurrencyPrefix = "CURRENCY_";
        _txtAmount->SetText(fmt::format("X{}", amount));
        _imaReward->picture = SpriteManager::Instance()->GetUISprite(BrekUtils::GetIconFromRewardList(kind));
        const std::string name(base::EnumName(kind));
        // The label's key is the enum's name without the prefix, so CURRENCY_ followed by ABC
        // would look up ABC. Pollen and kinds without the prefix leave the label as the template
        // has it.
        if (name.starts_with(kCurrencyPrefix) && kind != RewardList::CURRENCY_POLLEN)
            _txtName->SetKey(name.substr(kCurrencyPrefix.size()));
    }

private:
    Ref<engine::Image> _imaReward;
    Ref<engine::Label> _txtAmount;
    Ref<engine::Label> _txtName;
};

// Checks the code's form here, then asks the back end through Redeem. A refusal ends as a message
// under the field, a success as a panel of cells laid over the popup.
class BrekPopupGiftCode : public SystemPopup {
public:
    FIELDS(_cancelBtn, _confirmBtn, _overlayClaimBtn, _tapBtn, _inputField, _txtMessage, _popupReward, _objChild,
           _content);

    void Start() override {
        CloseOnClick(_cancelBtn);
        OnClick(_confirmBtn, [this] { ConfirmBtn(); });
        OnClick(_overlayClaimBtn, [this] { OffPopupReward(); });
        OnClick(_tapBtn, [this] { OffPopupReward(); });
    }

    void ConfirmBtn() {
        const std::string code = _inputField->Text();
        if (code.empty()) return _txtMessage->SetKey("GIFT_CODE_EMPTY");
        // Counts characters and not bytes, so a letter that takes several bytes still counts once.
        // A code of the wrong length is turned down without a request being sent.
        if (engine::CountCharacters(code) != kCodeLength) return _txtMessage->SetKey("GIFT_CODE_INVALID");
        // Takes away the message of an earlier try, which would otherwise stay beside a code that
        // is accepted.
        _txtMessage->SetText("");
        Redeem(this, code);
    }

    // Hides only the panel. The popup stays open for another code, and the old cells remain until
    // ShowRewards clears them.
    void OffPopupReward() { _popupReward->SetActive(false); }

private:
    static constexpr int kCodeLength = 13;
    static constexpr float kFanfareDelaySeconds = 0.1f;

    // The veil is lifted and the reward is paid even when the popup has gone by then.
    static void Redeem(Ref<BrekPopupGiftCode> popup, const std::string& code) {
        // Shared ending for refusals. It holds a Ref and tests it, because the answer may come
        // after the popup was closed.
        const auto fail = [popup](const char* messageKey) {
            BrekPopupManager::Instance()->HideLoading();
            if (popup) popup->_txtMessage->SetKey(messageKey);
        };
        BrekPopupManager::Instance()->ShowLoading();
        Economy().RedeemGiftCode(
            code, {.done =
                       [popup](const RewardGiftCodeResponse& reply) {
                           BrekPopupManager::Instance()->HideLoading();
                           // Applied before the popup is looked at, so paying the reward doesn't
                           // hang on anyone being there to see it.
                           EconomyApplier::Apply(reply);
                           // A reply without a resource reward gives an empty one, so the panel
                           // still opens but gets no cells from it.
                           if (popup) popup->ShowRewards(reply.resourceReward.value_or(ResourceReward{}));
                       },
                   .refused =
                       [fail](const EconomyRefusal& no) {
                           // Only a refusal of kind Error blames the code; every other kind is
                           // told to the player as a server that did not respond.
                           fail(no.kind == EconomyRefusal::Kind::Error ? "GIFT_CODE_INVALID" : "SERVER_NO_RESPONSE");
                       }});
    }

    // Takes its own copy, as InitDataReward prepares the reward in place before listReward is
    // read.
    void ShowRewards(ResourceReward reward) {
        _popupReward->SetActive(true);
        // Clears the cells of an earlier code, which would otherwise be shown together with the
        // new ones.
        _content->DestroyChildren();
        reward.InitDataReward();
        for (const RewardListMission& line : reward.listReward) {
            engine::Instantiate<BrekGiftCodeRewardChild>(_objChild, _content.Get())
                ->UpdateReward(line.amount, line.rewardEnum);
        }
        After(kFanfareDelaySeconds, [] {
            HapticFeedbackController::Instance()->PlayLightVibration();
            BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
        });
    }

    Ref<engine::Button> _cancelBtn;
    Ref<engine::Button> _confirmBtn;
    Ref<engine::Button> _overlayClaimBtn;
    Ref<engine::Button> _tapBtn;
    Ref<engine::TextField> _inputField;
    Ref<engine::Label> _txtMessage;
    Ref<Node> _popupReward;
    std::string _objChild;  // the template of a cell
    Ref<Node> _content;
};

REGISTER_COMPONENT(BrekGiftCodeRewardChild);
REGISTER_COMPONENT(BrekPopupGiftCode);

}  // namespace game
