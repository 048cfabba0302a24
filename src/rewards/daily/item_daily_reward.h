// One day of the daily reward board: a little sign that sways in the wind, and is ticked once its reward is collected.
#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "rewards/rest_poses.h"

namespace game {

// A rung of the ladder, whether it came from the back end or from the game's own table.
struct DailyRung {
    int day = 0;
    int amount = 0;
    engine::Picture icon;
    std::string currency;  // the table names none
};

class ItemDailyReward : public engine::Component {
public:
    FIELDS(_txtDay, _txtRewardValue, _imgItem, _mask, _tick, _board);

    void SetupData(DailyRung rung);  // and takes the tick away
    const DailyRung& Rung() const { return _rung; }
    std::string DayText() const;

    void ClaimReward();                    // the tick pops in
    void PlayCollectAnimation(Vec2 from);  // the tick flies in, from a place on the screen

    void OnEnable() override;
    void OnDisable() override;

private:
    void StopTick();
    void Gust();

    Ref<engine::Label> _txtDay;
    Ref<engine::Label> _txtRewardValue;
    Ref<engine::Image> _imgItem;
    Ref<Node> _mask;  // dims the sign and holds the tick
    Ref<Node> _tick;
    Ref<Node> _board;

    DailyRung _rung;
    RestPoses _rest;
    engine::Tween _flight;
};

}  // namespace game
