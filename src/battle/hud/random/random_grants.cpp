/*
 * Deals cards to the top bar on a repeating timer, from a tower deck or from a weighted list of
 * power-ups; whether _towers is set decides which. Each tick runs Grant, which adds one card while
 * fewer than ten are held. On a full bar it stops the timer, resets the source and raises
 * _isContinueRandom, and Update then watches for room and starts the dealing again. Cards leave
 * the count only through Forget.
 */
#include "battle/hud/random/random_grants.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/user_data.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// The wait before the first card only; later ones follow the level's interval.
constexpr float kFirstGrantSeconds = 3;

const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}
constexpr int kAddedPowerUpWeight = 15;

BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

// The player's power-ups join a table that lists fewer.
void AddPlayersPowerUps(std::vector<PowerUpDataRandom>& candidates) {
    const BrekDataManager& player = *BrekDataManager::Instance();
    const PowerUpList owned = player.GetPowerUpData()->GetPowerUpInfoByUserLevel(player.GetUserData()->CurrentLevel());
    // Compares numbers, not contents: four owned against four listed adds nothing, while five
    // against four adds every owned one that the list lacks and that has a config.
    if (owned.size() <= candidates.size()) return;
    for (const auto& info : owned) {
        const auto isIt = [&](const PowerUpDataRandom& each) { return each.powerUp->powerUpCode == info->powerUpCode; };
        const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(info->powerUpCode);
        if (config && std::ranges::none_of(candidates, isIt)) candidates.push_back({kAddedPowerUpWeight, config});
    }
}

}  // namespace

REGISTER_COMPONENT(RandomGrants);

void RandomGrants::StartTowers(const BrekEnemyWaveList& level) {
    _towers.emplace(level);
    _interval = level.towerUseRandomLogic->timeToRandomTower;
    DealEvery(kFirstGrantSeconds);
}

void RandomGrants::StartPowerUps(const BrekEnemyWaveList& level) {
    _levelsPowerUps = level.powerUpUseRandomLogic->powerUps;
    _powerUps = _levelsPowerUps;
    if (level.isPlayedCoreGamePlayTutorial) AddPlayersPowerUps(_powerUps);
    if (Economy().Rules().powerUpsByRecord) {
        std::erase_if(_powerUps, [](const PowerUpDataRandom& candidate) {
            return !BrekPowerUpOwnership::IsUnlocked(candidate.powerUp->powerUpCode);
        });
    }
    _interval = level.powerUpUseRandomLogic->timeToRandomPowerUp;
    DealEvery(kFirstGrantSeconds);
}

void RandomGrants::DealEvery(float firstSeconds) {
    // The old timer goes first, so two never deal side by side.
    _timer.Stop();
    _timer = Repeat(firstSeconds, _interval, [this] { Grant(); });
}

// With the timer stopped, room shows up here only after Forget has run. The tenth card is then
// dealt at once, and the next tick, one interval later, finds the bar full and waits again.
void RandomGrants::Update() {
    if (!_isContinueRandom || _cards.size() >= kMaxCards) return;
    if (_towers) {
        base::Log(" ============= _towersCoreGamePlay3.Count < 10 : _isContinueRandom: {}",
                  BoolText(_isContinueRandom));
    } else {
        base::Log(" ============= _powerUpsCoreGamePlay4.Count < 10 : _isContinueRandom: {}",
                  BoolText(_isContinueRandom));
    }
    _isContinueRandom = false;
    Grant();
    DealEvery(_interval);
}

void RandomGrants::Forget(const Node* usedCard) {
    std::erase_if(_cards, [usedCard](const Ref<Node>& card) { return !card || card.Get() == usedCard; });
}

void RandomGrants::Grant() {
    // Drops cards whose node is gone, so the count is true and GrantTower can follow each
    // remaining reference.
    Forget(nullptr);
    if (_cards.size() < kMaxCards) return _towers ? GrantTower() : GrantPowerUp();
    if (_towers) {
        _towers->Refill();
    } else {
        _powerUps = _levelsPowerUps;
        base::Log("CancelInvoke(nameof(RandomToGetPowerUp)); !!!!!!!!!!!!!!!!!");
    }
    _isContinueRandom = true;
    _timer.Stop();
}

void RandomGrants::GrantTower() {
    const auto tower = _towers->Draw([this](const std::string& code) {
        return static_cast<int>(std::ranges::count_if(
            _cards, [&](const Ref<Node>& card) { return card->Get<TopUITowerItem>()->Data()->towerCode == code; }));
    });
    // An empty draw costs this tick only; the timer goes on and tries again.
    if (!tower) return;
    TopUITowerItem* card = Battle().GamePlayTopUI()->DealTowerCard(tower);
    _cards.emplace_back(card->GetNode());
    Battle().RecordRandomTowerGranted(tower.get());
    card->DoMoveAnimation(_interval);
}

void RandomGrants::GrantPowerUp() {
    if (_powerUps.empty()) return;
    int total = 0;
    for (const PowerUpDataRandom& candidate : _powerUps) total += candidate.appearPercent;
    int roll = base::Random().Int(0, total);
    // Subtracts the weights until the roll is used up. With weights 50, 30 and 20, a roll of 65
    // becomes 15, then -15, and picks the second. A roll no higher than the total always ends by
    // the last entry, so the result can be dereferenced. The drawn one stays in the list and may
    // come again.
    const auto drawn = std::ranges::find_if(_powerUps, [&](auto& each) { return (roll -= each.appearPercent) <= 0; });

    TopUIPowerUpItem* card = Battle().GamePlayTopUI()->DealPowerUpCard(drawn->powerUp);
    _cards.emplace_back(card->GetNode());
    Battle().RecordRandomPowerupGranted(drawn->powerUp.Get().get());
    card->DoMoveAnimation(_interval);
}

}  // namespace game
