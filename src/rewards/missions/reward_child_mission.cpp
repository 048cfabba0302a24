/*
 * Writes one reward's count, name and picture into the widgets of its card.
 */
#include "rewards/missions/reward_child_mission.h"

#include <fmt/format.h>

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(RewardChildMission);

void RewardChildMission::UpdateReward(int amount, std::string_view name, engine::Picture image, bool showAmount,
                                      int multiplier) {
    _txtAmount->GetNode()->SetActive(showAmount);
    // Widened before the multiplication, so a large amount does not overflow an int. An amount of
    // 5 reads X15 with multiplier 3, and X5 with 0.
    _txtAmount->SetText(fmt::format("X{}", std::int64_t{amount} * std::max(multiplier, 1)));
    _txtName->SetPlainText(name);
    _imaReward->picture = image;
}

}  // namespace game
