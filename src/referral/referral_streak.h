// After a run of wins or of losses the game invites the player to bring friends. Each result is counted in a saved
// streak; once a streak reaches its length the invitation is armed, and the next leave button of a result screen is
// held back behind it until the player shares or cancels.
#pragma once

#include <functional>
#include <memory>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "referral/logic/referral_rules.h"
#include "referral/referral_center_config.h"
#include "ui/popups/popup_base.h"

namespace game {

struct ReferralStreakRecorder {
    static constexpr char Tag[] = "[ReferralStreak] ";
    static constexpr int DefaultWinThreshold = 5, DefaultLossThreshold = 3;

    static std::function<ReferralStreakState()>& StateReader();  // the account's saved streak unless replaced
    static std::function<void(const ReferralStreakState&)>& StateWriter();
    static std::function<int()>& WinThreshold();
    static std::function<int()>& LossThreshold();
    static ReferralStreakState Read();
    static void Write(const ReferralStreakState& state);
    static ReferralStreakOutcome RecordResult(bool isVictory);
    static bool IsArmed() { return Read().PopupArmed; }
    static ReferralStreakKind Variant() { return Read().ArmedKind; }
    static void Disarm();
};

struct ReferralStreakInviteProperties {
    Action Resume;
    ReferralStreakKind Kind = ReferralStreakKind::None;
    // Shared with the popup, which is handed a copy of the record.
    std::shared_ptr<bool> Presented = std::make_shared<bool>(false);
    void MarkPresented() const { *Presented = true; }
};

struct ReferralStreakInviteGate {
    static std::function<void(Action resume, ReferralStreakKind kind)>& Presenter();
    // True when the gate took over, and will run resume once the invitation is done.
    static bool TryIntercept(const Action& resume);
    static void ConfirmPresented(bool shown, const ReferralStreakInviteProperties& properties, const Action& resume);
    static bool IsPending();
    static void Reset();
};

class ReferralStreakInvitePopup : public BrekPopupBase<ReferralStreakInviteProperties> {
public:
    FIELDS(_txtTitle, _txtBody, _btnShare, _btnCancel, _picture, _winPicture, _lossPicture);

    static void InstallThresholds(const ReferralCenterConfig* config);

    bool IsLive() const { return _awaitingResume; }
    void OnCreate() override;
    void OnDisable() override;
    void OnClickShare();
    void OnClickCancel();

protected:
    void OnSetProperties() override;

private:
    void Present(Action resume, ReferralStreakKind kind);
    void Hide();
    void Resume();

    Ref<engine::Label> _txtTitle, _txtBody;
    Ref<engine::Button> _btnShare, _btnCancel;
    Ref<engine::Image> _picture;
    engine::Picture _winPicture, _lossPicture;

    Action _resume;
    bool _awaitingResume = false;
    ReferralStreakKind _kind = ReferralStreakKind::None;
};

}  // namespace game
