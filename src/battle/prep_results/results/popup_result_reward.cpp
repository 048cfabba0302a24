/*
 * Shows the doubled rewards of a win as cards, one for each currency that was earned.
 * UpdateUIDataRewards replaces the old cards with new ones made from the summed rewards, while
 * Start plays the reward sound after a short delay and lets the OK button hide the panel.
 */
#include "battle/prep_results/results/popup_result_reward.h"

#include "battle/prep_results/logic/reward_sums.h"
#include "core/audio/audio_manager.h"
#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "rewards/missions/reward_child_mission.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using enum BrekConstant::CurrencyType;

// The order of the cards, whatever order the rewards come in. A currency that is not listed here
// gets no card.
constexpr BrekConstant::CurrencyType kCardOrder[] = {FLOWER, NECTAR, ENERGY, GENES, AMBER};
constexpr int kDoubled = 2;
constexpr float kSoundDelaySeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(PopupResultReward);

void PopupResultReward::Start() {
    After(kSoundDelaySeconds, [] { BrekAudioManager::Instance()->PlaySfx(AudioName::Reward); });
    _btnOk->onClick.Subscribe(this, [this] {
        PlayButtonSound();
        GetNode()->SetActive(false);
    });
}

void PopupResultReward::UpdateUIDataRewards(const std::vector<LevelReward>& rewards) {
    _gridLayoutReward->DestroyChildren();
    const std::vector<RewardSum> sums = SumByCurrency(rewards);
    for (const auto currency : kCardOrder) {
        const auto sum = std::ranges::find(sums, currency, &RewardSum::currency);
        if (sum == sums.end() || sum->amount == 0) continue;
        // The amount handed over is the undoubled sum; the factor of 2 goes along separately.
        engine::Instantiate<RewardChildMission>(_objRewardChild, _gridLayoutReward.Get())
            ->UpdateReward(sum->amount, Tr(base::EnumName(currency)), BrekUtils::GetIconByType(currency), true,
                           kDoubled);
    }
}

}  // namespace game
