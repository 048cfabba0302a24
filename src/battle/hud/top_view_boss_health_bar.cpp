/*
 * Shows a boss's portrait and keeps the fill in step with its health through a subscription to its
 * statistics.
 */
#include "battle/hud/top_view_boss_health_bar.h"

#include <algorithm>
#include <cctype>

#include "battle/bosses/boss_statistic.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/widgets/image.h"

namespace game {

REGISTER_COMPONENT(TopViewBossHealthBar);

void TopViewBossHealthBar::Setup(std::string_view sprName, BossStatistic* stats, bool showBar) {
    render->alpha = showBar ? 1 : 0;
    // The callers' names are lower case; the pictures' own names are taken as they are.
    std::string wanted(sprName);
    std::ranges::transform(wanted, wanted.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Takes the first portrait whose name contains the wanted text, or else the first in the list,
    // which therefore must not be empty.
    const auto portrait = std::ranges::find_if(
        sprBoss, [&](const Portrait& candidate) { return candidate.name.find(wanted) != std::string::npos; });
    bossAvatar->picture = (portrait == sprBoss.end() ? sprBoss.front() : *portrait).picture;
    imgHealthFill->fillAmount = 1;
    // Lets go of the previous boss before bossStats is overwritten, so its health no longer moves
    // this bar.
    Unbind();
    bossStats = stats;
    if (stats) stats->OnHealthChanged.Subscribe(this, &TopViewBossHealthBar::UpdateUI);
}

void TopViewBossHealthBar::UpdateUI(float /*previous*/, float current) {
    // 250 of 1000 fills a quarter; health below zero or above the maximum stays within the bar.
    imgHealthFill->fillAmount = std::clamp(current / bossStats->GetMaxHP(), 0.0f, 1.0f);
}

void TopViewBossHealthBar::Unbind() {
    if (bossStats) bossStats->OnHealthChanged.Unsubscribe(this);
}

}  // namespace game
