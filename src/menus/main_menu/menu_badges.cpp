// The marks on the main menu's buttons that say something waits behind them.
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"
#include "engine/scene/register.h"
#include "menus/menu_common.h"
#include "referral/logic/referral_badges.h"
#include "rewards/leaderboard/leaderboard_notice_service.h"
#include "rewards/missions/noti_controller.h"

namespace game {
namespace {

BrekDataManager& PlayerData() {
    return *BrekDataManager::Instance();
}

// A badge that is not set in the scene is passed over, so callers need not check.
void Light(const Ref<Node>& badge, bool lit) {
    if (badge) badge->SetActive(lit);
}

// Missing prices cost 0, and mean that nothing can be bought.
bool CanUpgradePredatorPlant() {
    // Without the plant or its skill tree, or with the attack branch at its maximum, the answer is
    // no before a price is asked for.
    const auto plant = PlayerData().GetTowerData()->GetTowerDataByCode(BrekConstant::TOWER_CODE_PREDATOR);
    if (!plant || !plant->skillTreeInfo || plant->skillTreeInfo->IsMaxUpgradeSkillTreeAttack()) return false;
    const int cost = PlayerData().GetUpgradeTowerData()->GetCostUpgradePredatorPlant();
    // Holding exactly the price is enough: 50 flowers buy an upgrade at 50.
    return cost > 0 && Menus::Player()->Flower() >= cost;
}

bool CanUpgradeAnything() {
    // The cheapest way to a yes is to stop at the first one: the plant is looked at only if towers
    // and power-ups offer nothing and the rules give its skills a badge.
    return PlayerData().GetTowerData()->IsEnoughtAnyResouceToUpgradeOneTower() ||
           PlayerData().GetPowerUpSkillTreeData()->IsEnoughtResourceToUpgradeSkillTreeOfOnePowerUp() ||
           (Economy().Rules().predatorSkillsBadged && CanUpgradePredatorPlant());
}

bool CanPlayMiniGame() {
    // One open game with one play left lights the badge; plays left in a blocked game do not
    // count.
    return std::ranges::any_of(PlayerData().GetMiniGameData(),
                               [](const MiniGame& game) { return !game.blocked && game.availablePlayTimes >= 1; });
}

bool HasLeaderboardReward() {
    // Where scores are kept on the device, the notice service knows of the reward; otherwise the
    // player's leaderboard data does.
    return Economy().Rules().scoresOnDevice ? LeaderboardNoticeService::HasPendingReward()
                                            : PlayerData().GetBrekLeaderboardData()->IsRewardAvailable();
}

}  // namespace

// Lights badges in two ways. Mission, alchemist and free spin take the value that their event
// carries; the others are worked out afresh from current data whenever something they depend on
// changes.
class MenuBadges : public engine::Component {
public:
    FIELDS(_notiMission, _notiAlchemist, _notiFreeSpin, _notiGallery, _notiMinigame, goNotiLeaderboard, _notiReferral);

    void OnCreate() override {
        PlayerData().RefreshUpgradeNoti();
        // Tied to the component and not to _listening, so this one is heard while the menu is
        // disabled too.
        PlayerData().GetBrekLeaderboardData()->OnRewardChanged.Subscribe(this, &MenuBadges::ShowLeaderboard);
    }

    void OnEnable() override {
        // A new owner for this showing's subscriptions; the listeners below must use it, or
        // OnDisable would not end them.
        const Owner owner = &_listening.emplace();
        // This badge and the next two are not redrawn below, so they wait for an event. The menu
        // asks for fresh user data a frame after it is enabled again, when these listeners are in
        // place.
        BrekNotiController::OnUpdateEventNoti().Subscribe(owner, [this](bool lit) { Light(_notiMission, lit); });
        BrekNotiController::OnUpdateEventNotiAlchemist().Subscribe(owner,
                                                                   [this](bool lit) { Light(_notiAlchemist, lit); });
        BrekNotiController::OnUpdateEventNotiFreeSpin().Subscribe(owner,
                                                                  [this](bool lit) { Light(_notiFreeSpin, lit); });
        // Genes and flowers can each make an upgrade affordable, so a change in either repeats the
        // whole check.
        PlayerData().OnUpdateNotiItemGenesChange.Subscribe(owner, [this] { ShowGallery(); });
        PlayerData().OnUpdateNotiItemFlowerChange.Subscribe(owner, [this] { ShowGallery(); });
        // The plays held follow the window of plays that counts: as it ends, the badge comes back with the new day's.
        PlayerData().OnMiniGamePlaysChanged.Subscribe(owner, [this] { ShowMiniGame(); });
        LeaderboardNoticeService::OnNoticeChanged().Subscribe(owner, [this] { ShowLeaderboard(); });
        ReferralBadgeState::Instance().OnChanged.Subscribe(owner, [this] { ShowReferral(); });

        // Catches up with what changed while nothing was listening.
        ShowGallery();
        ShowMiniGame();
        // With the leaderboard switched off, its badge is left as it stands.
        if (Menus::IsLeaderboardEnabled()) ShowLeaderboard();
        ShowReferral();
    }

    // Destroying the owner ends the subscriptions made through it in one step.
    void OnDisable() override { _listening.reset(); }

private:
    void ShowGallery() { Light(_notiGallery, CanUpgradeAnything()); }
    void ShowMiniGame() { Light(_notiMinigame, CanPlayMiniGame()); }
    void ShowLeaderboard() { Light(goNotiLeaderboard, HasLeaderboardReward()); }
    void ShowReferral() { Light(_notiReferral, ReferralBadgeState::Instance().Flags.MedallionDot()); }

    Ref<Node> _notiMission;
    Ref<Node> _notiAlchemist;
    Ref<Node> _notiFreeSpin;
    Ref<Node> _notiGallery;
    Ref<Node> _notiMinigame;
    Ref<Node> goNotiLeaderboard;
    Ref<Node> _notiReferral;
    std::optional<base::Tracked> _listening;  // owns the subscriptions, while it is enabled
};

REGISTER_COMPONENT(MenuBadges);

}  // namespace game
