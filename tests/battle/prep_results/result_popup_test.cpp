// The end of a battle, from the moment that it is decided to the next scene.
#include <fmt/format.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "battle/hud/toast_gameplay_view.h"
#include "battle/prep_results/results/popup_share.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "engine/assets/atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/toggle.h"
#include "menus/popups/popup_unlock_minigame.h"
#include "offline/save/save_loading.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/share_port.h"
#include "play/target.h"
#include "store/device/app_meta_store.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"
#include "support/battle_test.h"
#include "support/full_disk.h"
#include "support/pictures.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

class ResultTest : public support::BattleTest {
protected:
    static BrekUserData& User() { return *BrekDataManager::Instance()->GetUserData(); }
    static std::string MissionsPaid(int level) { return SnapshotStore::GetAllLevelCompleted()[level]; }
    static void BreakTable(const std::string& table) {
        for (const char* write : {"INSERT", "UPDATE"}) {
            SnapshotStore::RequireOpen().Execute(fmt::format(
                "CREATE TEMP TRIGGER broken_{0} BEFORE {0} ON {1} BEGIN SELECT RAISE(ABORT, 'disk full'); END", write,
                table));
        }
    }

    void Fight(int levelToPlay, const std::string& save = "") {
        level = levelToPlay;
        if (!IsRunning()) {
            Play("given away=0 level=" + std::to_string(level) + " " + save);
            Until("MainMenu");
            Gone("PopupLoading");
        }
        StartBattle();
    }
    static void Win() { BrekEndGameManager::Instance()->ShowWinStatus(); }
    static void Lose() { BrekEndGameManager::Instance()->ShowDefeatStatus(); }
    void Pass(std::string_view screen) {
        Until(std::string(screen) + "/TapToContinue");
        Wait(0.5f);
        Tap(std::string(screen) + "/TapToContinue/Prompt");
        Wait(1);  // the buttons take fingers a moment after they come up
    }
    // Taps where a control comes up, as it does, and again a moment later.
    void TapAsItComesUp(const std::string& target) {
        Until(target, 10);
        const engine::Vec2 spot = play::FindSpots(target).at(0).position;
        TapAt(spot);
        Wait(0.6f);
        TapAt(spot);
        Wait(0.1f);
    }
};

TEST_F(ResultTest, AFirstWinRevealsPaysAndAReplayPaysOnlyWhatIsLeft) {
    Fight(1, "flower=0 nectar=0 genes=0");
    for (int lost = 0; lost < 6; ++lost) Battle().UpdateTotalTowerDestroyed();
    Win();
    Until("Reveal/Continue");
    Expect("Reveal/Name", "Pollenizer");
    Expect("Reveal/Description", "Ability: Makes 1 pollen every 18 s.");
    Tap("Reveal/Continue");
    Wait(1.5f);
    Until("Next");  // without a tap
    EXPECT_EQ(MissionsPaid(1), "2,3");
    EXPECT_EQ(std::tuple(User().Flower(), User().Nectar(), User().Genes()), std::tuple(10, 22, 21));
    EXPECT_EQ(User().CurrentLevel(), 2);

    Fight(1);
    for (int lost = 0; lost < 5; ++lost) Battle().UpdateTotalTowerDestroyed();
    Win();
    Pass("Victory");
    EXPECT_EQ(MissionsPaid(1), "2,3,4");
    EXPECT_EQ(std::tuple(User().Flower(), User().Nectar(), User().Genes()), std::tuple(10, 88, 26));
    EXPECT_EQ(User().CurrentLevel(), 2);
}

// A refusal shown as the battle is won does not stay on under the prompt of the reveal that opens the results.
TEST_F(ResultTest, ARefusalToastDoesNotOutliveTheBattle) {
    Fight(1);
    ToastGameplayView::Instance()->ShowTowerDeployToastMessage(TowerKind::None);
    ASSERT_TRUE(Shows("Toast"));
    Win();
    Until("Reveal/TapToContinue");
    Wait(3);
    EXPECT_FALSE(Shows("Toast"));
}

// Keeps what the sheet is given and the screen as it shows then, and answers at once that nothing was shared.
struct WatchingShare : platform::SharePort {
    void Share(const platform::ShareRequest& request, std::function<void(platform::ShareAnswer)> answer) override {
        file = request.file;
        screen = engine::CaptureScreen();
        engine::DelayedCall(base::Owner::WholeRun(), 0, [answer] { answer({}); });
    }

    std::filesystem::path file;
    engine::Bitmap screen;
};

TEST_F(ResultTest, AnAdDoublesTheRewardsOnce) {
    Fight(8, "nectar=0");
    Win();
    Pass("Victory");
    const int paid = User().Nectar();
    Tap("Double");
    Until("Doubled/Ok");
    EXPECT_EQ(User().Nectar(), 2 * paid);
    Until("\"X" + std::to_string(2 * paid) + "\"");
    Tap("Doubled/Ok");
    EXPECT_FALSE(engine::Popup::Topmost()->GetNode()->Find("Double")->Get<engine::Button>()->IsInteractable());

    auto& share = platform::Provide<platform::SharePort, WatchingShare>();
    Tap("Share");
    Until("PopupShare");
    Expect("PopupShare", "x" + std::to_string(2 * paid));
    Until([&] { return !share.file.empty(); });
}

// The ad was watched, and the store refuses to keep the doubled rewards: nothing is paid, the player is told, and the
// offer stays spent.
TEST_F(ResultTest, ADoubledRewardThatIsRefusedIsToldAndTheOfferStaysSpent) {
    Fight(8, "nectar=0");
    Win();
    Pass("Victory");
    const int nectar = User().Nectar();
    BreakTable("user_property_local");
    Allow("OfflineEconomy/DoubleBattleReward");
    Tap("Double");
    Until("PopupMessage/Message", 15);
    Expect("PopupMessage/Message", Tr("RESULT_DOUBLE_REFUSED"));
    EXPECT_FALSE(Shows("Doubled/Ok"));
    EXPECT_EQ(User().Nectar(), nectar);
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    EXPECT_FALSE(engine::Popup::Topmost()->GetNode()->Find("Double")->Get<engine::Button>()->IsInteractable());
}

// The ad was watched, and the disk is full by then, or over the player's quota: the player is told of the disk,
// nothing is paid, and the refusal is logged as the device's state, not as an error.
class DoubledOnAFullDiskTest : public ResultTest, public testing::WithParamInterface<bool> {};

TEST_P(DoubledOnAFullDiskTest, IsLoggedAsNoFault) {
    support::FullDisk disk;
    Fight(8, "nectar=0");
    Win();
    Pass("Victory");
    const int nectar = User().Nectar();
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        const bool ofTheDisk = line.find("disk") != line.npos || line.find(".db") != line.npos;
        if (ofTheDisk && level == base::LogLevel::Error) errors.emplace_back(line);
    });
    if (GetParam()) disk.RefuseOverTheQuota();
    disk.Fill();
    Tap("Double");
    Until("PopupMessage/Message", 15);
    base::OnLogLine().Unsubscribe(this);
    Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
    EXPECT_EQ(User().Nectar(), nectar);
    EXPECT_EQ(errors, std::vector<std::string>{});
    disk.Free();
}

INSTANTIATE_TEST_SUITE_P(, DoubledOnAFullDiskTest, testing::Bool(), [](const testing::TestParamInfo<bool>& quota) {
    return std::string(quota.param ? "OverTheQuota" : "NoSpaceLeft");
});

TEST_F(ResultTest, TheMedicineIsRevealedOnceEvenWhenItsUsesAreSpent) {
    Fight(5);
    Win();
    Until("Reveal/Continue");
    Expect("Reveal/Name", "Medicine");
    EXPECT_EQ(BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode("POWERUP_MEDICINE")->quantity, 10);

    SnapshotStore::MutatePowerup(WriteKind::PlayersAction, "POWERUP_MEDICINE", [](auto& row) { row.Quantity = 0; });
    SaveLoading::HydrateFromStore();
    Fight(5);
    Win();
    Until("Victory", 1);
}

TEST_F(ResultTest, ANewSlotIsShownBeforeTheRewards) {
    Fight(38);
    Win();
    Pass("Victory");
    Until("SlotContinue");
    Gone("Next", 0);
    Tap("SlotContinue/Prompt");
    Until("Next");
}

TEST_F(ResultTest, ADefeatEndsBoostsAndQueuesItsHistory) {
    Fight(8);
    SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_MANTIS",
                               [](auto& row) { row.BoostingStats = "ATTACK"; });
    SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_BEE_NURSE", [](auto& row) { row.Status = "RENTED"; });
    Lose();
    Until("\"Tap to continue (1s)\"");
    Until("WorldMap");
    Wait(1);
    Tap("WorldMap");
    Until("SelectLevel");
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_EQ(User().CurrentLevel(), 8);
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MANTIS")->BoostingStats, "NONE");
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_BEE_NURSE")->Status, "UNBLOCKED");
    // Beside what the wins before it queued for the missions.
    auto events = OfflineEventQueue::ReadBatch();
    std::erase_if(events, [](const auto& event) { return event.EventType != "ENDGAME_HISTORY"; });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].EventPayload.find("\"LOSE\""), std::string::npos);
}

TEST_F(ResultTest, TheDefeatsUpgradeShortcutsOpenTheGalleryOnTheirTab) {
    for (const auto& [shortcut, page, other] : {std::tuple("UpgradeTower", "Gallery/Towers", "Gallery/PowerUps"),
                                                std::tuple("UpgradePowerUp", "Gallery/PowerUps", "Gallery/Towers")}) {
        Fight(8);
        Lose();
        Pass("Defeat");
        Tap(std::string("Defeat/") + shortcut);
        Until(page);
        Gone(other, 0);
        Gone("PopupLoading");
        EXPECT_EQ(engine::TimeScale(), 1);
    }
}

// The win's commit fails once the battle's end was saved: the win keeps nothing, and the tower hired for the battle
// and its slot are let go in the player's state as in the store.
TEST_F(ResultTest, AFailedCommitKeepsNothingAndStillShowsAWayOut) {
    Fight(5, "nectar=0");
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    auto hired = std::make_shared<TowerData>();
    hired->towerCode = kHired;
    hired->status = TowerStatus::kRented;
    BrekDataManager::Instance()->GetTowerData()->UpdateRentTowerData({hired});  // for an ad, for this battle
    User().UpdateRentSlot(1);
    SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.TowerRentSlots = 1; });
    BreakTable("user_powerup_local");
    Win();
    Pass("Victory");
    EXPECT_EQ(User().Nectar(), 0);
    EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 5);
    EXPECT_EQ(std::tuple(BrekDataManager::Instance()->GetTowerData()->GetRentTowerDataByCode(kHired)->status,
                         User().RentSlots(), SnapshotStore::ReadSingleton<UserPropertyLocal>()->TowerRentSlots),
              std::tuple(TowerStatus::kUnblocked, 0, 0));
    Tap("Home");
    Until("MainMenu");
}

// A full disk is no fault of the game's: nothing is reported as a failure. The win that it refused shows none of its
// missions as done and offers no doubling, and nothing of it is paid once the disk has room again.
TEST_F(ResultTest, AWinOnAFullDiskIsToldKeepsNothingAndCanBeWonAgain) {
    support::FullDisk disk;
    Fight(5, "nectar=0");
    disk.Fill();
    Win();
    Until("PopupMessage");
    Expect("PopupMessage", "Not saved");
    Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
    Tap("\"OK\"");
    Pass("Victory");
    EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 5);
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, 0);
    const Node& victory = *engine::Popup::Topmost()->GetNode();
    for (const char* row : {"Mission1", "Mission2", "Mission3", "Mission4"}) {
        const Node* done = victory.Find(std::string(row) + "/Done");
        EXPECT_TRUE(done && !done->Get<engine::Toggle>()->IsOn()) << row << " shown as won";
    }
    disk.Free();
    if (Shows("Double")) {
        ADD_FAILURE() << "a doubling is offered for a win that was not saved";
        Tap("Double");
        Wait(8);  // past the ad
    }
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, 0);
    Tap("Home");
    Until("MainMenu");

    disk.Free();
    Fight(5);
    Win();
    Until("Reveal/Continue");
    EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 6);
    EXPECT_GT(User().Nectar(), 0);
}

TEST_F(ResultTest, ADefeatWithoutAStoreStillShowsAWayOut) {
    Fight(8);
    Allow("disk full");
    BreakTable("user_property_local");
    Lose();
    Pass("Defeat");
    Tap("Defeat/Home");
    Until("MainMenu");
}

// The invitation that holds Replay back after a run of defeats stands clear of the result's own buttons, in a window of
// any shape.
TEST_F(ResultTest, TheStreakInvitationStandsClearOfTheResultsButtons) {
    support::TestBackend::Attach(*this, "referral_invitee");  // which gives the code to share
    Fight(8);
    AppMetaStore::SetStreakState({.LossStreak = 3, .PopupArmed = true, .ArmedKind = 2});
    Lose();
    Pass("Defeat");
    Tap("Defeat/Replay");
    Until("ReferralStreakInvitePopup/Share");
    for (const auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetPixelSize(width, height);
        Wait(0.5f);
        const auto rect = [](std::string_view path) {
            const auto spots = play::FindSpots(path);
            EXPECT_FALSE(spots.empty()) << path;
            return spots.empty() ? base::Rect{} : spots.front().node->WorldRect();
        };
        const base::Rect invitation = rect("ReferralStreakInvitePopup/Panel");
        for (const char* button : {"Defeat/Buttons/Home", "Defeat/Buttons/WorldMap", "Defeat/Buttons/Replay"}) {
            EXPECT_FALSE(invitation.Overlaps(rect(button))) << button;
        }
    }
}

TEST_F(ResultTest, SharingSavesThePictureAndComesBackEvenWhenItFails) {
    Fight(8);
    EXPECT_TRUE(Shows("Pause"));
    Win();
    Pass("Victory");
    EXPECT_FALSE(Shows("Pause")) << "the battle's pause stands over the results and their picture";
    Tap("Share");
    Wait(0.5f);
    Until("PopupMessage");
    // The notice names the picture, not the folders of the data folder around it.
    ASSERT_FALSE(std::filesystem::is_empty(platform::Device().dataFolder / "pictures"));
    const auto saved = std::filesystem::directory_iterator(platform::Device().dataFolder / "pictures")->path();
    Play(fmt::format("expect PopupMessage \"{}\"", Tr("RESULT_PICTURE_SAVED", saved.filename().string())));
    Tap("\"OK\"");
    Gone("PopupMessage");

    platform::Provide<platform::SharePort>(nullptr);
    Tap("Share");
    Until("Next");
}

// A tap meant for the prompt, as the panel moves on by itself, does not open what comes up under it: neither one on its
// way as the buttons come up nor one that a player who saw the change late sends after it.
TEST_F(ResultTest, ATapAsTheButtonsComeUpIsNotTheirs) {
    Fight(8);
    Win();
    Until("Victory/TapToContinue");
    TapAsItComesUp("Share");
    EXPECT_FALSE(Shows("PopupMessage")) << "the share opened";
    Wait(0.2f);
    Tap("Share");
    Until("PopupMessage");
}

// So do a defeat's shortcuts, which come up when its count-down ends, under a prompt that fills the screen.
TEST_F(ResultTest, ATapAsADefeatsShortcutsComeUpIsNotTheirs) {
    Fight(8);
    Lose();
    TapAsItComesUp("BoostTower");
    EXPECT_TRUE(Shows("Defeat/Replay")) << "the boost reloaded the battle";
    Wait(0.2f);
    Tap("BoostTower");
    Until("OwnedTowers", 30);
}

// However late a player taps the prompt's words, after the panel has moved on by itself and its buttons have long
// taken fingers, the tap lands on the prompt or on nothing: what comes up stands clear of where the words were, on a
// wide screen as on a square one. Checked at every frame of the panel's coming, at the words' middle and near their
// ends, and with the taps of a player who saw the change late.
class ResultPromptTest : public ResultTest, public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(ResultPromptTest, ATapOnThePromptAtAnyMomentLandsOnNothingElse) {
    const auto [size, isVictory] = GetParam();
    const std::string panel = isVictory ? "Victory" : "Defeat";
    Play(fmt::format("size {}", size));
    Fight(8);
    isVictory ? Win() : Lose();
    Until(panel + "/TapToContinue/Prompt");
    const Node* prompt = engine::FindNode(panel + "/TapToContinue");
    const auto words = engine::VisibleTexts();
    const auto shown =
        std::ranges::find(words, engine::FindNode(panel + "/TapToContinue/Prompt"), &engine::VisibleText::node);
    ASSERT_NE(shown, words.end());
    const base::Rect rect = shown->rect;
    const Vec2 inset{std::min(24.0f, rect.Size().x / 4), rect.Size().y / 4};
    const Vec2 spots[] = {rect.Center(),
                          rect.min + inset,
                          rect.max - inset,
                          {rect.min.x + inset.x, rect.max.y - inset.y},
                          {rect.max.x - inset.x, rect.min.y + inset.y}};

    for (const double end = engine::RealTime() + 7; engine::RealTime() < end;) {
        for (const Vec2 spot : spots) {
            const Node* receiver = engine::TapReceiver(spot);
            if (receiver && receiver != prompt && receiver->Get<engine::Selectable>()) {
                FAIL() << receiver->Path() << " is under the prompt at " << spot.x << "," << spot.y;
            }
        }
        Frames(1);
    }
    for (int tap = 0; tap < 4; ++tap) {
        TapAt(rect.Center());
        Wait(0.3f);
    }
    EXPECT_FALSE(Shows("PopupShare") || Shows("PopupMessage") || Shows("OwnedTowers")) << "a tap opened something";
    EXPECT_TRUE(Shows(panel + "/Replay"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultPromptTest,
                         testing::Combine(testing::Values("1920x1080", "1920x822", "1024x768"), testing::Bool()));

TEST_F(ResultTest, TheSharedPictureIsTheCardAsItShowsWrittenBeforeTheSheetOpens) {
    Fight(8);
    Win();
    Pass("Victory");
    const engine::Bitmap victory = engine::CaptureScreen();
    auto& share = platform::Provide<platform::SharePort, WatchingShare>();
    Tap("Share");
    Until([&] { return !share.file.empty(); });
    const engine::Bitmap picture = support::ReadPicture(share.file);
    ASSERT_FALSE(picture.IsEmpty()) << "a whole picture by the time the sheet opens";
    EXPECT_EQ(picture.width, engine::Screen::PixelSize().x);
    EXPECT_LT(support::MostChangedSquare(picture, share.screen), 24) << "the card as it shows, filled and laid out";
    EXPECT_GT(support::MostChangedSquare(picture, victory), 100) << "not the screen before it";
    Until("Next");
}

// The card may go with its scene, or the game, while its picture is being drawn, read back or written aside.
TEST_F(ResultTest, TheShareCardGoneMidWayLeavesNothingRunning) {
    Fight(8);
    Win();
    Pass("Victory");
    engine::Atlas::Instance().animating = true;  // the picture is waited for and written as on a display
    const auto show = [] {
        BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShare, PopupShareProperties{});
    };
    // Frames a few milliseconds apart, as on a display, where the graphics card and the writing have time to go on.
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    };
    // The card waits for its picture, which other threads write: on a busy machine that takes longer than the
    // virtual seconds that the usual wait allows, so the frames go on until a minute has passed on the clock.
    const auto gone = [&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (Shows("PopupShare")) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the share card never went";
            frames(1);
        }
    };
    show();
    gone();  // once, so that the card's drawings are ready and each later time goes the whole way
    for (int shown = 6; shown < 40; shown += 2) {
        show();
        frames(shown);
        BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupShare);
        gone();
    }
    show();
    frames(12);
    engine::LoadScene(BrekConstant::SCENE_MAIN_MENU);
    Until("MainMenu");
    show();
    frames(12);
    Restart();
    Until("MainMenu");
}

TEST_F(ResultTest, TheFeatureUnlockSaysOnceThatItHasClosed) {
    Play("given away=0 level=19");
    Until("MainMenu");
    int closed = 0;
    BrekPopupManager& popups = *BrekPopupManager::Instance();
    popups.OnPopupUnlockMiniGameClose.Subscribe(&popups, [&] { ++closed; });
    const auto show = [&](UnlockMinigameParam param) {
        popups.ShowPopup(BrekConstant::Popup::PopupUnlockMinigame, param);
        Wait(1.5f);
    };

    show({.unlockType = UnlockType::MINI_HOOPGRUB, .timeBlockClicked = 3});
    Tap("Go");
    EXPECT_EQ(closed, 0);
    Wait(10);
    Tap("Go");
    EXPECT_EQ(closed, 1);

    Gone("PopupUnlockMinigame");
    show({.unlockType = UnlockType::ALCHEMIST, .isMoveToTarget = true});
    Gone("PopupUnlockMinigame");
    EXPECT_EQ(closed, 2);

    show({});
    for (int twice = 0; twice < 2; ++twice) engine::SendMessage("MainMenuSkipTutorial");
    Gone("PopupUnlockMinigame");
    EXPECT_EQ(closed, 3);
}

TEST_F(ResultTest, ThePreviewListsTheLevelsPests) {
    level = 4;
    OpenBattleScene("");
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupViewEnemies);
    Until("PestPreviewCard");
    EXPECT_EQ(TextOf("PopupViewEnemies/Pests/Content"), "Aphid\nBig-headed Ant\nFire Ant\nWhiteflies")
        << "the most frequent first";
}

}  // namespace
}  // namespace game
