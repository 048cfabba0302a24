/*
 * Drives the paged how-to-play panel and the hints that freeze play, both by setting the engine's
 * time scale to 0 and later back to 1. For the pages, OnProperties fills two parallel lists from
 * the config table, ShowPage is the one place that turns them into widgets, and Close hides the
 * panel before it runs the caller's callback. For the hints, CheckForTutorial arms the shared
 * state, Update places the bubble and the marker while that state is active, and OnPlayerInput
 * clears it and schedules the restart of time.
 */
#include "minigames/stingfall/sf_tutorial.h"

#include <algorithm>

#include "base/global.h"
#include "core/config/config_manager.h"
#include "core/config/stingfall_tables.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_input.h"
#include "minigames/stingfall/sf_player.h"

namespace game::stingfall {

REGISTER_COMPONENT(PanelTutorial);
REGISTER_COMPONENT(GameplayTutorial);

namespace {

constexpr char kCacheKey[] = "GameplayTutorialData";

void Play(int sound) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(sound);
}

minigame::TvBackNavigationManager* Back() {
    return minigame::TvBackNavigationManager::Instance();
}

// The slot behind Instance(). OnCreate fills it when it is empty and OnDestroy clears it only for
// the instance that holds it, so a second copy neither takes over nor unseats the first.
struct Current {
    Ref<GameplayTutorial> instance;
};

}  // namespace

// ---- How-to-play pages ----

void PanelTutorial::OnCreate() {
    nextBtn->onClick.Subscribe(this, &PanelTutorial::Next);
    prevBtn->onClick.Subscribe(this, &PanelTutorial::Previous);
    closeBtn->onClick.Subscribe(this, &PanelTutorial::Close);
}

// The pages are the table's rows; a row whose picture is not there shows none.
void PanelTutorial::OnProperties(const std::any& properties) {
    // The pointer form of any_cast gives null for any other type instead of throwing, and the
    // properties held before then stay in force.
    if (const auto* given = std::any_cast<PanelTutorialProperties>(&properties)) _properties = *given;
    _titles.clear();
    _pictures.clear();
    // Both lists gain one entry a row, so one page number indexes both. The picture is kept as the
    // row's id, which ShowPage uses as an index into spritesTutorial.
    for (const ConfigTutorialRecord& row : ConfigManager::Instance()->ConfigTutorial().GetAllRecords()) {
        _titles.push_back(PageTitleKey(row.title));
        _pictures.push_back(row.id);
    }
    if (_properties.isPause) engine::SetTimeScale(0);
    minigame::CommonUtils::ProceedAndroidTvBackButton(closeBtn.Get());
}

void PanelTutorial::OnEnable() {
    _closing = false;
    ShowPage(0);
    Play(SFAudio::Popup);
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    // The back action runs the same Close as the button, so both ways out share its guard against
    // a second run.
    After(0, [this] {
        if (auto* back = Back()) {
            back->AddState([this] { Close(); });
            back->ReleaseBackLock();
        }
    });
}

void PanelTutorial::OnDisable() {
    if (_properties.isPause) engine::SetTimeScale(1);
    _page = 0;
}

void PanelTutorial::ShowPage(int page) {
    // With three pages a request for 5 lands on 2. With none the upper bound is 0, so the page is
    // 0, both arrows are hidden and the text reads "0/0".
    _page = std::clamp(page, 0, std::max(Pages() - 1, 0));
    prevBtn->GetNode()->SetActive(_page > 0);
    nextBtn->GetNode()->SetActive(_page < Pages() - 1);
    txtPage->SetPlainText(fmt::format("{}/{}", Pages() == 0 ? 0 : _page + 1, Pages()));
    if (_page < Pages()) txtTitle->SetKey(_titles[_page]);
    // An id outside spritesTutorial hides the picture's node: with four sprites, 0 to 3 show,
    // while 4, or the -1 used when there is no page, does not.
    const int id = _page < static_cast<int>(_pictures.size()) ? _pictures[_page] : -1;
    const bool known = id >= 0 && id < static_cast<int>(spritesTutorial.size());
    if (picture) {
        picture->GetNode()->SetActive(known);
        if (known) picture->picture = engine::Picture(spritesTutorial[id]);
    }
}

void PanelTutorial::Next() {
    if (_page + 1 < Pages()) ShowPage(_page + 1);
    Play(SFAudio::ButtonClick);
    // ShowPage has just hidden the next button on the last page, so the TV focus has to move to
    // one that still shows.
    if (_page == Pages() - 1 && tvFirstSelection) tvFirstSelection->SetSelectionTo(prevBtn.Get());
}

void PanelTutorial::Previous() {
    // Relies on ShowPage's clamp: from page 0 the request for -1 stays on 0.
    ShowPage(_page - 1);
    Play(SFAudio::ButtonClick);
    if (_page == 0 && tvFirstSelection) tvFirstSelection->SetSelectionTo(nextBtn.Get());
}

void PanelTutorial::Close() {
    // Later calls return here until OnEnable clears the flag, so the callback and the lock's
    // release happen once a showing.
    if (std::exchange(_closing, true)) return;
    Play(SFAudio::ButtonClick);
    Hide();
    if (auto* back = Back()) back->ReleaseBackLock();
    // Taken out of the properties before it runs, so a callback that opens this panel again does
    // not find itself still stored.
    if (Action done = std::exchange(_properties.callback, {})) done();
}

// ---- In-play hints ----

GameplayTutorial* GameplayTutorial::Instance() {
    return base::Global<Current>().instance.Get();
}

void GameplayTutorial::OnCreate() {
    if (!Instance()) base::Global<Current>().instance = this;
}

void GameplayTutorial::OnDestroy() {
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

void GameplayTutorial::Start() {
    if (playerController) {
        // The input is looked up once, here; the player's controller must have one by now for a
        // step to dismiss a hint.
        if (auto* controller = playerController->Controller(); controller && controller->GetCurrenntInput()) {
            controller->GetCurrenntInput()->InputEvent.Subscribe(this, &GameplayTutorial::OnPlayerInput);
        }
    }
    _cache = TutorialCache::Parse(minigame::PlayerPrefKey::GetCachedStringData(kCacheKey));
    if (descriptionTransform) descriptionTransform->SetActive(false);
    if (highlightTransform) highlightTransform->SetActive(false);
}

// Has three outcomes. Outside Running and PauseGetHit it does nothing and drops onConfirm; for a
// flag already seen it runs onConfirm at once; for a new flag it freezes time and keeps onConfirm
// for OnPlayerInput.
void GameplayTutorial::CheckForTutorial(TutorialFlag flag, Node* target, Vec2 offset, Action onConfirm) {
    auto* controller = GameplayController::Instance();
    const SFState state = controller ? controller->CurrentState() : SFState::None;
    if (state != SFState::Running && state != SFState::PauseGetHit) return;
    if (_cache.Has(flag)) {
        if (onConfirm) onConfirm();
        return;
    }
    _target = target;
    _onConfirm = std::move(onConfirm);
    _offset = offset;
    if (txtDescription) txtDescription->SetKey(HintKey(flag));
    engine::SetTimeScale(0);
    _doLock = true;
    // Keeps a step already under way from dismissing the hint before it can be read. The lock has
    // to lift while the time scale is 0.
    After(2, [this] { _doLock = false; });
    // Stored as the hint appears, not when it is dismissed, so leaving the game in the middle of
    // it still counts as seen.
    _cache.Add(flag);
    minigame::PlayerPrefKey::SetCachedStringData(kCacheKey, _cache.ToText());
    _isActive = true;
}

void GameplayTutorial::Update() {
    if (!_isActive) return;
    if (_target) {
        const Vec2 at = _target->Position();
        if (descriptionTransform) {
            // Only the bubble's x is held in range: a target at 14 with an offset of 3 gives 17
            // and is put at 15. The marker stays on the target itself.
            descriptionTransform->SetPosition({std::clamp(at.x + _offset.x, -12.0f, 15.0f), at.y + _offset.y});
            descriptionTransform->SetActive(true);
        }
        if (highlightTransform) {
            highlightTransform->SetPosition(at);
            highlightTransform->SetActive(true);
        }
        // Time stands still, so the camera goes to the hint at once.
        if (followCamera) {
            followCamera->target = _target;
            followCamera->SnapToTarget();
        }
    } else if (descriptionTransform) {
        // A hint without a target has no marker; its bubble sits at the main camera's position and
        // the offset is not used.
        if (const engine::Camera* camera = engine::Camera::Main())
            descriptionTransform->SetPosition(camera->GetNode()->Position());
        descriptionTransform->SetActive(true);
    }
}

// Time goes on a second after the hint is gone, unless the game was paused meanwhile or another hint shows.
void GameplayTutorial::OnPlayerInput(float value) {
    if (!_isActive || value == 0 || _doLock) return;
    if (highlightTransform) highlightTransform->SetActive(false);
    if (descriptionTransform) descriptionTransform->SetActive(false);
    if (followCamera && playerController) {
        followCamera->target = playerController->camTarget;
        followCamera->SnapToTarget();
    }
    if (Action confirmed = std::exchange(_onConfirm, {})) confirmed();
    _target = nullptr;
    _isActive = false;
    After(1, [this] {
        auto* controller = GameplayController::Instance();
        if (_isActive || (controller && controller->CurrentState() == SFState::Pause)) return;
        // A pause may stand in the controller's own state or in its flow's run state, so both are
        // asked before time moves again.
        if (controller && controller->Flow() && controller->Flow()->State() == minigame::RunState::Pause) return;
        engine::SetTimeScale(1);
    });
}

}  // namespace game::stingfall
