/*
 * Drives the panels around a run, from the score display to the pause, help, skip and high-score
 * panels. Data and callbacks arrive through OnProperties, and buttons are hooked to the panel as
 * their owner. A pause starts in PanelScore, which caches the state and asks the controller to
 * pause; PanelPause later reads that cached state to choose how to resume. The TV back key follows
 * the open panel through Tv::AddBack, so handlers that leave by a button have to keep those
 * entries in step.
 */
#include "minigames/hoopgrub/panels.h"

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/run_summary.h"
#include "minigames/hoopgrub/top_bar.h"

namespace game::hoopgrub {

REGISTER_COMPONENT(PanelScore);
REGISTER_COMPONENT_AS(PanelPause, HGPanelPause);
REGISTER_COMPONENT_AS(PanelTutorial, HGPanelTutorial);
REGISTER_COMPONENT(PanelSkip);
REGISTER_COMPONENT(PanelHighScore);
REGISTER_COMPONENT_AS(TvGameplayController, HGTvGameplayController);

namespace {

constexpr float kScoreCountSeconds = 0.5f;

void Click() {
    PlaySound(AudioName::ButtonClick);
}

UIManager* Panels() {
    return UIManager::Instance();
}

// The owner is the handle Unbind later needs, so both must be given the same one. A button left
// unset is skipped.
void Bind(const Ref<engine::Button>& button, engine::Component* owner, Action action) {
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

void Unbind(const Ref<engine::Button>& button, engine::Component* owner) {
    if (button) button->onClick.Unsubscribe(owner);
}

void SetButtonPicture(const Ref<engine::Button>& button, const std::string& picture) {
    if (!button || picture.empty()) return;
    // A child named Icon takes the picture if there is one; otherwise the button's own image does.
    // An empty picture name leaves the present look alone.
    Node* icon = button->GetNode()->Find("Icon");
    auto* image = (icon ? icon : button->GetNode())->Get<engine::Image>();
    if (image) image->picture = engine::Picture(picture);
}

}  // namespace

// ---- The head-up display ----

void PanelScore::OnProperties(const std::any& properties) {
    // The pointer form of any_cast gives null for another type, so wrong or empty properties leave
    // the earlier ones in force.
    if (const auto* given = std::any_cast<PanelScoreProperties>(&properties)) _properties = *given;
}

// Bound once here and not in OnEnable, so showing the panel again does not add a second pause
// handler.
void PanelScore::Start() {
    Bind(pauseBtn, this, [this] { OnPause(); });
}

void PanelScore::OnEnable() {
    _controller = _properties.controller ? _properties.controller : GamePlayController::Instance();
    if (_controller) {
        _controller->OnTimeChanged.Subscribe(this, [this](float seconds) {
            for (const Ref<engine::Label>& label : txtTime) label->SetPlainText(TimeText(seconds));
        });
        _controller->OnScore.Subscribe(this, &PanelScore::OnScore);
    }
    // OnScore writes the running total back into startScore, so a panel switched off and on again
    // without new properties carries on from the points already earned.
    _shownTotal = _properties.startScore;
    ShowScore(0);
    for (const Ref<engine::Label>& label : txtTime) label->SetPlainText(TimeText(float(_properties.startTime)));
    // All the frames go off first, so whatever the scene left on, only the forest one shows.
    for (const Ref<Node>& frame :
         {contentForest, contentSpace, contentMaple, contentCircus, contentStadium, contentBeach, contentWaterfall}) {
        if (frame) frame->SetActive(false);
    }
    if (contentForest) contentForest->SetActive(true);
    SetButtonPicture(pauseBtn, "btn_Pause_Forest");
    Tv::AddBack([owner = Ref<PanelScore>(this)] {
        if (owner) owner->OnPause();
    });
}

// Mirrors OnEnable. The count is killed too, since its steps write to this panel's labels.
void PanelScore::OnDisable() {
    if (_controller) {
        _controller->OnTimeChanged.Unsubscribe(this);
        _controller->OnScore.Unsubscribe(this);
    }
    _count.Kill();
    Tv::Release();
}

void PanelScore::ShowScore(int score) {
    for (const Ref<engine::Label>& label : txtScore) label->SetNumber(score);
}

// Each grade counts up from the total before it; one that comes while the last still counts goes on from there.
void PanelScore::OnScore(Score score) {
    // The tween starts from the full earlier total, not from the number on show. With 300 points,
    // a Great counts from 300 to 500; a Perfect arriving midway kills that count and runs from 500
    // to 800, so no points are lost.
    const int points = score == Score::Good ? 100 : score == Score::Great ? 200 : score == Score::Perfect ? 300 : 600;
    const int from = _shownTotal;
    _shownTotal += points;
    _count.Kill();
    _count = engine::TweenInt(this, from, _shownTotal, kScoreCountSeconds, [this](int shown) { ShowScore(shown); });
    _properties.startScore = _shownTotal;
}

void PanelScore::OnPause() {
    // Pausing twice would overwrite a pause already under way, so outside Running this only calls
    // Tv::Release.
    if (!_controller || _controller->CurrentValue() != State::Running) return Tv::Release();
    Click();
    // Must be set for the pause panel: its resume button calls OnResume only if the cached state
    // is Running.
    _controller->OnCachedPrevState(State::Running);
    const Ref<PanelScore> owner = this;
    // The callback puts the pause action on the back key again, ready for the next pause.
    _controller->OnPause([owner] {
        if (owner) {
            Tv::AddBack([owner] {
                if (owner) owner->OnPause();
            });
        }
    });
}

void PanelScore::OnApplicationPause(bool paused) {
    if (!paused || !_controller) return;
    const State state = _controller->CurrentValue();
    if (state == State::Running || state == State::BreakLap) OnPause();
}

// Losing focus counts as going to the background. Regaining it does nothing, so the player resumes
// by hand.
void PanelScore::OnApplicationFocus(bool focused) {
    if (!focused) OnApplicationPause(true);
}

// ---- The pause ----

// On a TV the back key is the way home (it asks first), so the home button itself goes.
void PanelPause::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<PanelPauseProperties>(&properties)) _controller = given->controller;
    minigame::CommonUtils::ProceedAndroidTvBackButton(homeBtn.Get(), false);
}

void PanelPause::OnEnable() {
    Bind(musicBtn, this, [this] { Toggle(true); });
    Bind(soundBtn, this, [this] { Toggle(false); });
    Bind(homeBtn, this, [this] { OnClickedMainMenu(false); });
    Bind(helpBtn, this, [this] { OnClickedHelp(); });
    Bind(backBtn, this, [this] { OnClickedResume(); });
    // Hidden first and shown again only off a TV, where the switch is also bound.
    if (vibrateBtn) {
        vibrateBtn->GetNode()->SetActive(false);
        if (!PlatformUtils::IsTV()) {
            Bind(vibrateBtn, this, [this] { OnClickedVibrate(); });
            // ShowLooks takes only 1 for on, so a setting never saved is stored as 1 before the
            // looks are drawn.
            if (BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) == BrekUtils::kUnset) {
                BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VIBRATE, 1);
            }
            vibrateBtn->GetNode()->SetActive(true);
        }
    }
    ShowLooks();
    // The remote's arrows are the panel's own: down its column and along its row of switches, Sound down to Help and
    // Help up to Sound, Resume right to Help and Help left to Resume.
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    // Passing true tells OnClickedMainMenu that the key was used, so it does not pop an entry
    // itself.
    Tv::AddBack([owner = Ref<PanelPause>(this)] {
        if (owner) owner->OnClickedMainMenu(true);
    });
    Tv::Release();
}

void PanelPause::OnDisable() {
    for (const Ref<engine::Button>& button : {musicBtn, soundBtn, homeBtn, helpBtn, backBtn}) Unbind(button, this);
    if (!PlatformUtils::IsTV()) Unbind(vibrateBtn, this);
    Tv::Release();
}

void PanelPause::ShowLooks() {
    // Only a stored 0 means off for music and sound, while vibration is on only at exactly 1.
    const bool musicOff = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_MUSIC) == 0;
    const bool soundOff = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND) == 0;
    SetButtonPicture(musicBtn, musicOff ? musicOffImage : musicOnImage);
    SetButtonPicture(soundBtn, soundOff ? soundOffImage : soundOnImage);
    SetButtonPicture(vibrateBtn,
                     BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) == 1 ? vibrateOnSpr : vibrateOffSpr);
}

// A switch of the game's audio, kept under the main game's key, which the main game's audio follows.
void PanelPause::Toggle(bool music) {
    Click();
    auto* audio = AudioManager::Instance();
    const char* key = music ? BrekConstant::KEY_SAVE_ACTIVE_MUSIC : BrekConstant::KEY_SAVE_ACTIVE_SOUND;
    // Without an audio manager the saved value is flipped instead: a stored 1 gives muted, and 0
    // is saved.
    const bool muted = audio ? (music ? audio->MusicToggle() : audio->SfxToggle()) : BrekUtils::GetFloatSave(key) != 0;
    BrekUtils::SetFloatSave(key, muted ? 0 : 1);
    // Told after the save, because the main game's audio goes by the key just written.
    if (auto* main = BrekAudioManager::Instance()) music ? main->OnOffMusic() : main->OnOffSound();
    ShowLooks();
}

void PanelPause::OnClickedVibrate() {
    Click();
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VIBRATE,
                            BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE) == 1 ? 0 : 1);
    ShowLooks();
}

void PanelPause::OnClickedResume() {
    // Takes off the back action that OnEnable added, since this way out does not use the key.
    Tv::PopBack();
    Click();
    if (UIManager* panels = Panels()) {
        // The quit question and the help pages may be open over the pause, so they close with it.
        for (const std::string_view id : {ScreenID::PausePopup, ScreenID::PanelConfirmQuit, ScreenID::PanelTutorial}) {
            panels->HidePanel(id);
        }
    } else {
        Hide();
    }
    if (!_controller) return;
    // The cached state decides which resume runs; with any state but BreakLap or Running, the
    // panels just close.
    if (_controller->GetCachedPrevState() == State::BreakLap) return _controller->OnResumeBreakLap();
    if (_controller->GetCachedPrevState() == State::Running) _controller->OnResume();
}

void PanelPause::OnClickedMainMenu(bool byBackKey) {
    // The home button leaves this panel's back entry in place, so it is popped here. The callback
    // below adds one again for both routes.
    if (!byBackKey) Tv::PopBack();
    Tv::Lock();
    Click();
    UIManager* panels = Panels();
    if (!panels) return;
    const Ref<PanelPause> owner = this;
    panels->ShowPanel(ScreenID::PanelConfirmQuit,
                      PanelConfirmQuitProperties{_controller, [owner] {
                                                     if (!owner) return;
                                                     // Coming back from the question, the focus returns
                                                     // to the button that opened it.
                                                     if (owner->tvFirstSelection)
                                                         owner->tvFirstSelection->SetSelectionTo(owner->homeBtn.Get());
                                                     Tv::AddBack([owner] {
                                                         if (owner) owner->OnClickedMainMenu(true);
                                                     });
                                                 }});
}

void PanelPause::OnClickedHelp() {
    Click();
    UIManager* panels = Panels();
    if (!panels) return;
    const Ref<PanelPause> owner = this;
    // The tutorial adds its own back action, so this one only needs to bring the focus back to the
    // help button on closing.
    panels->ShowPanel(ScreenID::PanelTutorial, PanelTutorialProperties{[owner] {
                          if (owner && owner->tvFirstSelection) {
                              owner->tvFirstSelection->SetSelectionTo(owner->helpBtn.Get());
                          }
                      }});
}

// ---- How to play ----

void PanelTutorial::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<PanelTutorialProperties>(&properties)) _properties = *given;
}

void PanelTutorial::OnEnable() {
    Bind(btnNext, this, [this] { OnNext(); });
    Bind(btnPrev, this, [this] { OnPrevious(); });
    Bind(btnClose, this, [this] { OnClose(); });
    // Without a scroller there is a single page, and both arrows stay hidden.
    totalPage = scroll ? scroll->PageCount() : 1;
    _page = 0;
    if (scroll) scroll->GoToPage(0, true);
    UpdatePage();
    minigame::CommonUtils::ProceedAndroidTvBackButton(btnClose.Get());
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    Tv::AddBack([owner = Ref<PanelTutorial>(this)] {
        if (owner) owner->OnClose();
    });
    Tv::Release();
}

void PanelTutorial::OnDisable() {
    for (const Ref<engine::Button>& button : {btnNext, btnPrev, btnClose}) Unbind(button, this);
    Tv::Release();
}

void PanelTutorial::UpdatePage() {
    // The arrows' parents are switched, not just the buttons. With three pages, page 0 shows only
    // Next, page 1 both and page 2 only Previous. The click sounds here, so opening the panel
    // plays it as well.
    if (btnPrev) btnPrev->GetNode()->Parent()->SetActive(_page > 0);
    if (btnNext) btnNext->GetNode()->Parent()->SetActive(_page < totalPage - 1);
    Click();
}

void PanelTutorial::OnNext() {
    if (_page < totalPage - 1) ++_page;
    UpdatePage();
    if (scroll) scroll->GoToPage(_page);
    // UpdatePage has just hidden Next on the last page, so the focus moves to Previous rather than
    // stay on a hidden button.
    if (_page == totalPage - 1 && tvFirstSelection) tvFirstSelection->SetSelectionTo(btnPrev.Get());
}

void PanelTutorial::OnPrevious() {
    if (_page > 0) --_page;
    UpdatePage();
    if (scroll) scroll->GoToPage(_page);
    // The same at the first page, where Previous has gone.
    if (_page == 0 && tvFirstSelection) tvFirstSelection->SetSelectionTo(btnNext.Get());
}

void PanelTutorial::OnClose() {
    // The callback is emptied before it runs, so closing again, even from inside it, cannot run it
    // twice.
    if (Action once = std::exchange(_properties.callBack, {})) once();
    Hide();
}

// ---- Skip ----

void PanelSkip::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<PanelSkipProperties>(&properties)) _properties = *given;
}

void PanelSkip::OnEnable() {
    Bind(btnSkip, this, [this] {
        Click();
        // The callback is kept, so each press runs it; the panel does not hide itself here.
        if (_properties.callBack) _properties.callBack();
    });
    if (tvSelection) tvSelection->SetSelection();
}

void PanelSkip::OnDisable() {
    Unbind(btnSkip, this);
}

// ---- The high-score sheet ----

void PanelHighScore::OnProperties(const std::any&) {
    Fill();
}

// What is stored now, also when the sheet is opened without a record.
void PanelHighScore::Fill() {
    const HighScoreSheet sheet = ReadHighScoreSheet();
    if (txtNickName) txtNickName->SetKey("HG_GOOD_JOB", {sheet.nickName});
    // The table points into the local sheet, which must outlive the loop below.
    const std::pair<Ref<engine::Label>, const std::string*> texts[] = {
        {txtLastTime, &sheet.lastTime},   {txtBestTime, &sheet.bestTime},  {txtGood, &sheet.good},
        {txtGreat, &sheet.great},         {txtPerfect, &sheet.perfect},    {txtUnstoppable, &sheet.unstoppable},
        {txtLastScore, &sheet.lastScore}, {txtBestScore, &sheet.bestScore}};
    for (const auto& [label, text] : texts) {
        if (label) label->SetText(*text);
    }
}

void PanelHighScore::OnEnable() {
    Fill();
    Bind(btnBack, this, [this] { Hide(); });
    Bind(btnShare, this, [] {});
}

void PanelHighScore::OnDisable() {
    Unbind(btnBack, this);
    Unbind(btnShare, this);
}

// ---- The TV remote's shortcut ----

void TvGameplayController::OnCreate() {
    // Disabled off a TV, so the keys are not polled there.
    if (!PlatformUtils::IsTV()) SetEnabled(false);
}

void TvGameplayController::Update() {
    if (!btn) return;
    for (const engine::Key key : keyCodes) {
        // Returning at the first match means two of the keys pressed in one frame still click
        // once.
        if (engine::Input::KeyPressed(key)) return btn->Click();
    }
}

}  // namespace game::hoopgrub
