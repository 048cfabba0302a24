// The enemy preview popup: the pests of the level on cards, or its boss at full size.
#include "base/strings.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/core/session/level_played.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "core/units/enemy.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "rewards/missions/reward_child_mission.h"

namespace game {

class BrekPopupViewEnemy : public engine::Component {
public:
    FIELDS(tsSmallView, tsLargeView, bossViewImage, _cards, _bosses);

    // The view is chosen afresh at each enabling. Without a preview manager the level counts as an
    // ordinary one and the pests are shown.
    void OnEnable() override {
        const auto* preview = BrekEnemiesViewManager::Instance();
        const bool isBossLevel = preview && preview->IsBossLevel();
        tsSmallView->SetActive(!isBossLevel);
        tsLargeView->SetActive(isBossLevel);
        isBossLevel ? ShowBoss() : ShowPests();
    }

private:
    struct Pose {
        float scale = 1;
        Vec2 position{};
        FIELDS(scale, position);
    };

    // One boss picture, keyed by the level it belongs to, with a pose for each of the two screen
    // shapes.
    struct Boss {
        int level = 0;
        engine::Picture picture;
        Pose phone;
        Pose tablet;
        FIELDS(level, picture, phone, tablet);
    };

    void ShowBoss() {
        const auto boss = std::ranges::find(_bosses, LevelBeingPlayed(), &Boss::level);
        // With no entry for this level the image keeps its former picture and pose, though the
        // large view is already on.
        if (boss == _bosses.end()) return;
        const Pose& pose = BrekUtils::GetDeviceType() == DeviceType::Tablet ? boss->tablet : boss->phone;
        bossViewImage->picture = boss->picture;
        bossViewImage->GetNode()->SetScale(pose.scale);
        bossViewImage->GetNode()->SetLocalPosition(pose.position);
    }

    void ShowPests() {
        const auto level = WaveListOf(LevelBeingPlayed());
        if (!level) return;
        // Cards from an earlier enabling would otherwise pile up. They go only once the level's
        // waves are found, so an unknown level leaves them standing.
        _cards->DestroyChildren();
        const LevelRoster roster = LevelRoster::Of(*level);
        // A copy, so that the obstacles can be appended after the pests without touching the
        // roster.
        LevelRoster::Kinds pests = roster.byFrequency;
        pests.insert(pests.end(), roster.obstacles.begin(), roster.obstacles.end());
        for (const auto& pest : pests) {
            // A code such as "X1" gives the text key "X1_NAME" and is passed on in lower case as
            // "x1".
            engine::Instantiate<RewardChildMission>("PestPreviewCard", _cards.Get())
                ->UpdateReward(0, Tr(pest->enemyCode + "_NAME"), base::ToLower(pest->enemyCode), false);
        }
    }

    Ref<Node> tsSmallView;
    Ref<Node> tsLargeView;
    Ref<engine::Image> bossViewImage;
    Ref<Node> _cards;
    std::vector<Boss> _bosses;
};

REGISTER_COMPONENT(BrekPopupViewEnemy);

}  // namespace game
