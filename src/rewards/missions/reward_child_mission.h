// One reward on a card: its picture, its name and how many. The template is RewardChild.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace game {

class RewardChildMission : public engine::Component {
public:
    FIELDS(_txtAmount, _txtName, _imaReward);

    // The name is already translated. A multiplier below 2 counts as 1.
    void UpdateReward(int amount, std::string_view name, engine::Picture image, bool showAmount = true,
                      int multiplier = 1);
    engine::Image* RewardImage() const { return _imaReward.Get(); }

private:
    Ref<engine::Label> _txtAmount;
    Ref<engine::Label> _txtName;
    Ref<engine::Image> _imaReward;
};

}  // namespace game
