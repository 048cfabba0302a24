// The board of daily rewards. It grants nothing: it ticks the days that are collected and, when today's reward has just
// been granted, opens with a preview of it.
#pragma once

#include "engine/widgets/button.h"
#include "rewards/daily/item_daily_reward.h"

namespace game {

class DailyRewardView : public engine::Component {
public:
    FIELDS(_imgOverlay, _content, _itemDailyReward, _preview, _imgItem, _txtRewardValue, _txtRewardName,
           _btnClosePreview, _btnBackMenu);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupData();
    void PlayIntro();
    void OnShowConfirmReward(ItemDailyReward& item);
    void OnClickHideOverlay();
    void OnClickClose();
    void CheckIn();

    Ref<engine::Image> _imgOverlay;
    Ref<Node> _content;
    std::vector<Ref<ItemDailyReward>> _itemDailyReward;  // in the order of the days
    Ref<Node> _preview;
    Ref<engine::Image> _imgItem;
    Ref<engine::Label> _txtRewardValue;
    Ref<engine::Label> _txtRewardName;
    Ref<engine::Button> _btnClosePreview;
    Ref<engine::Button> _btnBackMenu;

    int _day = 1;
    Ref<ItemDailyReward> _pendingClaimItem;
    RestPoses _rest;
    engine::Sequence _intro;
    engine::Sequence _reveal;
};

}  // namespace game
