/*
 * Takes the boss from its banner to the end of its death. SpawnBoss runs the banner routine, which
 * then calls BringBoss to create the boss and announce it. The boss's death starts OnBossDie,
 * which waits for the clip before it sets the flag that counts as victory. SetBossData has to come
 * first, since the wave names the boss to create. SpawnBossView is a separate path for the preview
 * and leaves the battle's state alone.
 */
#include "battle/core/boss_flow/boss_manager.h"

#include <cmath>

#include "base/strings.h"
#include "battle/bosses/boss_statistic.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/wave_status_view.h"
#include "core/audio/audio_manager.h"
#include "core/text/texts.h"
#include "core/units/enemy_wave_list.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

constexpr char kDeathAnimationName[] = "Dead";
constexpr float kBannerSeconds = 2;
constexpr float kReplayDeathSeconds = 7;
constexpr float kUsualDeathSeconds = 2;
constexpr float kSmallBossPreviewScale = 1.75f;

struct BossLevel {
    int level;
    AudioName alert;
    float deathSeconds;  // when the clip cannot be measured
};

constexpr BossLevel kBossLevels[] = {
    {25, AudioName::BossAlert1, kUsualDeathSeconds},
    {50, AudioName::BossAlert2, kUsualDeathSeconds},
    {75, AudioName::BossAlert3, 2.76f},
    {100, AudioName::BossAlert4, 2.5f},
};

const BossLevel* BossLevelBeingPlayed() {
    // find returns the end of the table for a level without a row, and callers get null instead.
    const BossLevel* row = std::ranges::find(kBossLevels, LevelBeingPlayed(), &BossLevel::level);
    return row == std::end(kBossLevels) ? nullptr : row;
}

}  // namespace

REGISTER_COMPONENT(BrekBossManager);

bool BrekBossManager::IsBossAvailable() const {
    return _bossWave && _bossWave->IsBossWave();
}

void BrekBossManager::SpawnBoss() {
    Run(ShowBossStatus([this] { BringBoss(); }));
}

engine::Routine BrekBossManager::ShowBossStatus(Action onDone) {
    // Shown before the search below, which looks for the banner in the scene by its tag.
    BrekUIViewLoaderManager::Instance()->ShowView(BrekConstant::UIView::WaveStatus);
    if (const BossLevel* level = BossLevelBeingPlayed()) BrekAudioManager::Instance()->PlaySfxCutScene(level->alert);
    const Node* bannerNode = engine::FindNodeWithTag(BrekConstant::WaveStatusView);
    // Without a banner there is no wait, but the view is still hidden and onDone still called, so
    // the boss comes either way.
    if (const Ref<WaveStatusView> banner = bannerNode ? bannerNode->Get<WaveStatusView>() : nullptr) {
        banner->SetStatus(Tr("A_HUGE_ENEMY_COMING"));
        co_await engine::GameSeconds(kBannerSeconds);
        banner->SetStatus("");
    }
    BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::WaveStatus);
    onDone();
}

void BrekBossManager::BringBoss() {
    if (!_bossWave || !_bossWave->bossWave) return;
    _bossStatistic = engine::Instantiate(_bossWave->bossWave->boss)->GetInChildren<BossStatistic>();
    if (!_bossStatistic) return;
    // Subscribed before the boss is announced, so a death is noticed even if a listener causes it.
    _bossStatistic->OnDie.Subscribe(this, [this] { Run(OnBossDie()); });
    OnBossSpawned.Raise(*_bossStatistic);
}

engine::Routine BrekBossManager::OnBossDie() {
    // Stored before the wait, as the body may be gone by the end of it.
    _bossPosition = _bossStatistic->GetNode()->Position();
    co_await engine::GameSeconds(DeathWaitSeconds());
    _isBossDead = true;
}

// A first win goes on to the story, which should not be kept waiting.
float BrekBossManager::DeathWaitSeconds() const {
    // A replay waits a flat 7 seconds, whatever the length of the clip.
    if (!BrekGamePlayManager::Instance()->IsFirstTimePlayBossLevel()) return kReplayDeathSeconds;
    float seconds = MeasureDeathAnimation();
    if (seconds <= 0) seconds = BossLevelBeingPlayed() ? BossLevelBeingPlayed()->deathSeconds : kUsualDeathSeconds;
    // With the default fields, a clip of 1.8 seconds gives 2.3, and one of 5 gives 5.5, cut to 4.
    // On level 75 an unmeasured clip gives 2.76 + 0.5 = 3.26. The outer max keeps negative
    // settings from giving a negative wait.
    return std::max(std::min(seconds + _deathAnimationSettleSeconds, _deathAnimationWaitCapSeconds), 0.0f);
}

// The death clip is the first named "Dead" in any letter case; a length that is not a positive number is none.
float BrekBossManager::MeasureDeathAnimation() const {
    // Searched from the root, because the rig need not sit below the node that holds the
    // statistic.
    engine::Rig* rig = _bossStatistic ? _bossStatistic->GetNode()->Root()->GetInChildren<engine::Rig>(true) : nullptr;
    const engine::RigData* data = rig ? rig->Data() : nullptr;
    const engine::RigClip* clip = data ? data->FindClipInAnyCase(kDeathAnimationName) : nullptr;
    // Written as a negated comparison so that a time scale that is not a number fails too. Zero
    // would otherwise divide, and infinity is tested apart.
    if (!clip || !(rig->timeScale > 0) || !std::isfinite(rig->timeScale)) return 0;
    // A clip of 3 seconds played at a time scale of 1.5 lasts 2.
    const float seconds = clip->duration / rig->timeScale;
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// Builds the whole boss, moves the node with its statistic under the parent, and throws the rest
// away.
void BrekBossManager::SpawnBossView(Node* parent) {
    if (!IsBossAvailable()) return;
    const std::string& name = _bossWave->bossWave->boss;
    Node* boss = engine::Instantiate(name);
    if (const BossStatistic* statistic = boss->GetInChildren<BossStatistic>()) {
        Node* figure = statistic->GetNode();
        figure->SetParent(parent, false);
        figure->SetLocalPosition({0, 0});
        if (figure->ChildCount() > 0) figure->Child(0)->SetLayer(engine::LayerNamed("Boss"));
        const bool isSmall = base::ContainsIgnoreCase(name, "scorpion") || base::ContainsIgnoreCase(name, "hornet");
        figure->SetScale(isSmall ? kSmallBossPreviewScale : 1);
        // Here the figure is the whole instance, and destroying it would take away the preview
        // just made.
        if (figure == boss) return;
    }
    // Removes what is left after the figure has moved out, or the whole instance if it has no
    // statistic.
    boss->Destroy();
}

}  // namespace game
