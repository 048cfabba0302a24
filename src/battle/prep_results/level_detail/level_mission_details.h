// One mission in a level's detail: what it asks, what it pays, and what it scores on the leaderboard.
#pragma once

#include <optional>

#include "core/player/level_map_info.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class LevelMissionDetails : public engine::Component {
public:
    FIELDS(_txtMissionTitle, _tsContentReward, _itemLevelReward, _txtScoreLeaderBoard, _scoreIcon);

    void SetupData(const MissionDetail& missionDetail, int mapLevel);

    void OnCreate() override;

private:
    void ShowRewards();
    void RefreshScoreBlock();

    Ref<engine::Label> _txtMissionTitle;
    Ref<Node> _tsContentReward;
    std::string _itemLevelReward;  // a template
    Ref<engine::Label> _txtScoreLeaderBoard;
    Ref<engine::Image> _scoreIcon;

    std::optional<MissionDetail> _mission;
    int _mapLevel = 0;
};

}  // namespace game
