/*
 * Plays whole levels by tapping, dragging and waiting through a driver. The constructor brings the
 * game to the main menu; each Play then prepares the player, waits for energy, enters the battle,
 * fights it and goes back to the map, in that order. During a battle the loop reads a fresh Board
 * every turn, asks for one move and carries it out as one drag or tap. A battle that does not end,
 * or a win that opens no further level, is thrown as StepFailed.
 */
#include "campaign/bot.h"

#include "base/log.h"
#include "battle/core/end_game_manager.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "campaign/tactics.h"
#include "campaign/team.h"
#include "core/config/system_config.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "play/given_save.h"
#include "progression/widgets/owned_tower_comp.h"
#include "ui/scenes/scene_manager.h"

namespace campaign {
namespace {

using namespace game;

constexpr float kSecondsPerAction = 0.5f;
constexpr float kLongestBattleSeconds = 900;
constexpr float kLongestStorySeconds = 120;
constexpr float kShotSeconds = 150;
constexpr int kMostSkipTaps = 20;  // a level has two sets at most
constexpr char kSkipButton[] = "TutorialOverlay/Skip";

BrekUserData& User() {
    return *BrekDataManager::Instance()->GetUserData();
}

// Targets of moves are world points, while cards and loose pollen are already screen points, so
// just the target of a move goes through here.
engine::Vec2 OnScreen(engine::Vec2 worldPoint) {
    return engine::Camera::Main()->WorldToScreen(worldPoint);
}

bool IsOver() {
    return BrekEndGameManager::Instance()->IsShowResult();
}

// What is left on the lawn, and what the bot had to answer it with.
std::string DescribeStalemate(const BrekGamePlayManager& manager) {
    std::string text = fmt::format("the battle does not end, at speed {}, after {} s of play", engine::TimeScale(),
                                   manager.GetTimePlaySeconds());
    for (const auto& pest : manager.WaveManager()->EnemiesInstance()) {
        text += fmt::format("\n  {} at {:.2f},{:.2f} with {} health{}{}", pest->Data()->enemyCode, pest->Position().x,
                            pest->Position().y, pest->Data()->hp, pest->IsAttack() ? ", attacking" : "",
                            pest->IsStun() ? ", stunned" : "");
    }
    for (const auto& tower : manager.Towers()) {
        if (!tower) continue;
        text += fmt::format("\n  {} at {},{} with {:.0f} health", tower->Data()->towerCode, tower->PositionX,
                            tower->PositionY, tower->Data()->hp);
    }
    for (const auto* clump : engine::FindComponents<PollenCollectableItem>()) {
        text +=
            fmt::format("\n  pollen at {:.2f},{:.2f}", clump->GetNode()->Position().x, clump->GetNode()->Position().y);
    }
    const Board board = Board::Look();
    text += fmt::format("\n  {} pollen for the cards", board.pollen);
    for (const TowerCard& card : board.towerCards) text += fmt::format(" {} {}", card.data->towerCode, card.data->cost);
    const auto describe = [](const std::optional<Move>& move) {
        return move ? fmt::format("from {:.0f},{:.0f} to {:.1f},{:.1f}", move->card.x, move->card.y, move->target.x,
                                  move->target.y)
                    : std::string("nothing");
    };
    // A Tactics does not change once it is built, so this new one answers as the one in Fight
    // would for the same board and time.
    text += fmt::format("\n  it would use a power-up {}, plant {}", describe(AimPowerUp(board)),
                        describe(Tactics(*manager.EnemyWaveList()).Choose(board, manager.GetTimePlaySeconds())));
    return text;
}

}  // namespace

Bot::Bot(Style style, std::uint64_t seed, const std::filesystem::path& dataFolder, int firstLevel) : _style(style) {
    _driver.seed = seed;
    if (!dataFolder.empty()) _driver.options.dataFolder = dataFolder;
    const std::filesystem::path& folder = _driver.options.dataFolder;
    // An empty folder counts as no save. The existence check must come first, because is_empty
    // throws on a path that is not there.
    const bool hasSave = std::filesystem::exists(folder) && !std::filesystem::is_empty(folder);
    if (!hasSave && firstLevel > 1) _driver.BeforeFirstStart([=] { play::GivenSave{.level = firstLevel}.Write(); });
    _driver.BeforeEachStart([] { base::SetConsoleLogEnabled(false); });

    // Only a new account signs in as a guest. With a save, found or given, the wait for the main
    // menu below is all there is.
    if (!hasSave && firstLevel == 1) {
        _driver.Until("Login/Guest", kLongestStorySeconds);
        _driver.Gone("BootOverlay/LoadingFace");
        _driver.Tap("Login/Guest");
    }
    _driver.Until("MainMenu", kLongestStorySeconds);
    _driver.Gone("PopupLoading");
}

int Bot::NextLevel() const {
    return User().CurrentLevel();
}

Battle Bot::Play(int level) {
    const BrekEnemyWaveList& waves = *BrekUnitConfigManager::Instance()->GetConfigLevelWaveLists(level);
    // The team is chosen here to decide whose upgrades to buy, and again below, where a slot just
    // bought can let one more tower in. NoUpgrades skips this but still restocks; Idle does
    // neither.
    if (_style == Style::Normal) BuyUpgrades(ChooseTeam(waves), level);
    if (_style != Style::Idle) RestockPowerUps();
    WaitForEnergy();

    const bool hasChoice = waves.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_1 ||
                           waves.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_2;
    // In the other modes the team is empty, so EnterBattle picks no cards.
    EnterBattle(level, hasChoice ? ChooseTeam(waves) : Team());
    // The result is copied out of the battle's managers before LeaveBattle, which waits until the
    // play manager is gone.
    const Battle battle = Fight(level);
    LeaveBattle();
    // After a win at level 12 the player must stand at 13 or later. The last level is exempt, as
    // it has none to open.
    if (battle.isWon && NextLevel() <= level && level < SystemConfig().MaximumLevel)
        throw play::StepFailed("the win did not open the next level");
    return battle;
}

void Bot::WaitForEnergy() {
    if (User().Energy() > 0) return;
    // Long enough to regain the whole cap: at 5 minutes a point and a cap of 6, that is 60 * 5 * 6
    // = 1800 seconds.
    _driver.AdvanceClock(60.0 * SystemConfig().EnergyRegenIntervalMinutes * SystemConfig().MaxEnergyCap);
    _driver.Until([] { return User().Energy() > 0; }, play::Driver::kPatienceSeconds, "energy");
}

void Bot::EnterBattle(int level, const Team& team) {
    User().UpdateCurrentPlayLevel(level);
    BrekSceneManager::Instance()->LoadSceneSingle(BrekConstant::SCENE_GAME_PLAY);
    _driver.Until("SelectTowerPowerUp/Play", kLongestStorySeconds);
    _driver.Gone("PopupLoading");
    _driver.Wait(1);
    SkipTutorial();

    // Most cards are scrolled out of sight, so they are picked by their own handler.
    for (const std::string& code : team) {
        // Cards are picked in the team's order, and a code that has no card is passed over without
        // an error.
        for (auto* card : engine::FindComponents<OwnedTowerComp>()) {
            if (card->TowerCode() == code) card->DefaultSelectedTutorial();
        }
    }
    _driver.Wait(1);
    _driver.Tap("SelectTowerPowerUp/Play");
    // This condition also acts: each time it is polled it taps SkipHint away if that is showing.
    const auto hasStarted = [this] {
        if (_driver.Shows("SkipHint")) _driver.Tap("SkipHint");
        return BrekGamePlayManager::Instance()->IsStarted();
    };
    _driver.Until(hasStarted, kLongestStorySeconds, "the battle to start");
}

Battle Bot::Fight(int level) {
    BrekGamePlayManager& manager = *BrekGamePlayManager::Instance();
    const Tactics tactics(*manager.EnemyWaveList());
    const double start = engine::GameTime();
    const int plants = manager.GetPredatorRemaining();
    bool wantsShot = !shotFolder.empty();

    // An empty lane has its Front at 10, so a battle in which no pest gets below column 9 reports
    // 9.
    Battle battle{.nearestPest = kColumns};
    for (int turn = 0; !IsOver(); ++turn) {
        // The limit counts turns, not game time: 1800 turns make exactly 900 seconds and pass, and
        // turn 1801 throws.
        if (turn * kSecondsPerAction > kLongestBattleSeconds) throw play::StepFailed(DescribeStalemate(manager));
        // The turn runs on real time and the battle's length on game time. Whatever the steps
        // below take is part of the turn, and the loop at the end waits out just the remainder.
        const double turnEnd = engine::RealTime() + kSecondsPerAction;
        battle.seconds = static_cast<float>(engine::GameTime() - start);
        // The exchange is reached only once the time has passed, and it clears the wish, so a
        // battle gives one picture at most and a shorter battle none.
        if (battle.seconds > kShotSeconds && std::exchange(wantsShot, false))
            _driver.Shot(shotFolder / fmt::format("level{:03}.png", level));

        SkipTutorial();
        // Taken after SkipTutorial, whose waits let frames pass, since a Board is good only until
        // the next frame.
        const Board board = Board::Look();
        for (const Lane& lane : board.lanes) battle.nearestPest = std::min(battle.nearestPest, lane.Front());
        battle.pollenLeft = board.pollen;
        if (_style != Style::Idle) {
            // One action a turn, by urgency: a power-up, then a planting, and pollen when there is
            // neither. A Move holds plain points, so it does not depend on the board's pointers
            // during the drag.
            if (const auto move = AimPowerUp(board)) {
                _driver.DragBetween(move->card, OnScreen(move->target));
                ++battle.powerUpsUsed;
            } else if (const auto planting = tactics.Choose(board, battle.seconds)) {
                _driver.DragBetween(planting->card, OnScreen(planting->target));
                ++battle.towersPlanted;
            } else if (board.loosePollen) {
                _driver.TapAt(*board.loosePollen);
            }
        }
        while (engine::RealTime() < turnEnd) _driver.Frames();
    }
    battle.isWon = BrekEndGameManager::Instance()->GetOutcome() == BrekEndGameManager::Outcome::Won;
    battle.plantsLost = plants - manager.GetPredatorRemaining();
    return battle;
}

// Like a player who has no time for lessons: Skip ends one set at a time, and each set's first taps are ignored for a
// moment, so it taps until the button has gone.
void Bot::SkipTutorial() {
    // The cap keeps a button that stays on the screen from holding the bot here forever; after 20
    // taps it simply returns.
    for (int tap = 0; tap < kMostSkipTaps && _driver.Shows(kSkipButton); ++tap) {
        _driver.Tap(kSkipButton);
        _driver.Wait(0.5f);
    }
}

void Bot::LeaveBattle() {
    _driver.Until("PopupResult", kLongestStorySeconds);
    _driver.Wait(2);
    engine::SetTimeScale(1);
    BrekSceneManager::Instance()->BackToSelectLevel();
    // The map counts as reached when the play manager's instance is null, so the next EnterBattle
    // cannot mistake the old battle for its own.
    _driver.Until([] { return !BrekGamePlayManager::Instance(); }, play::Driver::kPatienceSeconds, "the map");
    _driver.Gone("PopupLoading");
}

}  // namespace campaign
