/*
 * Runs the top bar with its gene count, the question before leaving a run, the finished-run
 * counter and the sprite name table. The bar and the held gene number meet in one global record,
 * so the static hold and release calls reach the bar enabled last, and a hold made before there is
 * a bar applies once one is enabled. Both panels subscribe their buttons on enable and drop them
 * on disable, and a flag lets each start the return to the hub once per enabling.
 */
#include "minigames/hoopgrub/top_bar.h"

#include <charconv>
#include <optional>
#include <vector>

#include "base/global.h"
#include "base/log.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "engine/assets/content.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hub/framework/result_report.h"
#include "minigames/hub/framework/reward_flight.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(PanelCurrency, HGPanelCurrency);
REGISTER_COMPONENT(PanelConfirmQuit);
REGISTER_COMPONENT_AS(SpriteManager, HGSpriteManager);

namespace {

constexpr float kGenesCountSeconds = 1;

struct Sprites {
    Ref<SpriteManager> instance;
};

}  // namespace

// ---- The top bar ----

namespace {

// Kept outside the bar, so that a hold does not depend on one being there. An empty `shown` means
// nothing is held, and the bar counts to the balance.
struct HeldGenes {
    std::optional<int> shown;
    Ref<PanelCurrency> bar;
};

HeldGenes& Held() {
    return base::Global<HeldGenes>();
}

}  // namespace

void PanelCurrency::HoldGenesAt(int genes) {
    Held().shown = genes;
    if (PanelCurrency* bar = Held().bar.Get(); bar && bar->txtGenes) {
        // A count still running on the label would write over the held number.
        engine::KillTweens(bar->txtGenes);
        bar->txtGenes->SetPlainText(std::to_string(genes));
    }
}

void PanelCurrency::ReleaseGenes() {
    // The hold is cleared before the bar updates, as UpdateGenes would otherwise show the held
    // number again. Releasing when nothing is held does nothing.
    if (!std::exchange(Held().shown, std::nullopt)) return;
    if (PanelCurrency* bar = Held().bar.Get()) bar->UpdateGenes();
}

void PanelCurrency::OnProperties(const std::any& properties) {
    // Properties of another type leave the earlier ones in force.
    if (const auto* given = std::any_cast<PanelCurrencyProperties>(&properties)) _properties = *given;
    if (txtTitle) txtTitle->SetPlainText(_properties.panelTitle);
    UpdateGenes();
    if (btnHome) {
        btnHome->GetNode()->SetActive(_properties.showBackBtn);
        minigame::CommonUtils::ProceedAndroidTvBackButton(btnHome.Get(), false);  // the bar stays, without its home
    }
}

void PanelCurrency::OnEnable() {
    _leaving = false;
    Held().bar = this;
    if (btnHome) btnHome->onClick.Subscribe(this, [this] { OnClickedHome(); });
    UpdateGenes();
}

void PanelCurrency::OnDisable() {
    if (btnHome) btnHome->onClick.Unsubscribe(this);
}

// From the number shown to the player's genes, over a second.
void PanelCurrency::UpdateGenes() {
    if (!txtGenes) return;
    // A hold wins over the balance, so enabling the bar or giving it new properties meanwhile does
    // not reveal the new number early.
    if (const std::optional<int> held = Held().shown) {
        engine::KillTweens(txtGenes);
        return txtGenes->SetPlainText(std::to_string(*held));
    }
    const std::string shown = txtGenes->ShownText();
    int from = 0;
    // A label reading "120" counts from 120; an empty one, or one that starts with a letter,
    // counts from 0.
    if (std::from_chars(shown.data(), shown.data() + shown.size(), from).ec != std::errc{}) from = 0;
    const auto user = BrekDataManager::Instance()->GetUserData();
    const int genes = user ? user->Genes() : 0;
    // With 120 shown and 150 owned, it counts from 120 to 150; when the two are equal, no count
    // starts.
    if (from != genes) minigame::CountNumber(*txtGenes, from, genes, kGenesCountSeconds);
}

void PanelCurrency::OnClickedHome() {
    // Later taps stop here until the bar is enabled again.
    if (std::exchange(_leaving, true)) return;
    PlaySound(AudioName::ButtonClick);
    // The time scale is reset in the callback handed to the hub's return, not at the tap itself.
    MiniGameReport::ReturnToHub(BrekConstant::AdsTrackingFunction::CLOSE_MINI_GAME_HG, [] { engine::SetTimeScale(1); });
}

// ---- The question before leaving a run ----

void PanelConfirmQuit::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<PanelConfirmQuitProperties>(&properties)) _properties = *given;
}

void PanelConfirmQuit::OnEnable() {
    _leaving = false;
    if (btnYes) btnYes->onClick.Subscribe(this, [this] { OnClickedYes(false); });
    if (btnNo) btnNo->onClick.Subscribe(this, [this] { OnClickedNo(); });
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    // On a TV the back key here confirms.
    Tv::AddBack([owner = Ref<PanelConfirmQuit>(this)] {
        // The key's action may be called after the panel has gone, so it holds a Ref and checks it
        // first.
        if (owner) owner->OnClickedYes(true);
    });
    Tv::Release();
}

void PanelConfirmQuit::OnDisable() {
    if (btnYes) btnYes->onClick.Unsubscribe(this);
    if (btnNo) btnNo->onClick.Unsubscribe(this);
}

// The run is left without a report, and without an ad.
void PanelConfirmQuit::OnClickedYes(bool clickedByController) {
    if (std::exchange(_leaving, true)) return;
    // After a click, the back action added in OnEnable is still registered and has to be popped
    // here; when the back key itself led here, no pop is made.
    if (!clickedByController) Tv::PopBack();
    PlaySound(AudioName::ButtonClick);
    // The properties' callback runs only for No, so this way out sets the time scale itself.
    engine::SetTimeScale(1);
    MiniGameReport::ReturnToHub(std::nullopt);
}

void PanelConfirmQuit::OnClickedNo() {
    Tv::PopBack();
    PlaySound(AudioName::ButtonClick);
    Hide();
    // Called last, once the back action is popped and the panel told to hide; it may be empty.
    if (_properties.callback) _properties.callback();
}

// ---- Reviews ----

HoopgrubInAppReview& HoopgrubInAppReview::Instance() {
    return base::Global<HoopgrubInAppReview>();
}

void HoopgrubInAppReview::IncreaseCountRun() {
    // A missing key reads 0, so the first finished run stores 1.
    engine::Preferences::SetInt(RUN_TIME_COUNT, engine::Preferences::GetInt(RUN_TIME_COUNT, 0) + 1);
}

bool HoopgrubInAppReview::IsRunTimeSatisfied() const {
    // True from the fifth counted run on, and it stays true until ShowInAppReview deletes the key
    // and the count reads 0 again.
    return engine::Preferences::GetInt(RUN_TIME_COUNT, 0) >= COMPLETE_RUN_THRESHOLD;
}

void HoopgrubInAppReview::ShowInAppReview(bool clearConditionCheck) {
    if (clearConditionCheck) engine::Preferences::DeleteKey(RUN_TIME_COUNT);
}

// ---- Sprites ----

SpriteManager* SpriteManager::Instance() {
    return base::Global<Sprites>().instance.Get();
}

void SpriteManager::OnCreate() {
    // The first manager stays the shared one while it lives; a second loads its own names but does
    // not replace it.
    if (!Instance()) base::Global<Sprites>().instance = this;
    if (!engine::FindContent("Text", "spriteHG")) return base::LogError("textAsset is null");
    const auto names = engine::LoadContent<std::vector<std::string>>("Text", "spriteHG");
    base::Log("Text sprite detect: {}", names.size());
    _sprites.insert(names.begin(), names.end());
}

void SpriteManager::OnDestroy() {
    // A manager that never became the shared one must not clear the pointer to the one that did.
    if (Instance() == this) base::Global<Sprites>().instance = nullptr;
}

engine::Picture SpriteManager::GetUISprite(std::string_view name) const {
    // The set's transparent comparison takes the string_view as it is; a string is built only for
    // a name that is found.
    if (_sprites.contains(name)) return engine::Picture(std::string(name));
    base::LogError("Not containing sprite with name {} in sprite.txt", name);
    return {};
}

engine::Picture Sprite(std::string_view name) {
    if (const SpriteManager* sprites = SpriteManager::Instance()) return sprites->GetUISprite(name);
    return engine::Picture(std::string(name));
}

}  // namespace game::hoopgrub
