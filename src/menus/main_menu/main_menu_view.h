// The garden between battles, from which every other screen is reached. What takes the screen by itself is
// MenuRewardChain's business; the badges and the tree have components of their own.
#pragma once

#include "base/fields.h"
#include "core/economy/day_check_in.h"
#include "engine/scene/component.h"
#include "menus/slot_config_loader.h"
#include "referral/referral_ftue.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Rig;
}  // namespace engine

namespace game {

class GardenTree;
class MenuRewardChain;

// Keeps the references to the menu's parts and lends its buttons to tutorials as plain pointers.
// Rewards, tutorials, promotions and the map are handed to _chain, so a change in their order
// belongs there.
class MainMenuView : public engine::Component {
public:
    // Serves as both the first delay and the interval of the timer that OnEnable starts.
    static constexpr float DAILY_TICK_INTERVAL_SECONDS = 120;  // game time
    // Also the longest time, in game seconds, that a new date can go unnoticed while the watch
    // runs.
    static constexpr float ONLINE_RECOVERY_TICK_SECONDS = 5;
    // On this message the menu stops overriding the shop canvas's sorting, as Start does too.
    static constexpr char kSkipTutorialMessage[] = "MainMenuSkipTutorial";

    FIELDS(_chain, _tree, _btnShop, _btnGift, _btnAlchemist, _btnMiniGame, _btnGallery, _btnMission, _btnStoryMode,
           _leaderboardButton, _referralButton, _referralSpotlightAnchor, _lockAlchemist, _decorLeaderboard,
           _listDecorMenu, canvasShop, goSnow, TreeAnimation, ImageSeed, ImageSeedFlash);

    static MainMenuView* Find();  // shown or not; null in another scene

    // ---- For the screens that cover it ----
    void OnAllDecorMenu();
    // Calls are not counted: a single OnAllDecorMenu undoes several of these.
    void OffAllDecorMenu();
    // True as soon as one decor node is switched on; an empty list gives false.
    bool CheckDecorActiveCurrent() const;

    // ---- What comes next ----
    void OnClickStoryMode();
    bool TryStartGameplayLevelDirectly(int level);  // false when there is no such level
    void MainMenuCheckReward();
    // Unlike MainMenuCheckReward, this stops after the rewards and does not go on to tutorials,
    // promotions or the map.
    void ResolvePendingCheckinReward(PendingCheckinTrigger trigger);
    // While this is true, the chain makes promotions wait.
    bool IsEntryVeilPending() const { return _entryVeilPending; }

    // ---- What the tutorials point at and play with ----
    engine::Button* ButtonMiniGame() const { return _btnMiniGame.Get(); }
    engine::Button* ButtonAlchemist() const { return _btnAlchemist.Get(); }
    engine::Button* ButtonGift() const { return _btnGift.Get(); }
    engine::Button* ButtonGallery() const { return _btnGallery.Get(); }
    engine::Button* ButtonMission() const { return _btnMission.Get(); }
    engine::Button* ButtonShop() const { return _btnShop.Get(); }
    engine::Button* ButtonStoryMode() const { return _btnStoryMode.Get(); }
    engine::Button* ButtonReferral() const { return _referralButton.Get(); }
    Node* ReferralSpotlightAnchor() const { return _referralSpotlightAnchor.Get(); }
    engine::Canvas* CanvasShop() const { return canvasShop.Get(); }
    Ref<engine::Rig> TreeAnimation;
    Ref<engine::Image> ImageSeed;
    Ref<engine::Image> ImageSeedFlash;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void WireButtons();
    void OnClickAlchemist();
    void EnterUnderVeil();
    void CheckForNews();
    void OnResume();
    engine::Routine WatchNetworkAndDate();

    Ref<MenuRewardChain> _chain;
    Ref<GardenTree> _tree;
    Ref<engine::Button> _btnShop;
    Ref<engine::Button> _btnGift;
    Ref<engine::Button> _btnAlchemist;
    Ref<engine::Button> _btnMiniGame;
    Ref<engine::Button> _btnGallery;
    Ref<engine::Button> _btnMission;
    Ref<engine::Button> _btnStoryMode;
    Ref<engine::Button> _leaderboardButton;
    Ref<engine::Button> _referralButton;
    Ref<Node> _referralSpotlightAnchor;
    // The hint shown for three seconds when the alchemist is tapped too early.
    Ref<Node> _lockAlchemist;
    Ref<Node> _decorLeaderboard;
    std::vector<Ref<Node>> _listDecorMenu;
    Ref<engine::Canvas> canvasShop;
    Ref<Node> goSnow;

    // Loaded in Start, and again before a level is started directly from the menu.
    SlotConfigLoader _slots{"MainMenuView/PreloadSlotTowerInfo/"};
    // Limits how often Update offers the referral spotlight. It is fed real time, not game time.
    ReferralFtuePumpThrottle _referralFtuePump;
    // The timer that hides _lockAlchemist, kept so that a new tap can stop it.
    engine::Job _hideLockHint;
    // Set near the end of Start and not cleared when the menu is disabled.
    bool _mainMenuStartFinished = false;
    // Set on entry from the data manager's request; cleared when the veil's delay ends or the menu
    // is disabled.
    bool _entryVeilPending = false;
};

}  // namespace game
