// The boss's portrait and health, in the place of the wave bar. It is unseen until the boss has come.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class BossStatistic;

class TopViewBossHealthBar : public engine::Component {
public:
    FIELDS(render, sprBoss, bossAvatar, imgHealthFill);

    // `sprName` is "kingbeetle", "worm", "hornetqueen" or "scorpion".
    void Setup(std::string_view sprName, BossStatistic* stats, bool showBar);
    void UpdateUI(float previous, float current);

    void OnDisable() override { Unbind(); }

private:
    struct Portrait {
        std::string name;
        std::string picture;
        FIELDS(name, picture);
    };

    void Unbind();

    Ref<engine::CanvasGroup> render;
    std::vector<Portrait> sprBoss;
    Ref<engine::Image> bossAvatar;
    Ref<engine::Image> imgHealthFill;
    Ref<BossStatistic> bossStats;
};

}  // namespace game
