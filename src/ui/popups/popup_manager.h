// The one door through which the game opens, finds and closes its popups. A popup's id is the name of its template.
// Each scene has its own manager, but popups are found by name, so one may close what another opened.
#pragma once

#include <optional>
#include <string>

#include "core/constants.h"
#include "core/singleton.h"
#include "ui/popups/popup_base.h"

namespace game {

// The part of the result popup that the manager knows.
class ResultPopup {
public:
    virtual void SetStatus(bool isVictory) = 0;

protected:
    ~ResultPopup() = default;
};

class BrekPopupManager : public Singleton<BrekPopupManager> {
public:
    using Id = BrekConstant::Popup;
    static constexpr float kMessageTextSize = 60;

    FIELDS(_pauseGamePopup, _resultGamePopup);

    Event<> OnPopupUnlockMiniGameClose;  // raised by the feature-unlock popup

    // ---- Any popup. An id that has no template gives null and shows nothing. ----
    engine::Popup* GetPopup(Id id, bool doInstantiate = true);
    engine::Popup* ShowPopup(Id id);
    // A popup that is already fully shown keeps the record it has. T is exactly the type that the popup takes.
    template <class T>
    engine::Popup* ShowPopup(Id id, T properties) {
        engine::Popup* popup = GetPopup(id);
        if (popup && !popup->IsVisible()) ShowWith(*popup, std::move(properties));
        return popup;
    }
    // For most ids the main menu is then told to look at its rewards again.
    void HidePopup(Id id);
    bool IsShowPopup(Id id);  // fully shown

    // ---- The message box. There is one, and the newest message wins. The texts are already translated. ----
    void ShowMessage(std::string title = {}, std::string message = {},
                     BrekConstant::ButtonMessage buttonMessage = BrekConstant::ButtonMessage::Ok,
                     std::string iconName = {}, bool isShowIcon = false, Action callBack = {},
                     float textSize = kMessageTextSize);
    void ShowPopUpOfferBuyResource(BrekConstant::CurrencyType currency);
    void ShowPopUpAmberRanOutBuyMore();
    // A hint that goes by itself. The position is in screen space.
    void ShowMessageText(std::string message = {}, std::optional<Vec2> position = {}, Action callback = {});

    // ---- The loading veil. Calls are not counted: one HideLoading closes it. ----
    void ShowLoading(Action onShow = {}, Action onHide = {});
    void HideLoading() { HidePopup(Id::PopupLoading); }

    // ---- Map and battle ----
    void ShowLevelDetail() { ShowPopup(Id::PopupLevelDetail); }
    void ShowResult(bool isVictory = false);
    void ShowPauseGame();  // not while a pause or result popup exists

private:
    template <class T>
    static void ShowWith(engine::Popup& popup, T properties) {
        popup.Show();
        auto* content = popup.Get<BrekPopupBase<T>>();
        if (!content) FailForLackOf(popup, typeid(BrekPopupBase<T>));
        content->SetupProperties(std::move(properties));
    }
    [[noreturn]] static void FailForLackOf(const engine::Popup& popup, const std::type_info& component);

    void OfferToBuy(BrekConstant::CurrencyType currency, std::string message);

    Ref<engine::Popup> _pauseGamePopup;
    Ref<engine::Popup> _resultGamePopup;
};

}  // namespace game
