#include "battle/hud/top_view_boss_health_bar.h"

#include "battle/bosses/boss_statistic.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/widgets/image.h"

namespace game {

REGISTER_COMPONENT(TopViewBossHealthBar);

void TopViewBossHealthBar::Setup(std::string_view sprName, BossStatistic* stats, bool showBar) {
    render->alpha = showBar ? 1 : 0;
    const auto portrait = std::ranges::find(sprBoss, sprName, &Portrait::name);
    bossAvatar->picture = (portrait == sprBoss.end() ? sprBoss.front() : *portrait).picture;
    imgHealthFill->fillAmount = 1;
    Unbind();
    bossStats = stats;
    if (stats) stats->OnHealthChanged.Subscribe(this, &TopViewBossHealthBar::UpdateUI);
}

void TopViewBossHealthBar::UpdateUI(float /*previous*/, float current) {
    imgHealthFill->fillAmount = std::clamp(current / bossStats->GetMaxHP(), 0.0f, 1.0f);
}

void TopViewBossHealthBar::Unbind() {
    if (bossStats) bossStats->OnHealthChanged.Unsubscribe(this);
}

}  // namespace game
