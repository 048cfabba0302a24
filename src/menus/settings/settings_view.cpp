// The main menu's settings: vibration and graphics, the account, and the ways to help, credits and the game's pages on
// the web. The volumes and the language have components of their own.
#include "backend/login/providers/identity_providers.h"
#include "backend/login/saved_login.h"
#include "boot/overlay/boot_loading_screen.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/toggle.h"
#include "menus/menu_common.h"
#include "menus/settings/account_linking.h"
#include "platform/browser_port.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/version_code.h"
#include "telemetry/analytics_manager.h"
#include "ui/graphics/graphics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using BrekConstant::Popup;

// The bound is exclusive: a device that reports exactly 2048 does not get the cinematics button.
constexpr int kCinematicsNeedMoreMegabytesThan = 2048;
constexpr int kTapsToRevealDelete = 11;
// The longest pause within a run, so the ten gaps between eleven taps last 3 seconds at most.
constexpr double kSecondsBetweenTaps = 0.3;

struct PopupButton {
    Ref<engine::Button> button;
    Popup popup{};
    FIELDS(button, popup);
};

struct LinkButton {
    Ref<engine::Button> button;
    LoginType provider{};
    FIELDS(button, provider);
};

// Gives default flags while the data manager has none, so callers need no null check.
FeatureFlags Flags() {
    const auto flags = BrekDataManager::Instance()->GetFeatureFlags();
    return flags ? *flags : FeatureFlags{};
}

std::string VersionText() {
    // Both the feature and the player's own mark are needed; the player is not asked while the
    // feature is off.
    const bool isTester = Flags().enableTestAccountMode && Menus::Player()->GetUserInfo().testAccount;
    // With version code 57 and server label S, a tester sees "v57 S: Test" and others "v57 S".
    return fmt::format("v{} {}{}", platform::VersionCode::GetVersionCode(), BootLoadingScreen::ServerLabel(),
                       isTester ? ": Test" : "");
}

// The columns of content/text: the privacy page of each language is named by its column.
constexpr const char* kPageLanguages[] = {"en", "vi", "id", "fil", "th", "zh", "ru", "pt"};

// Where nothing opens a page (no browser, no window, an opener that could not), the player is told where it is
// instead, once the device has answered.
void OpenPage(Owner owner, const std::string& address) {
    // The answer may come later, so the handler keeps its own copy of the address and is tied to
    // the owner.
    platform::Use<platform::BrowserPort>().Open(
        address, base::Owned(owner, [address](bool opened) {
            if (opened) return;
            const std::string_view shown =
                std::string_view(address).starts_with("file://") ? std::string_view(address).substr(7) : address;
            BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("PAGE_CANNOT_OPEN", shown));
        }));
}

// The settings may name a page of the operator's; else the one that comes with the game, in the player's language.
std::string PrivacyPage() {
    if (std::string address = BrekConstant::PolicyUrl(); !address.empty()) return address;
    // The number of the language is the index into kPageLanguages, so the two must keep the same
    // order.
    const auto language = static_cast<std::size_t>(TextLanguage());
    // Number 4 gives "th" and so privacy_th.html. A number past the end of the list falls back to
    // the first entry, "en".
    const char* code = language < std::size(kPageLanguages) ? kPageLanguages[language] : kPageLanguages[0];
    return platform::FileAddress(engine::ContentRoot() / "pages" / fmt::format("privacy_{}.html", code));
}

}  // namespace

// OnEnable brings the view up to date at each opening, while Start wires the handlers and sets
// what depends on the device, the flags and the login. CheckLogIn is kept apart because it has to
// run again after an account is linked.
class SettingsView : public engine::Component {
public:
    FIELDS(_popupButtons, _linkButtons, _providers, _btnHelp, _btnLanguage, _btnPolicy, _btnYoutube, _btnTikTok,
           _btnDiscord, _community, _btnTestAccount, _btnDelete, _btnGiftCode, _btnCinematic, _btnVibrate, _btnGraphics,
           _objLogIn, _languagePanel, _txtVersion);

    void OnEnable() override {
        _languagePanel->SetActive(false);
        // Lets each graphics choice be reported again during this opening.
        _loggedFpsHigh = _loggedFpsLow = false;
        PlayPopupSound();
        // A player who has not touched the setting gets vibration switched on, and that default is
        // saved at once.
        if (BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) == BrekUtils::kUnset) {
            BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VIBRATE, 1);
        }
        // Set without notifying, since from the second opening on the handlers are subscribed, and
        // showing the saved state would otherwise count as the player's change and set off a
        // vibration.
        _btnVibrate->SetIsOnWithoutNotify(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) == 1);
        _btnGraphics->SetIsOnWithoutNotify(BrekGraphicsManager::IsCurrentOrSavedHigh());
    }

    void Start() override {
        WireButtons();
        _btnVibrate->onValueChanged.Subscribe(this, &SettingsView::SetVibration);
        _btnGraphics->onValueChanged.Subscribe(this, &SettingsView::SetGraphics);
        _btnGiftCode->SetActive(Flags().giftCodeEnable);
        // Decided by memory alone; the button is hidden rather than disabled on smaller devices.
        _btnCinematic->SetActive(platform::Device().memoryMegabytes > kCinematicsNeedMoreMegabytesThan);
        CheckLogIn();
        _txtVersion->SetText(VersionText());
    }

    void CheckLogIn() {
        // Any kind of login other than GUEST counts as having an account. The delete button and
        // the login block are shown in turn, not together.
        const bool isGuest = SavedLogin::Kind() == LoginType::GUEST;
        _btnDelete->SetActive(!isGuest);
        _objLogIn->SetActive(isGuest);
    }

private:
    void WireButtons() {
        for (const PopupButton& entry : _popupButtons) {
            // The popup is copied into the handler, which runs long after the loop's entry is out
            // of scope.
            entry.button->onClick.Subscribe(this,
                                            [popup = entry.popup] { BrekPopupManager::Instance()->ShowPopup(popup); });
        }
        for (const LinkButton& entry : _linkButtons) {
            entry.button->onClick.Subscribe(this, [this, provider = entry.provider] {
                // Once linking reports back, CheckLogIn swaps the login block for the delete
                // button if the player is no longer a guest.
                AccountLinking::Link(provider, _providers, base::Owned(this, [this] { CheckLogIn(); }));
            });
        }
        // This handler only reports the click to analytics.
        _btnHelp->onClick.Subscribe(
            this, [] { BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::MM_SETTING_HELP); });
        _btnLanguage->onClick.Subscribe(this, [this] { _languagePanel->SetActive(true); });
        _btnPolicy->onClick.Subscribe(this, [this] { OpenPage(this, PrivacyPage()); });
        // The game's channels are the operator's to name: one that the settings leave out is not offered.
        const std::pair<Ref<engine::Button>, std::string> channels[] = {{_btnYoutube, BrekConstant::YoutubeUrl()},
                                                                        {_btnTikTok, BrekConstant::TikTokUrl()},
                                                                        {_btnDiscord, BrekConstant::DiscordUrl()}};
        // Stays false if no channel has an address, and then the whole community block is hidden.
        // With one address set, the block appears with that single button.
        bool anyChannel = false;
        for (const auto& [button, address] : channels) {
            button->GetNode()->SetActive(!address.empty());
            anyChannel = anyChannel || !address.empty();
            // Subscribed for hidden channels too, which cannot be clicked while their node is
            // inactive.
            button->onClick.Subscribe(this, [this, address] { OpenPage(this, address); });
        }
        _community->SetActive(anyChannel);
        _btnTestAccount->onClick.Subscribe(this, &SettingsView::OnHiddenTap);
    }

    void SetVibration(bool on) {
        BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VIBRATE, on ? 1 : 0);
        // Turning vibration on answers with a short one, so the player feels the effect; turning
        // it off is silent.
        if (on) HapticFeedbackController::Instance()->PlayLightVibration();
    }

    void SetGraphics(bool high) {
        using Quality = BrekGraphicsManager::Quality;
        // Read before the quality is set below; afterwards the two would agree and no change would
        // be seen.
        const bool isChange = high != BrekGraphicsManager::IsCurrentOrSavedHigh();
        BrekGraphicsManager::SetQualityOrSave(high ? Quality::High : Quality::Low);
        // The order matters: a call without a change stops at the first test and leaves the mark
        // unset. Going from low to high, low and high again in one opening reports each quality
        // once, as the last step finds its mark already set.
        if (!isChange || std::exchange(high ? _loggedFpsHigh : _loggedFpsLow, true)) return;
        BrekAnalyticsManager::Instance()->LogFpsEvent(high ? Analytic::FPS_SETTING_HIGH : Analytic::FPS_SETTING_LOW);
    }

    // A quick run of taps on the version lets a guest delete the account too.
    void OnHiddenTap() {
        // The time of this tap is stored while the previous one is read. After a pause of more
        // than 0.3 seconds the count drops to 0, and the tap then counts as the first of a new
        // run.
        if (engine::RealTime() - std::exchange(_lastHiddenTap, engine::RealTime()) > kSecondsBetweenTaps)
            _countClicked = 0;
        if (++_countClicked < kTapsToRevealDelete) return;
        // The next reveal takes a full run of eleven again, for instance after CheckLogIn has
        // hidden the button from a guest once more.
        _countClicked = 0;
        _btnDelete->SetActive(true);
    }

    std::vector<PopupButton> _popupButtons;
    std::vector<LinkButton> _linkButtons;
    Ref<IdentityProviders> _providers;
    Ref<engine::Button> _btnHelp;
    Ref<engine::Button> _btnLanguage;
    Ref<engine::Button> _btnPolicy;
    Ref<engine::Button> _btnYoutube;
    Ref<engine::Button> _btnTikTok;
    Ref<engine::Button> _btnDiscord;
    Ref<Node> _community;
    Ref<engine::Button> _btnTestAccount;
    Ref<Node> _btnDelete;
    Ref<Node> _btnGiftCode;
    Ref<Node> _btnCinematic;
    Ref<engine::Toggle> _btnVibrate;
    Ref<engine::Toggle> _btnGraphics;
    Ref<Node> _objLogIn;
    Ref<Node> _languagePanel;
    Ref<engine::Label> _txtVersion;

    bool _loggedFpsHigh = false;  // each is reported once an opening
    bool _loggedFpsLow = false;
    int _countClicked = 0;
    double _lastHiddenTap = 0;
};

REGISTER_COMPONENT(SettingsView);

}  // namespace game
