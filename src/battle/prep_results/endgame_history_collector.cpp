/*
 * Keeps one record of the running battle and writes it whole, as JSON, to the history store.
 * StartRun opens the record if the gate allows it, fills in the units that the battle begins with
 * and saves it. The counters then change it in memory only; SetStatus, OnExtraReward and Flush
 * save it again. Each save of a battle goes under the same client id, so the store can update one
 * entry instead of adding more.
 */
#include "battle/prep_results/endgame_history_collector.h"

#include <algorithm>

#include "base/global.h"
#include "base/random.h"
#include "base/strings.h"
#include "store/logic/tolerate.h"
#include "store/user/endgame_history_store.h"

namespace game {
namespace {

// Shared by the whole program through base::Global, and empty until someone assigns them.
struct Hooks {
    std::function<bool()> gate;
    std::function<void(const std::string&)> logger;
};

// The entry of that code, appended when there is none: the payload lists them in order of first appearance.
template <class Entry>
Entry& EntryFor(std::vector<Entry>& entries, std::string Entry::* codeField, std::string_view code) {
    const auto found = std::ranges::find(entries, code, codeField);
    if (found != entries.end()) return *found;
    // Appending can move the whole list, so a reference returned earlier for another code must not
    // be used after this.
    Entry& entry = entries.emplace_back();
    entry.*codeField = code;
    return entry;
}

// The first seed wins: once towerStatus is set, later ones change nothing. An entry that a counter
// made before its seed still gets its levels, and keeps its counts.
void Seed(EndgameTower& tower, const EndgameTowerSeed& seed) {
    if (tower.towerStatus) return;
    tower.towerStatus = seed.TowerStatus;
    tower.towerLevel = seed.TowerLevel;
    tower.attackLevel = seed.AttackLevel;
    tower.defenseLevel = seed.DefenseLevel;
    tower.supportLevel = seed.SupportLevel;
    tower.boosted = seed.Boosted;
}

void Seed(EndgamePowerup& powerUp, const EndgamePowerupSeed& seed) {
    // Here attackLevel is the mark of an entry that has been seeded.
    if (powerUp.attackLevel) return;
    powerUp.attackLevel = seed.AttackLevel;
    powerUp.defenseLevel = seed.DefenseLevel;
    powerUp.supportLevel = seed.SupportLevel;
}

}  // namespace

std::function<bool()>& EndgameHistoryCollector::GateProvider() {
    return base::Global<Hooks>().gate;
}

bool EndgameHistoryCollector::GateEnabled() {
    // A gate that nobody has set counts as closed, so nothing is recorded by default.
    return GateProvider() && GateProvider()();
}

std::function<void(const std::string&)>& EndgameHistoryCollector::PayloadLogger() {
    return base::Global<Hooks>().logger;
}

void EndgameHistoryCollector::StartRun(std::string coreGameplay, int levelId, int startPollen,
                                       const std::vector<EndgameTowerSeed>& towers,
                                       const std::vector<EndgamePowerupSeed>& powerups,
                                       const std::vector<EndgameEnemySeed>& enemies, bool isStartgameWatchads,
                                       bool isNoadsActive) {
    if (!GateEnabled()) return;
    _record = {};
    // The key of this battle's entry in the store, the same for every flush until the next
    // StartRun.
    _record.clientUuid = base::ReplaceAll(base::NewGuid(), "-", "");
    _record.clientPlayedAt = EndgameHistoryConstants::FormatClientPlayedAt(base::UtcNow());
    _record.coreGameplay = std::move(coreGameplay);
    _record.levelId = levelId;
    _record.startPollen = startPollen;
    // The status until SetStatus gives another. It is saved at once below, so a battle that is cut
    // short stays in the store as left.
    _record.status = EndgameHistoryConstants::Status::LeaveMatch;
    _record.isStartgameWatchads = isStartgameWatchads;
    _record.isNoadsActive = isNoadsActive;
    for (const EndgameTowerSeed& seed : towers) {
        EndgameTower& tower = Tower(seed.TowerCode);
        Seed(tower, seed);
        // Outside Seed, so that it adds up: two seeds of one code with 2 and 3 make 5, while the
        // levels stay those of the first.
        tower.amountSetup += seed.AmountSetup;
    }
    for (const EndgamePowerupSeed& seed : powerups) Seed(Powerup(seed.PowerupCode), seed);
    for (const EndgameEnemySeed& seed : enemies) Enemy(seed.EnemyCode).amountSetup += seed.AmountSetup;
    // Has to come before Flush, which writes nothing unless a run is being recorded.
    _runActive = true;
    Flush();
}

void EndgameHistoryCollector::Flush() {
    if (!IsRecording()) return;
    const std::string json = EndgameHistoryPayloadBuilder::Serialize(EndgameHistoryPayloadBuilder::Clamp(_record));
    // Comes before the save, so the logger gets the payload even when the disk refuses it.
    if (PayloadLogger()) PayloadLogger()(json);
    // Written whole again at the next flush: a disk that will not take it, which the player is told of, must not stop
    // the battle that called.
    Tolerate("[EndgameHistory] the battle's history was not saved: ",
             [&] { EndgameHistoryStore::Upsert(_record.clientUuid, json); });
}

// Like the other counters, it makes the entry when the code is new and does not save: a count
// reaches the disk with the next flush.
void EndgameHistoryCollector::IncrementTowerDeploy(std::string_view code) {
    if (IsRecording()) ++Tower(code).amountDeploy;
}

// Adds to the amount that StartRun took from the seeds.
void EndgameHistoryCollector::IncrementTowerSetup(std::string_view code) {
    if (IsRecording()) ++Tower(code).amountSetup;
}

void EndgameHistoryCollector::IncrementTowerKilledByEnemy(std::string_view code) {
    if (IsRecording()) ++Tower(code).amountKilledByEnemy;
}

void EndgameHistoryCollector::IncrementTowerDestroyedByPlayer(std::string_view code) {
    if (IsRecording()) ++Tower(code).amountDestroyedByPlayer;
}

void EndgameHistoryCollector::IncrementTowerSelfDestructed(std::string_view code) {
    if (IsRecording()) ++Tower(code).amountSelfDestructed;
}

void EndgameHistoryCollector::IncrementEnemyKilled(std::string_view code) {
    if (IsRecording()) ++Enemy(code).amountKilled;
}

void EndgameHistoryCollector::IncrementEnemySpawnedFromObstacleOrBoss(std::string_view code) {
    if (IsRecording()) ++Enemy(code).amountSpawnedFromObstacleOrBoss;
}

void EndgameHistoryCollector::IncrementPowerupUsed(std::string_view code) {
    if (IsRecording()) ++Powerup(code).amountUsed;
}

void EndgameHistoryCollector::IncrementPowerupUsedFree(std::string_view code) {
    if (IsRecording()) ++Powerup(code).amountUsedFree;
}

void EndgameHistoryCollector::AddPowerupReceived(std::string_view code, int amount) {
    if (IsRecording()) Powerup(code).amountReceived += amount;
}

void EndgameHistoryCollector::AddGoblinGrant(std::string rewardCode, std::string rewardType, int rewardAmount) {
    // Each grant is an item of its own; two with the same code are not merged.
    if (IsRecording()) _record.adsFlyingGoblin.push_back({std::move(rewardCode), std::move(rewardType), rewardAmount});
}

// For a tower that StartRun was not given. Unlike there, the seed's AmountSetup is not added;
// IncrementTowerSetup counts that. An empty code is turned away, as it would make an entry without
// a name.
void EndgameHistoryCollector::EnsureTowerSeeded(const EndgameTowerSeed& seed) {
    if (IsRecording() && !seed.TowerCode.empty()) Seed(Tower(seed.TowerCode), seed);
}

void EndgameHistoryCollector::EnsurePowerupSeeded(const EndgamePowerupSeed& seed) {
    if (IsRecording() && !seed.PowerupCode.empty()) Seed(Powerup(seed.PowerupCode), seed);
}

// Saves at once, so that the outcome is on disk without waiting for another call. Flush checks for
// itself whether a run is being recorded.
void EndgameHistoryCollector::SetStatus(std::string status) {
    if (IsRecording()) _record.status = std::move(status);
    Flush();
}

void EndgameHistoryCollector::OnExtraReward(int isExtraReward) {
    Set(_record.isExtraReward, isExtraReward);
    Flush();
}

void EndgameHistoryCollector::Set(int& field, int value) const {
    if (IsRecording()) field = value;
}

// Looking up a code also creates its entry, so callers check IsRecording first; otherwise a stray
// count would put units into a record that is not in use. The reference is good until the next new
// tower code.
EndgameTower& EndgameHistoryCollector::Tower(std::string_view code) {
    return EntryFor(_record.towers, &EndgameTower::towerCode, code);
}

EndgamePowerup& EndgameHistoryCollector::Powerup(std::string_view code) {
    return EntryFor(_record.powerups, &EndgamePowerup::powerupCode, code);
}

EndgameEnemy& EndgameHistoryCollector::Enemy(std::string_view code) {
    return EntryFor(_record.enemies, &EndgameEnemy::enemyCode, code);
}

}  // namespace game
