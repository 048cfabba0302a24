// The cells in which a reward is shown: an icon and an amount.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace game {

// A mission's. The screen fills it in.
class RewardItem : public engine::Component {
public:
    FIELDS(_imaReward, _txtNumber);

    engine::Image& Icon() const { return *_imaReward; }
    engine::Label& Number() const { return *_txtNumber; }

private:
    Ref<engine::Image> _imaReward;
    Ref<engine::Label> _txtNumber;
};

// One that has just been won. Either part may be left out.
class RewardRevealItem : public engine::Component {
public:
    FIELDS(_icon, _amount);

    void Set(engine::Picture icon, int amount);  // reads "x5"

private:
    Ref<engine::Image> _icon;
    Ref<engine::Label> _amount;
};

}  // namespace game
