/*
 * Turns the missions just claimed into a row per currency total and a row per mission that pays a
 * tower, laid out in one strip. Show clears what the last claim left, adds the rows, sizes the
 * strip to them and sets off the celebration shortly after. A close button only hides the node, so
 * its rows stay until the next Show.
 */
#include "rewards/missions/mission_reward_summary.h"

#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/widgets/layout_groups.h"
#include "rewards/missions/mission_cell.h"
#include "rewards/missions/reward_child_mission.h"
#include "rewards/reward_screens.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// The pointer to a member lets one loop in Show sum whichever currency the row stands for.
struct CurrencyRow {
    int CurrencyAmounts::* amount;
    const char* nameKey;
    RewardList kind;
};

// The order here is the order of the rows on the panel.
constexpr CurrencyRow kCurrencyRows[] = {
    {&CurrencyAmounts::flower, "FLOWER", RewardList::CURRENCY_FLOWER},
    {&CurrencyAmounts::nectar, "NECTAR", RewardList::CURRENCY_NECTAR},
    {&CurrencyAmounts::energy, "ENERGY", RewardList::CURRENCY_ENERGY},
    {&CurrencyAmounts::genes, "GENES", RewardList::CURRENCY_GENES},
    {&CurrencyAmounts::amber, "AMBER", RewardList::CURRENCY_AMBER},
};

}  // namespace

REGISTER_COMPONENT(MissionRewardSummary);

void MissionRewardSummary::OnCreate() {
    for (const Ref<engine::Button>& button : _closeButtons) {
        button->onClick.Subscribe(this, [this] {
            PlayButtonSound();
            GetNode()->SetActive(false);
        });
    }
}

void MissionRewardSummary::Show(const std::vector<MissionData>& claimed) {
    while (_strip->Content()->ChildCount() > 0) _strip->Content()->Child(0)->DestroyNow();
    // By now the old rows are gone, but an empty claim neither opens the panel nor celebrates.
    if (claimed.empty()) return;
    GetNode()->SetActive(true);
    for (const CurrencyRow& row : kCurrencyRows) {
        int sum = 0;
        // Two missions that pay 50 and 30 flowers give a single row of 80. A currency that sums to
        // zero gets no row.
        for (const MissionData& mission : claimed) sum += mission.rewards.*row.amount;
        if (sum != 0) AddRow(sum, Tr(row.nameKey), BrekUtils::GetIconFromRewardList(row.kind));
    }
    for (const MissionData& mission : claimed) {
        if (mission.rewards.towerCode.empty()) continue;
        const TowerPrize tower = TowerPrize::Of(mission.rewards.towerCode);
        // The amount 0 makes AddRow hide the count. The name and the picture fall back separately,
        // so a tower with only one of them still shows it.
        AddRow(0, tower.name.empty() ? Tr("MISSION_REWARD_TOWER") : tower.name,
               tower.picture.empty() ? BrekUtils::GetIconFromRewardList(RewardList::POWERUP_HEAL) : tower.picture);
    }
    FitStrip();
    After(RewardScreens::kCelebrationDelaySeconds, &RewardScreens::Celebrate);
}

void MissionRewardSummary::AddRow(int amount, std::string_view name, engine::Picture picture) {
    engine::Instantiate<RewardChildMission>(_rowTemplate, _strip->Content())
        ->UpdateReward(amount, name, picture, amount != 0);
}

// A few rewards stand in the middle; more than the screen holds scroll from the left.
void MissionRewardSummary::FitStrip() {
    Node& content = *_strip->Content();
    const auto& grid = *content.Get<engine::Grid>();
    const auto rows = static_cast<float>(content.ChildCount());
    // Three cells of 100 with a spacing of 10 and a padding of 5 at either end need 5 + 300 + 20 +
    // 5 = 330.
    const float width = grid.padding.left + rows * grid.cell.x + (rows - 1) * grid.spacing.x + grid.padding.right;
    // The content is never narrower than the viewport, which leaves the grid room to place a short
    // row of rewards.
    content.SetSize({std::max(width, _strip->Viewport()->Size().x), content.Size().y});
    _strip->SetHorizontalPosition(0);
}

}  // namespace game
