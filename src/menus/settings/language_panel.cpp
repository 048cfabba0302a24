// The choice of language. Its title and its button speak the one that is ticked; the game follows on confirmation.
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/text/localization_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "telemetry/reminders/local_notification_manager.h"

namespace game {
namespace {

// The language is sent as the name of its enumerator, so renaming an enumerator changes what is
// sent.
void SaveWithAccount(Language language) {
    Economy().ChangeLanguage(std::string(base::EnumName(language)), {});
}

}  // namespace

class LanguagePanel : public engine::Component {
public:
    FIELDS(_txtChooseLanguageTitle, _txtConfirmLanguage, _confirm, _close, _languageToggles);

    void OnCreate() override {
        _confirm->onClick.Subscribe(this, &LanguagePanel::OnClickConfirmChooseLanguage);
        // Closing applies nothing; the next OnEnable overwrites _chosen with the language in use.
        _close->onClick.Subscribe(this, [this] { GetNode()->SetActive(false); });
        for (const LanguageToggle& choice : _languageToggles) {
            choice.Toggle->onValueChanged.Subscribe(this, [this, language = choice.Language](bool on) {
                // A toggle going off is ignored, so _chosen follows the one that was turned on
                // last.
                if (on) Preview(language);
            });
        }
    }

    void OnEnable() override {
        for (const LanguageToggle& choice : _languageToggles) {
            if (choice.Language == TextLanguage()) choice.Toggle->SetIsOn(true);
        }
        // Called directly as well, so that _chosen and the texts are right even if setting the
        // toggle raised no change.
        Preview(TextLanguage());
    }

private:
    // Touches only this panel's two texts and _chosen; the game's own language waits for
    // OnClickConfirmChooseLanguage.
    void Preview(Language language) {
        _chosen = language;
        _txtChooseLanguageTitle->SetText(TrIn(language, "CHOOSE_YOUR_LANGUAGE"));
        _txtConfirmLanguage->SetText(TrIn(language, "CONFIRM"));
    }

    void OnClickConfirmChooseLanguage() {
        const Language chosen = _chosen;
        // Compared before ChangeLanguage below, while TextLanguage still gives the old language.
        const bool isNew = chosen != TextLanguage();
        GetNode()->SetActive(false);
        base::Log("Toggle {} is ON", base::EnumName(chosen));
        LocalizationManager::Instance()->ChangeLanguage(chosen);
        SaveWithAccount(chosen);
        // Confirming the language already in use still applies and saves it, but leaves the
        // reminders alone.
        if (isNew) BrekLocalNotificationManager::EnsureRemindersScheduled(true);
    }

    Ref<engine::Label> _txtChooseLanguageTitle;
    Ref<engine::Label> _txtConfirmLanguage;
    Ref<engine::Button> _confirm;
    Ref<engine::Button> _close;
    std::vector<LanguageToggle> _languageToggles;
    Language _chosen{};
};

REGISTER_COMPONENT(LanguagePanel);

}  // namespace game
