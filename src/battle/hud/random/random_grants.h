// The two modes in which the player does not choose: the top bar is dealt a tower, or a power-up, at every interval.
// The dealing stops while the bar is full, and goes on as soon as a card has been used.
#pragma once

#include <optional>
#include <vector>

#include "battle/hud/random/tower_deck.h"
#include "engine/scene/component.h"

namespace game {

class RandomGrants : public engine::Component {
public:
    static constexpr size_t kMaxCards = 10;

    void StartTowers(const BrekEnemyWaveList& level);
    void StartPowerUps(const BrekEnemyWaveList& level);
    void Grant();
    void Forget(const Node* usedCard);
    size_t CardCount() const { return _cards.size(); }

    void Update() override;

private:
    void DealEvery(float firstSeconds);
    void GrantTower();
    void GrantPowerUp();

    std::optional<TowerDeck> _towers;
    std::vector<PowerUpDataRandom> _powerUps;
    std::vector<PowerUpDataRandom> _levelsPowerUps;  // as the level lists them: a full bar starts again from these
    float _interval = 0;                             // game seconds
    std::vector<Ref<Node>> _cards;
    engine::Job _timer;
    bool _isContinueRandom = false;  // it waits for room
};

}  // namespace game
