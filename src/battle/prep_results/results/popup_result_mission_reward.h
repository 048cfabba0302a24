// One mission on the victory panel: what it asked, whether it is done, what it pays and what it scores.
#pragma once

#include "core/player/level_map_info.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"

namespace game {

// One of a row's rewards.
class ItemResultPopupReward : public engine::Component {
public:
    FIELDS(requardImage, requardText, completeBG);

    Ref<engine::Image> requardImage;
    Ref<engine::Label> requardText;
    Ref<Node> completeBG;  // it was paid in an earlier battle
};

class PopupResultMissionReward : public engine::Component {
public:
    FIELDS(_redeemStatus, _missionText, _missonScoreText, _starImage, listItemResultPopupReward, _color);

    // `forceCompleted`: it was passed in this battle. Online, a one-time score that is shown is withdrawn from
    // `mission`.
    void SetData(MissionDetail& mission, bool forceCompleted);

private:
    void ShowScore(MissionDetail& mission, bool forceCompleted, int level);
    void ShowRewards(const MissionDetail& mission);

    Ref<engine::Toggle> _redeemStatus;
    Ref<engine::Label> _missionText;
    Ref<engine::Label> _missonScoreText;
    Ref<engine::Image> _starImage;
    std::vector<Ref<ItemResultPopupReward>> listItemResultPopupReward;
    Color _color = Color::Rgb(0x808080);  // of what is over and done with
};

}  // namespace game
