// What the player has got in all, once an ad has doubled the rewards of a win.
#pragma once

#include "core/player/level_map_info.h"
#include "engine/widgets/button.h"

namespace game {

class PopupResultReward : public engine::Component {
public:
    FIELDS(_btnOk, _objRewardChild, _gridLayoutReward);

    void UpdateUIDataRewards(const std::vector<LevelReward>& rewards);  // as they were before the doubling

    void Start() override;

private:
    Ref<engine::Button> _btnOk;
    std::string _objRewardChild;  // a template
    Ref<Node> _gridLayoutReward;
};

}  // namespace game
