#include "core/tutorials/battle/tutorial_v2_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/player/data_manager.h"
#include "core/tutorials/battle/tutorial_v2_parts.h"
#include "core/tutorials/logic/tutorial_set_runner.h"
#include "core/units/tower_kind.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"

namespace game {
namespace {

using enum ETutorialV2Code;
using namespace tutorial_v2_parts;

int PlayerLevelOr0(int (BrekUserData::*level)() const) {
    const BrekDataManager* data = BrekDataManager::Instance();
    const auto user = data ? data->GetUserData() : nullptr;
    return user ? ((*user).*level)() : 0;
}

TutorialV2Manager::AutoSkipRule& AutoSkipRuleSlot() {
    static TutorialV2Manager::AutoSkipRule rule;
    return rule;
}

}  // namespace

REGISTER_COMPONENT(TutorialV2Manager);

void TutorialV2Manager::SetAutoSkipRule(AutoSkipRule rule) {
    AutoSkipRuleSlot() = std::move(rule);
}

// ---- Level assets ----

TutorialV2Level TutorialV2Level::Load(std::string_view contentName) {
    const base::Json json = engine::ReadContentJson("tutorials", contentName);
    TutorialV2Level level;
    try {
        const auto& object = json.as_object();
        for (const auto& [key, value] : object) {
            if (key == "level") {
                base::ReadJson(value, level.level, {base::JsonMode::Strict});
            } else if (key == "gameplayStartCode") {
                base::ReadJson(value, level.gameplayStartCode, {base::JsonMode::Strict});
            } else if (key == "steps") {
                for (const base::Json& step : value.as_array()) level.steps.push_back(TutorialStepKinds::Create(step));
                for (const auto& step : level.steps) step->level = level.level;
            } else {
                throw engine::ContentError("unknown member \"" + std::string(key) + "\"");
            }
        }
    } catch (const std::exception& error) {
        throw engine::ContentError("tutorials/" + std::string(contentName) + ": " + error.what());
    }
    return level;
}

// ---- Creation and destruction ----

void TutorialV2Manager::OnCreate() {
    if (Instance() && Instance() != this) {
        GetNode()->Destroy();
        return;
    }
    RegisterInScene();
    _cache.Load();
    Caught([&] { _cache.MigrateIfNeeded([](auto codes) { return TutorialSetMigration::Migrate(codes); }); },
           [](const std::exception& error) {
               base::LogError("[TutorialV2] legacy progress conversion failed: {}", error.what());
           });
    _runner = std::make_unique<TutorialSetRunner>(
        _cache.DoneSetIds(), [this](const std::string& id) { PersistSetDone(id); },
        [this](int level) { RaiseLevelTutorialFinished(level); });
    _autoSkip = [this](const std::string& id) { return ShouldAutoSkipSet(id); };
    // A damaged level's lesson is left out, and its progress left as it stands; the battle plays without it.
    for (const std::string& name : levels) {
        try {
            _levels.push_back(TutorialV2Level::Load(name));
        } catch (const engine::ContentError& error) {
            base::LogError("{}; the lesson is left out", error.what());
        }
    }
    BuildLookups();
    TutorialEventBus::Subscribe(TutorialEventType::GameplayStarted, this,
                                [this](const std::any&) { OnGameplayStarted(); });
    HideAllOnCreate();
    if (btnSkip) btnSkip->onClick.Subscribe(this, [this] { SkipActiveTutorial(); });
}

void TutorialV2Manager::OnDestroy() {
    Caught([&] { KillRunningSteps(); },
           [](const std::exception& error) {
               base::LogWarning("[TutorialV2] teardown of running steps failed: {}", error.what());
           });
    KillUnlockBadge();
    if (Instance() == this) TutorialEventBus::Clear();
}

void TutorialV2Manager::BuildLookups() {
    _byCode.clear();
    _levelOfCode.clear();
    for (const TutorialV2Level& level : _levels) {
        for (const auto& step : level.steps) {
            if (!step) continue;
            _byCode[step->code] = step.get();
            _levelOfCode[step->code] = &level;
        }
    }
}

// In the loadout a step that waits for its control to be pressed lets nothing else be pressed: a tap beside Skills
// would buy, one beside Play would change the towers taken.
bool TutorialV2Manager::GuardsAroundTarget() const {
    if (!IsInSelectTower()) return false;
    const auto found = _byCode.find(_activeCode);
    return found != _byCode.end() && found->second->completion == TutorialCompletion::Event;
}

TutorialV2BaseStep* TutorialV2Manager::FindStep(ETutorialV2Code code) {
    if (_byCode.empty()) BuildLookups();
    const auto found = _byCode.find(code);
    return found == _byCode.end() ? nullptr : found->second;
}

int TutorialV2Manager::CurrentLevel() const {
    return PlayerLevelOr0(&BrekUserData::CurrentPlayLevel);
}

// ---- Queries ----

bool TutorialV2Manager::IsShowGamePlayTutorial() const {
    if (IsReplayingOldLevel() || !CheckLevelTutorialExists(CurrentLevel())) return false;
    return !_runner || !_runner->IsLevelDone(CurrentLevel());
}

bool TutorialV2Manager::IsDoneGamePlayTutorial() const {
    if (IsReplayingOldLevel() || !CheckLevelTutorialExists(CurrentLevel())) return true;
    return _runner && _runner->IsLevelDone(CurrentLevel());
}

bool TutorialV2Manager::IsDoneTutorialByLevel(int level) const {
    return _runner && _runner->IsLevelDone(level);
}

bool TutorialV2Manager::IsLevelNotDone(int level) const {
    return !IsDoneTutorialByLevel(level);
}

bool TutorialV2Manager::CheckLevelTutorialExists(int level) const {
    return std::ranges::any_of(_levels, [level](const TutorialV2Level& asset) {
        return static_cast<int>(asset.level) == level && !asset.steps.empty();
    });
}

bool TutorialV2Manager::HasGameplayStartBridge(int level) const {
    return BridgeCodeOf(level) != NONE;
}

ETutorialV2Code TutorialV2Manager::BridgeCodeOf(int level) const {
    for (const TutorialV2Level& asset : _levels) {
        if (static_cast<int>(asset.level) == level && asset.gameplayStartCode != NONE) return asset.gameplayStartCode;
    }
    return NONE;
}

std::string TutorialV2Manager::BridgeNameOfStep(ETutorialV2Code code) const {
    const auto found = _levelOfCode.find(code);
    if (found == _levelOfCode.end() || found->second->gameplayStartCode == NONE) return {};
    return std::string(base::EnumName(found->second->gameplayStartCode));
}

bool TutorialV2Manager::IsTutorialActicve() const {
    return content && content->IsActive();
}

bool TutorialV2Manager::ShouldBlockLevel11NonPhoridTowerSelection(TowerTypeAnimationEspecial kind) const {
    const int active = static_cast<int>(_activeCode);
    return IsShownAndPending() && CurrentLevel() == 11 && IsLevelNotDone(11) &&
           kind != TowerTypeAnimationEspecial::PhoridFly && active >= static_cast<int>(L11_GAMEPLAY_START) &&
           active <= static_cast<int>(L11_DEPLOY_SUCCESS);
}

bool TutorialV2Manager::ShouldKeepTowerInHandOnRefusedDrop(std::optional<TowerTypeAnimationEspecial> kind) const {
    if (!IsShownAndPending() || !kind) return false;
    const int level = CurrentLevel();
    if (_activeCode == L11_HIVE_HIGHLIGHT && level == 11) {
        return *kind == TowerTypeAnimationEspecial::PhoridFly && IsLevelNotDone(11);
    }
    if (_activeCode == L2_POLLENIZER_HIGHLIGHT && level == 2 && IsLevelNotDone(2)) {
        return *kind == TowerTypeAnimationEspecial::ButterflyMilkweed ||
               *kind == TowerTypeAnimationEspecial::ButterflyMilkweedx2;
    }
    if (_activeCode == L1_DEPLOY && level == 1) return IsLevelNotDone(1);
    return false;
}

bool TutorialV2Manager::ShouldKeepPowerUpInHandOnRefusedDrop(std::optional<BrekPowerUp::Type> kind) const {
    return IsShownAndPending() && _activeCode == L6_TOWER_HIGHLIGHT && CurrentLevel() == 6 && IsLevelNotDone(6) &&
           kind == BrekPowerUp::Type::Ultimate;
}

void TutorialV2Manager::OnTowerDeployedDuringTutorial(TowerTypeAnimationEspecial kind) {
    TutorialEventBus::Publish(TutorialEventType::TowerDeployed, kind);
    if (IsShownAndPending() && kind == TowerTypeAnimationEspecial::PhoridFly && _activeCode == L11_HIVE_HIGHLIGHT) {
        Caught([&] { RaiseEvent(DrillphorDeployedEvent); },  // the placement goes on whatever the lesson does
               [](const std::exception& error) {
                   base::LogError("[TutorialV2] finishing the hive step failed: {}", error.what());
               });
    }
}

// ---- The screens ----

void TutorialV2Manager::SetSelectTowerPopup(engine::Component* popup, TutorialLoadoutHost* host) {
    _selectTowerPopup = popup;
    _selectTowerHost = popup ? host : nullptr;
}

TutorialLoadoutHost* TutorialV2Manager::SelectTowerPopup() const {
    return _selectTowerPopup ? _selectTowerHost : nullptr;
}

bool TutorialV2Manager::IsInSelectTower() const {
    const TutorialLoadoutHost* popup = SelectTowerPopup();
    return popup && popup->IsOpen();
}

void TutorialV2Manager::SetBattle(engine::Component* battle, TutorialBattleHost* host) {
    _battle = battle;
    _battleHost = battle ? host : nullptr;
}

TutorialBattleHost* TutorialV2Manager::Battle() const {
    return _battle ? _battleHost : nullptr;
}

void TutorialV2Manager::SetPopupTowerSkillTree(engine::Popup* popup) {
    _towerSkillTree = popup;
}

void TutorialV2Manager::SetPopupPowerUpSkillTree(engine::Popup* popup) {
    _powerUpSkillTree = popup;
}

engine::Popup* TutorialV2Manager::PowerUpSkillTreeView() const {
    return _powerUpSkillTree.Get();
}

// ---- A level's course ----

bool TutorialV2Manager::PrepareLevel(int level, bool ownsRequiredTowers) {
    if (!_runner) return false;
    bool closed = false;
    Caught(
        [&] {
            closed =
                _runner->Prepare(level, PlayerLevelOr0(&BrekUserData::CurrentLevel), ownsRequiredTowers).ClosedNow();
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: preparing the tutorial failed: {}", level, error.what());
        });
    return closed;
}

void TutorialV2Manager::BeginLevel(int level) {
    if (!_runner || IsReplayingOldLevel() || !IsInSelectTower()) return;
    const bool wasDone = _runner->IsLevelDone(level);
    std::optional<std::string> first;
    Caught([&] { first = _runner->Begin(level, _autoSkip); },
           [level](const std::exception& error) {
               base::LogError("[TutorialV2] level {}: beginning the tutorial failed: {}", level, error.what());
           });
    StartSetFirstStep(first);
    if (!wasDone && _runner->IsLevelDone(level)) SettleAfterLevelClosed(level, true);
}

bool TutorialV2Manager::StartSetFirstStep(const std::optional<std::string>& name) {
    if (!name || name->empty()) return false;
    ArmInputCooldown(NewSetInputCooldown);
    return TriggerByName(*name);
}

bool TutorialV2Manager::TriggerByName(std::string_view name) {
    if (name.empty()) return false;
    if (const auto code = CodeOfName(name); code && *code != NONE && FindStep(*code)) {
        Trigger(*code);
        return true;
    }
    LogOnce(std::string(name), fmt::format("[TutorialV2] set step '{}' is not a wired step code", name), true);
    if (_runner) _runner->Abort();
    if (!IsInSelectTower()) ReleaseGameplayAfterTutorial(CurrentLevel());
    return false;
}

void TutorialV2Manager::LogOnce(const std::string& name, std::string_view line, bool asError) {
    if (!_reportedStepNames.insert(name).second) return;
    base::WriteLog(asError ? base::LogLevel::Error : base::LogLevel::Warning, line);
}

bool TutorialV2Manager::IsOwningSetDone(ETutorialV2Code code) {
    const std::string name(base::EnumName(code));
    const TutorialSetDefinition* set = TutorialSetCatalog::SetOfStep(name);
    if (!set) {
        LogOnce(name, fmt::format("[TutorialV2] step {} belongs to no tutorial set; not triggered", name), false);
        return true;
    }
    return _runner && _runner->IsSetDone(set->Id);
}

void TutorialV2Manager::Trigger(ETutorialV2Code code) {
    if (code == NONE || IsReplayingOldLevel() || IsOwningSetDone(code) || IsRunning(code)) return;
    TutorialV2BaseStep* step = FindStep(code);
    if (!step) {
        base::LogWarning("[TutorialV2] step not wired into manager: {}", base::EnumName(code));
        return;
    }
    _running.insert(code);
    _activeCode = code;
    _runtime[code] = StepRuntime{};
    if (!RunStepPart(*step, [&] { step->Subscribe(*this); })) return;
    if (step->delayTriggerTime > 0) {
        _runtime[code].delay = engine::DelayedCall(this, step->delayTriggerTime, [this, code, step] {
            if (auto found = _runtime.find(code); found != _runtime.end()) found->second.delay = {};
            RunStepPart(*step, [&] { EnterStep(*step); });
        });
    } else {
        RunStepPart(*step, [&] { EnterStep(*step); });
    }
}

void TutorialV2Manager::EnterStep(TutorialV2BaseStep& step) {
    PlaceSkipButton(Battle() && !IsInSelectTower());
    step.Enter(*this);
}

bool TutorialV2Manager::RunStepPart(TutorialV2BaseStep& step, const std::function<void()>& part) {
    std::string failure;
    if (Caught(part, [&](const std::exception& error) { failure = error.what(); })) return true;
    // A step that cannot start cannot be finished either: its set is dropped, to run again on the next entry, and
    // whatever the lesson held is let go.
    const int level = CurrentLevel();
    base::LogError("[TutorialV2] step {} failed; the set is abandoned: {}", step.Name(), failure);
    Caught(
        [&] {
            KillRunningSteps();
            HideText();
            if (_runner) _runner->Abort();
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: safety-net teardown failed: {}", level, error.what());
        });
    SettleAfterLevelClosed(level, IsInSelectTower());
    return false;
}

void TutorialV2Manager::EndStep(TutorialV2BaseStep& step) {
    RunCleanup(step.code);
    _running.erase(step.code);
    if (_activeCode == step.code) _activeCode = NONE;
    HideText();
}

void TutorialV2Manager::RunCleanup(ETutorialV2Code code) {
    const auto found = _runtime.find(code);
    if (found == _runtime.end()) return;
    StepRuntime runtime = std::move(found->second);
    _runtime.erase(found);
    runtime.delay.Stop();  // a step that ends during its delay never enters
    for (auto action = runtime.cleanup.rbegin(); action != runtime.cleanup.rend(); ++action) {
        Caught(*action, [](const std::exception& error) {
            base::LogError("[TutorialV2] a step's teardown failed: {}", error.what());
        });
    }
    for (const auto& [type, id] : runtime.subscriptions) TutorialEventBus::Unsubscribe(type, id);
}

void TutorialV2Manager::AdvanceFrom(TutorialV2BaseStep& step) {
    if (!_runner) return;
    if (_byCode.empty()) BuildLookups();
    TutorialSetOutcome outcome;
    Caught([&] { outcome = _runner->OnStepDone(step.Name(), BridgeNameOfStep(step.code), _autoSkip); },
           [](const std::exception& error) {
               base::LogError("[TutorialV2] moving on to the next step failed: {}", error.what());
           });
    if (outcome.HasStepToStart()) {
        if (outcome.Kind == TutorialSetOutcomeKind::SetCompleted) {
            StartSetFirstStep(outcome.StepName);
        } else {
            TriggerByName(outcome.StepName);
        }
    } else if (outcome.Kind == TutorialSetOutcomeKind::LevelCompleted && IsInSelectTower()) {
        SettleAfterLevelClosed(CurrentLevel(), true);
    }
}

void TutorialV2Manager::CompleteActiveStep(ETutorialV2Code code) {
    if (code != _activeCode) return;
    if (TutorialV2BaseStep* step = FindStep(code)) step->Exit(this, true);
}

void TutorialV2Manager::RaiseEvent(std::string_view eventId) {
    if (eventId.empty()) return;
    TutorialV2BaseStep* step = _activeCode == NONE ? nullptr : FindStep(_activeCode);
    if (step && step->completion == TutorialCompletion::Event && step->completionEventId == eventId) {
        step->Exit(this, true);
    }
}

void TutorialV2Manager::RegisterCleanup(ETutorialV2Code code, Action action) {
    if (!action) return;
    if (const auto found = _runtime.find(code); found != _runtime.end()) {
        found->second.cleanup.push_back(std::move(action));
    } else {
        action();
    }
}

void TutorialV2Manager::AddSubscription(ETutorialV2Code code, TutorialEventType type, base::SubscriptionId id) {
    if (const auto found = _runtime.find(code); found != _runtime.end()) {
        found->second.subscriptions.emplace_back(type, id);
    } else {
        TutorialEventBus::Unsubscribe(type, id);
    }
}

void TutorialV2Manager::DropSubscriptions(ETutorialV2Code code) {
    const auto found = _runtime.find(code);
    if (found == _runtime.end()) return;
    for (const auto& [type, id] : found->second.subscriptions) TutorialEventBus::Unsubscribe(type, id);
    found->second.subscriptions.clear();
}

void TutorialV2Manager::SetStepFlag(ETutorialV2Code code, std::string_view flag) {
    if (const auto found = _runtime.find(code); !flag.empty() && found != _runtime.end()) {
        found->second.flags.emplace(flag);
    }
}

bool TutorialV2Manager::HasStepFlag(ETutorialV2Code code, std::string_view flag) const {
    const auto found = _runtime.find(code);
    return !flag.empty() && found != _runtime.end() && found->second.flags.contains(flag);
}

void TutorialV2Manager::ClearStepFlag(ETutorialV2Code code, std::string_view flag) {
    if (const auto found = _runtime.find(code); found != _runtime.end()) {
        if (const auto it = found->second.flags.find(flag); it != found->second.flags.end())
            found->second.flags.erase(it);
    }
}

void TutorialV2Manager::After(ETutorialV2Code code, float seconds, Action action) {
    if (!IsRunning(code)) return;
    const engine::Job job = engine::DelayedCall(this, seconds, std::move(action));
    RegisterCleanup(code, [job] { job.Stop(); });
}

// ---- Skipping, closing early and going back ----

void TutorialV2Manager::SkipActiveTutorial() {
    if (_skipBusy || IsInputLocked()) return;
    _skipBusy = true;
    try {
        SkipActiveSetOnce();
    } catch (...) {
        _skipBusy = false;
        throw;
    }
    _skipBusy = false;
}

void TutorialV2Manager::SkipActiveSetOnce() {
    if (!_runner) return;
    const int level = CurrentLevel();
    const bool inPopup = IsInSelectTower();
    if (_runner->ActiveSet() || !_runner->HasPendingSets(level)) {
        KillRunningSteps();
        HideText();
        const TutorialSetOutcome outcome = _runner->SkipActiveSet(_autoSkip);
        if (outcome.HasStepToStart()) {
            StartSetFirstStep(outcome.StepName);
        } else {
            if (btnSkip) btnSkip->GetNode()->SetActive(false);
            if (content) content->SetActive(false);
            SettleAfterLevelClosed(level, inPopup);
        }
        return;
    }
    base::LogWarning("[TutorialV2] level {}: skip tapped with no active set; nothing skipped", level);
    KillRunningSteps();
    HideText();
    if (!inPopup) ReleaseGameplayAfterTutorial(level);
}

void TutorialV2Manager::CompleteActiveSetAndContinue() {
    if (!_runner) return;
    const int level = CurrentLevel();
    KillRunningSteps();
    HideText();
    const TutorialSetOutcome outcome = _runner->CompleteActiveSet(_autoSkip);
    if (outcome.HasStepToStart()) {
        StartSetFirstStep(outcome.StepName);
    } else if (outcome.Kind == TutorialSetOutcomeKind::LevelCompleted) {
        SettleAfterLevelClosed(level, IsInSelectTower());
    }
}

bool TutorialV2Manager::RewindActiveStepTo(ETutorialV2Code previous) {
    if (previous == NONE || !_runner || _activeCode == NONE || IsReplayingOldLevel()) return false;
    TutorialV2BaseStep* active = FindStep(_activeCode);
    if (!active || !FindStep(previous)) return false;
    if (!_runner->RewindTo(base::EnumName(previous), BridgeNameOfStep(_activeCode))) return false;
    active->Exit(this, false);
    ArmInputCooldown(RewindInputCooldown);
    Trigger(previous);
    return true;
}

void TutorialV2Manager::ResetContentTutorial() {
    ForceKillAll();
}

void TutorialV2Manager::KillRunningSteps() {
    KillUnlockBadge();
    const std::set<ETutorialV2Code> running = _running;
    for (const ETutorialV2Code code : running) {
        TutorialV2BaseStep* step = FindStep(code);
        if (step) {
            Caught([&] { step->ForceKill(*this); },
                   [code](const std::exception& error) {
                       base::LogError("[TutorialV2] force-kill of {} failed: {}", base::EnumName(code), error.what());
                   });
        }
        if (IsRunning(code)) {
            if (step) {
                EndStep(*step);
            } else {
                _running.erase(code);
            }
        }
    }
}

void TutorialV2Manager::ForceKillAll() {
    KillRunningSteps();
    if (_runner) _runner->Abort();
}

// ---- What is kept, and who hears of it ----

void TutorialV2Manager::PersistSetDone(const std::string& setId) {
    Caught([&] { _cache.MarkSetDone(setId); },
           [&](const std::exception& error) {
               base::LogError("[TutorialV2] persisting set {} failed: {}", setId, error.what());
           });
}

void TutorialV2Manager::RaiseLevelTutorialFinished(int level) {
    LevelTutorialFinished.Raise(level);  // each handler on its own: one that throws is reported, the rest still hear
}

bool TutorialV2Manager::ShouldAutoSkipSet(const std::string& autoSkipId) {
    bool skip = false;
    Caught([&] { skip = AutoSkipRuleSlot() && AutoSkipRuleSlot()(autoSkipId, SelectTowerPopup()); },
           [&](const std::exception& error) {
               base::LogError("[TutorialV2] auto-skip check {} failed: {}", autoSkipId, error.what());
           });
    return skip;
}

bool IsTutorialPending() {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return tutorials && tutorials->IsShowGamePlayTutorial() && !tutorials->IsDoneGamePlayTutorial();
}

bool IsTutorialPending(int level) {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return IsTutorialPending() && tutorials->CurrentLevel() == level && !tutorials->IsDoneTutorialByLevel(level);
}

}  // namespace game
