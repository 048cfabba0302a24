#include "minigames/cyclopuff/game.h"

#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/panels.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/player_pref_key.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(CyclopuffGame);

namespace {

constexpr int kLastIndexTutorial = 12;

}  // namespace

minigame::MiniGameFlow* CyclopuffGame::Flow() const {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<minigame::MiniGameFlow>() : nullptr;
}

minigame::RunState CyclopuffGame::State() const {
    const auto* flow = Flow();
    if (!flow) return minigame::RunState::None;
    if (_ending >= 0 && flow->State() == minigame::RunState::Running) return minigame::RunState::Ending;
    return flow->State();
}

void CyclopuffGame::OnCreate() {
    _missions =
        std::make_unique<LevelMissions>(engine::LoadContent<LevelTable>("Configs", "CyclopuffLevels"), base::Random());
    WireMissions();
}

void CyclopuffGame::Start() {
    auto* flow = Flow();
    if (!flow) return;
    flow->beforeCountDown = [this](Action next) { TutorialStep(std::move(next)); };
    flow->OnStartBonus.Subscribe(this, [this] {
        // The pollen comes 4 s after the bonus is earned, unless the run has begun by then.
        _bonus = After(kBonusDelay, [this] {
            if (State() == minigame::RunState::Prepare) GiveBonus();
        });
    });
    // The level missions count the beetles' deaths and the player's pickups.
    const auto counts = [this](MissionType type) { return [this, type] { _missions->Count(type); }; };
    OnNormalJBDie.Subscribe(this, counts(MissionType::NormalJBMission));
    OnSmartJBDie.Subscribe(this, counts(MissionType::SmartJBMission));
    OnToughJBDie.Subscribe(this, counts(MissionType::ToughJBMission));
    if (player) {
        player->OnCollectedHeart.Subscribe(this, counts(MissionType::FourLeaveGrassMission));
        player->OnCollectedTwister.Subscribe(this, counts(MissionType::TwisterMission));
        player->OnCollectedMD.Subscribe(this, counts(MissionType::MushroomDestroyerMission));
    }
    OnHealthChanged.Subscribe(this, [this](int health) {
        if (panels) panels->ShowHealth(health, player ? player->GetStats().MaxHealth : 2);
    });
}

void CyclopuffGame::OnDestroy() {
    if (auto* flow = Flow()) flow->beforeCountDown = nullptr;
    OnTimeChanged.Clear();
    OnHealthChanged.Clear();
}

void CyclopuffGame::TutorialStep(Action next) {
    using minigame::PlayerPrefKey::GetCachedBoolData;
    using minigame::PlayerPrefKey::GetCachedIntData;
    if (GetCachedIntData("IndexTutorial") <= kLastIndexTutorial) {
        minigame::PlayerPrefKey::SetCachedBoolData("TutorialFirstTime", false);
        minigame::PlayerPrefKey::SetCachedIntData("IndexTutorial", kLastIndexTutorial + 1);
    }
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlayMusic(CPAudio::MGamePlay, true);
    if (GetCachedBoolData("TutorialFirstTime") || !panels) return next();
    panels->ShowTutorial(true, false, std::move(next));
}

void CyclopuffGame::GiveBonus() {
    if (player) SpawnFromPool("Pollen", player->GetNode()->Position());
}

void CyclopuffGame::WireMissions() {
    LevelMissions& missions = *_missions;
    missions.onAnnounce = [](int value) {
        engine::SendMessage(minigame::kOnGameStateChange, static_cast<minigame::RunState>(value));
    };
    missions.onPrepare = [this] {
        if (panels) panels->HideBoard();
    };
    missions.onInprogress = [this] {
        if (panels) panels->ShowBoard();
    };
    missions.onPointChange = [this](size_t mission) {
        if (panels) panels->MissionPoint(mission);
    };
    missions.onMissionDone = [this](size_t mission) {
        if (panels) panels->MissionDone(mission);
    };
    missions.onDoneAllMission = [this] {
        if (panels) panels->LevelDone();
    };
    missions.onMissionFailed = [this] {
        if (panels) panels->LevelFailed();
    };
    missions.onCountMission = [this] { _score.CountMission(); };
    missions.onLevelScored = [this](int reward) {
        _score.RewardMission(reward);
        PlaySound(CPAudio::ScoreCalculating);
        if (panels) panels->ShowLevelCompleted(_missions->CurrentLevel());
    };
    missions.onGameOver = [this](int damage) {
        if (player) player->GetStats().ChangeHealth(-damage);
        if (panels) panels->HideBoard();
    };
    _score.onScore = [this](int score) {
        if (panels) panels->ShowScore(score);
    };
    _score.onChain = [this](int length) { _missions->Count(MissionType::ComboMission, length); };
}

void CyclopuffGame::BeetleDied(int beetleType) {
    Event<>* calls[] = {&OnNormalJBDie, &OnSmartJBDie, &OnToughJBDie};
    if (beetleType >= 0 && beetleType <= 2) calls[beetleType]->Raise();
}

void CyclopuffGame::PlayerOutOfHealth() {
    auto* flow = Flow();
    if (_ending >= 0 || !flow || flow->State() != minigame::RunState::Running) return;
    _ending = 0;
    // From here nothing may pause the run: the pause would undo its end.
    flow->SetPauseAllowed(false);
    engine::SendMessage(minigame::kOnGameStateChange, minigame::RunState::Ending);
    if (panels) panels->HideHud();
}

void CyclopuffGame::Update() {
    auto* flow = Flow();
    if (!flow) return;
    const float dt = engine::DeltaTime();
    if (!_prepared && flow->State() == minigame::RunState::Prepare) {
        _prepared = true;
        _score.ResetData();
        _missions->Start();
        if (panels) panels->ShowScore(0);
    }
    if (_bonus && flow->State() != minigame::RunState::Prepare) _bonus.Stop();
    if (_ending >= 0) {
        if (flow->State() == minigame::RunState::Running && (_ending += dt) >= kEndingSeconds && !_ended) {
            _ended = true;
            flow->EndRun(_score.GetScore());
        }
        return;
    }
    if (flow->State() != minigame::RunState::Running) return;
    _elapsed += dt;
    _score.SetTime(_elapsed);
    OnTimeChanged.Raise(_elapsed);
    _missions->Update(dt);
    if (_portals.Update(_elapsed, dt, base::Random())) OpenPortal();
}

void CyclopuffGame::OpenPortal() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const base::Rect view = camera->VisibleRect();
    const float x = base::Random().Float(view.min.x + 3, view.max.x - 3);
    const float y = base::Random().Float(view.min.y + 8, view.max.y - 3);
    const char* portal = base::Random().Int(0, 2) == 1 ? "BluePortal" : "PurplePortal";
    base::Log("{}", portal);
    SpawnFromPool(portal, {x, y});
}

}  // namespace game::cyclopuff
