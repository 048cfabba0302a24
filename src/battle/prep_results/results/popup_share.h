// A card that shows off a won level. The popup photographs itself, hands the picture to the share sheet and closes.
#pragma once

#include "core/player/level_map_info.h"
#include "engine/text/label.h"
#include "engine/time/routine.h"
#include "engine/widgets/image.h"
#include "ui/popups/popup_base.h"

namespace platform {
struct ShareAnswer;
}

namespace game {

struct PopupShareProperties {
    std::vector<LevelReward> listItemShare;
    Action callBack;  // when the popup is done, shared or not
};

class BrekPopupShare : public BrekPopupBase<PopupShareProperties> {
public:
    FIELDS(_txtNickname, _imgAvatar, _txtLevelPassed, _imgTowerLeft, _imgTowerRight, _stagePictures, RewardContent,
           _rewardTemplate);

    void OnEnable() override;

private:
    struct StagePictures {
        engine::Picture left;
        engine::Picture right;
        FIELDS(left, right);
    };

    void OnSetProperties() override;
    engine::Routine TakeAndShare();
    void ShareSocial(const std::filesystem::path& file);
    void Finish(const platform::ShareAnswer& answer);

    Ref<engine::Label> _txtNickname;
    Ref<engine::Image> _imgAvatar;
    Ref<engine::Label> _txtLevelPassed;
    Ref<engine::Image> _imgTowerLeft;
    Ref<engine::Image> _imgTowerRight;
    std::vector<StagePictures> _stagePictures;
    Ref<Node> RewardContent;
    std::string _rewardTemplate;
};

}  // namespace game
