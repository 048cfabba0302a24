/*
 * Plays the menu as a user would, with taps and typing by node name, and checks what is shown,
 * saved and sent. Tests start from a scripted state or a sign-in, wait for the main menu, then
 * open screens from there. A scripted back end supplies the answers, and restarts show what was
 * truly saved. The linking tests also look into the device's account table and the open save,
 * since both must name the same file.
 */
#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <vector>

#include "base/build_info.h"
#include "base/files.h"
#include "base/written.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/text/localization_manager.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text_field.h"
#include "menus/menu_common.h"
#include "menus/world_map/select_level_view.h"
#include "offline/save/save_loading.h"
#include "platform/browser_port.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/session_test.h"
#include "ui/graphics/graphics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using support::TestBackend;

class MenuTest : public support::SessionTest {
protected:
    // The extra second and the wait for the loading popup keep a following tap from landing while
    // the menu is still covered.
    void Arrive() {
        Until("MainMenu");
        Wait(1);
        Gone("PopupLoading");
    }
    void ArriveAt(int level) {
        Play(fmt::format("given level={} away=0", level));
        Arrive();
    }
    // Waits for the screen to appear, so the next step can use it at once.
    void Open(std::string_view button, std::string_view screen) {
        Tap(button);
        Until(screen);
    }
    // Starts from the menu and needs the scripted Google and back end of ArriveAsGuestWithSavings.
    void LinkGoogle() {
        Open("BtnSettings", "Settings");
        Open("LinkGoogle", "PopupMessage");
        Expect("PopupMessage", "Your account is now linked to Google.");
    }
    void ArriveAsGuestWithSavings() {
        ScriptGoogle();
        TestBackend::Attach(*this, "guest").AnswerJson("/brek/link-account", R"({"success": true})");
        // An unusual sum of nectar, so that finding 4321 later shows that this very save was read.
        Play("given level=7 nectar=4321 away=0");
        Arrive();
    }
};

TEST_F(MenuTest, ANewPlayerSeesTheStartingBalancesAndIsOwedOneDaysReward) {
    SignInAsGuest();
    Until("DailyRewards");
    for (auto [chip, text] :
         {std::pair{"Flower", "50"}, {"Nectar", "1000"}, {"Genes", "50"}, {"Amber", "0"}, {"Energy", "20/10"}}) {
        Expect(fmt::format("MainMenu/{}/Amount", chip), text);
    }
    Restart();
    Arrive();
    EXPECT_FALSE(Shows("DailyRewards"));
    // The reward was never tapped, yet it is there after the restart: 1000 and 200 make 1200.
    Expect("MainMenu/Nectar/Amount", "1200");
}

TEST_F(MenuTest, TheAlchemistOpensAtLevel19) {
    ArriveAt(19);
    Open("BtnAlchemist", "Alchemy");
}

// The helpers rest while the shop covers the menu, and wake when it goes, unless another screen still covers it.
TEST_F(MenuTest, TheShopWakesTheMenusHelpersOnlyWhenItPutThemToRest) {
    ArriveAt(19);
    Node* helpers = engine::FindNode("MainMenu")->Find("Helpers");  // found while it rests too
    // Asserted, because the lines below go through the pointer.
    ASSERT_TRUE(helpers && helpers->IsActiveSelf());
    // Shared by both halves of the test: the first ends with the menu uncovered, the second with
    // Alchemy still open under the shop.
    const auto shopAndBack = [this, helpers] {
        BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShop);
        Until("PopupShop/PageFlower");
        EXPECT_FALSE(helpers->IsActiveSelf());
        Tap("PopupShop/Close");
        Gone("PopupShop");
        Wait(1);
    };
    shopAndBack();
    EXPECT_TRUE(helpers->IsActiveSelf());
    Open("BtnAlchemist", "Alchemy");
    shopAndBack();
    EXPECT_FALSE(helpers->IsActiveSelf()) << "the alchemist still covers the menu";
}

TEST_F(MenuTest, TheMapOpensOnTheCurrentLevelInEveryShapeOfWindow) {
    ArriveAt(1);
    Open("BtnPlay", "SelectLevel");
    for (auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}}) {
        engine::Screen::SetPixelSize(width, height);
        // Gives the layout time to follow the new size before positions are read.
        Frames(2);
        for (int level = 1; level <= 100; ++level) {
            // Sets the level directly and has the open map refresh itself, so a hundred levels can
            // be tried without playing them.
            Menus::Player()->UpdateCurrentProgress(1, level);
            engine::FindComponent<SelectLevelView>()->OnUpdateLevelMapInfo();
            // Levels that divide by 25 have boss stones: 24 is LevelNormal_24 and 25 is
            // LevelBoss_25.
            const Node* stone = engine::FindNode(fmt::format("Level{}_{}", level % 25 ? "Normal" : "Boss", level));
            // As a share of the canvas, so the same limits serve all three shapes. The top keeps a
            // wider margin, 0.9 against 0.95.
            const Vec2 place = stone->Position() / engine::Screen::CanvasSize();
            EXPECT_TRUE(place.x > 0.05f && place.x < 0.95f && place.y > 0.05f && place.y < 0.9f)
                << level << " at " << width;
        }
    }
}

// A level table from the data folder may list more stages than the map has.
TEST_F(MenuTest, AStageThatTheMapHasNoRoomForIsLeftOut) {
    const std::string shipped =
        *base::ReadFile(std::filesystem::path(base::SourceDir()) / "content/Configs/ConfigLevelPos.tsv");
    // Written before the game arrives, so that the changed table is in place when it loads. The
    // shipped rows stay and one more stage is added.
    base::ReplaceFile(options.dataFolder / "Configs/ConfigLevelPos",
                      shipped + "STAGE_5\t[{\"Level\":101,\"X\":0,\"Y\":0,\"LevelType\":0}]\n");
    ArriveAt(30);
    Open("BtnPlay", "SelectLevel");
    // The last stone of the shipped table shows that the extra stage did not cost the rest of the
    // map.
    EXPECT_TRUE(engine::FindNode("LevelBoss_100"));
    EXPECT_FALSE(engine::FindNode("LevelNormal_101"));
}

TEST_F(MenuTest, TheTreeGrowsFromTheStageBefore) {
    ArriveAt(51);
    // The tree is set up before it is told to grow, and first shows the stage before: level 51
    // rests at stage 2, so it starts from stage 1.
    MenuSignals::SetUpTree.Send();
    MenuSignals::GrowTree.Send();
    EXPECT_TRUE(engine::FindNode("Tree/Stage1") && !engine::FindNode("Tree/Stage2"));
    Wait(3.2f);
    EXPECT_TRUE(engine::FindNode("Tree/Stage2") && !engine::FindNode("Tree/Stage1"));
}

TEST_F(MenuTest, VolumeAndGraphicsOutlastARestart) {
    ArriveAt(3);
    Open("BtnSettings", "Settings");
    // A tap lands on the middle of the slider, hence a volume near 0.5 below. The other two taps
    // switch sound and high graphics off.
    Tap("Music/Slider");
    Tap("Sound/Disc");
    Tap("Graphics/Switch");
    Restart();
    Arrive();
    EXPECT_NEAR(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VOLUME_MUSIC), 0.5f, 0.05f);
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND), 0);
    EXPECT_FALSE(BrekGraphicsManager::IsCurrentOrSavedHigh());
}

TEST_F(MenuTest, NickNameAndAvatarOutlastARestart) {
    ArriveAt(3);
    Open("Profile", "PopupPlayerInfo");
    const std::string nickName = Menus::Player()->NickName() + "_2";
    // End puts the caret after the old name, so the new letters are added and do not land inside
    // it.
    Play("tap PopupPlayerInfo/Name\nkey End\ntype _2\nkey Enter\ntap img_Moth");
    Expect("Profile", nickName);
    Restart();
    Arrive();
    EXPECT_EQ(Menus::Player()->GetUserInfo().avatarName, "img_Moth");
    Expect("Profile", nickName);
}

TEST_F(MenuTest, TheNickNameFieldTakesOneEditAShowing) {
    ArriveAt(3);
    Open("Profile", "PopupPlayerInfo");
    Play("tap PopupPlayerInfo/Name\nkey End\ntype _2\nkey Enter");
    // The first edit was closed with Enter; a second tap in the same showing must not give the
    // field the focus again.
    Tap("PopupPlayerInfo/Name");
    EXPECT_FALSE(engine::TextField::IsAnyFocused());
}

TEST_F(MenuTest, AGiftCodePaysAndAFailedOneLiftsTheVeil) {
    TestBackend& backend = SignInAsGuest("online");
    // Answers are used in order: the first request is dropped, the second is paid.
    backend.Answer(
        "/brek/user/gift-code",
        {{.drop = true}, {.body = R"({"resourceReward": {"nectar": 50}, "userProperty": {"nectar": 4050}})"}});
    Open("BtnSettings", "Settings");
    Open("GiftCode", "PopupGiftCode");
    Tap("Code");
    Type("SPRING&BLOOM");
    Tap("Redeem");
    // The code as first typed is not sent at all, so neither scripted answer is used up. With a 1
    // added it goes out.
    EXPECT_TRUE(backend.Received("/brek/user/gift-code").empty());
    Tap("Code");
    Press(engine::Key::End);
    Type("1");
    Tap("Redeem");
    // The dropped request must still take the loading popup away, or the second Redeem could not
    // be tapped.
    Gone("PopupLoading");
    Open("Redeem", "Rewards");
    Expect("Rewards", "X50");
    // The reward of 50 and the new balance of 4050 come in one answer, and must not be added
    // together.
    EXPECT_EQ(Menus::Player()->Nectar(), 4050);
    // The ampersand has to be escaped in the query; left bare, it would end the value at SPRING.
    EXPECT_EQ(backend.Received("/brek/user/gift-code").back().query["code"], "SPRING&BLOOM1");
}

TEST_F(MenuTest, AnOnlineRatingIsSentOnceAndPaysOnlyAfterASuccess) {
    TestBackend& backend = SignInAsGuest("online");
    // The failure comes first. The success is held back a second, which leaves time for a second
    // tap while it is under way.
    backend.Answer("/brek/rate-reward",
                   {{.status = 500, .body = "{}"}, {.body = R"({"reward": {"nectar": 500}})", .delay = 1}});
    Open("BtnRateUs", "PopupRateUs");
    Tap("Star2");
    Open("Submit", "PopupMessage");
    Tap("\"OK\"");
    Gone("PopupMessage");
    EXPECT_FALSE(Shows("Thanks"));
    Tap("Submit");
    // Taps again while the first request still waits. The count of 2 at the end is the failure and
    // one success, so this tap sent nothing.
    Open("Submit", "Thanks");
    // The reward is paid on Continue and not when the answer lands: 4000 here, 4500 after it.
    EXPECT_EQ(Menus::Player()->Nectar(), 4000);
    Tap("Thanks/Continue");
    EXPECT_EQ(Menus::Player()->Nectar(), 4500);
    EXPECT_EQ(backend.Received("/brek/rate-reward").size(), 2);
}

// Online the back end keeps the count of free plays, and the menu's user data tells it: the Games badge shows the plays
// the back end gives as its answer lands, here the day's three where the sign-in gave none.
TEST_F(MenuTest, OnlineTheGamesBadgeShowsThePlaysTheMenusAnswerGives) {
    TestBackend& backend = TestBackend::Attach(*this, "online");
    constexpr char kThreePlays[] =
        R"({"miniGames": [{"source": "MINI_STINGFALL", "blocked": false, "availablePlayTimes": 3}]})";
    // The delay leaves time to see the menu before the answer lands.
    backend.Answer("/brek/home/user-data", {{.body = kThreePlays, .delay = 1}});
    TapLogin("Guest");
    // Not Arrive, whose extra second would let the answer in before the badge is checked.
    UntilMainMenu();
    EXPECT_FALSE(Shows("BtnMiniGame/Badge")) << "the sign-in's plays, before the answer";
    Until("BtnMiniGame/Badge", 3);
}

TEST_F(MenuTest, LinkingMovesTheSaveToTheProvidersAccount) {
    ArriveAsGuestWithSavings();
    LinkGoogle();
    EXPECT_TRUE(SnapshotStore::OpenDbName().starts_with("google_"));
    // The device's record for the Google user must name the file that is open now, or the next
    // sign-in would open another save.
    EXPECT_EQ(AppMetaStore::Resolve(googleUser, "GOOGLE").value().DbName, SnapshotStore::OpenDbName());
    EXPECT_FALSE(Shows("Linking"));
    // Reads the save back from its file, so the nectar below comes from the store and not from
    // memory.
    SaveLoading::HydrateFromStore();
    EXPECT_EQ(Menus::Player()->Nectar(), 4321);
}

TEST_F(MenuTest, LinkingKeepsTheSaveWhenItsFileCannotBeMoved) {
    ArriveAsGuestWithSavings();
    const std::string dbName = SnapshotStore::OpenDbName();
    // The new name is known only once the account has been pointed at it: a folder then takes its place.
    SQLite::Database& device = AppMetaStore::Open().Database();
    // Makes an SQL function of one argument that the trigger can call. SQLite takes a plain C
    // function here, so the lambda captures nothing.
    device.createFunction("obstruct", 1, false, nullptr, [](sqlite3_context*, int, sqlite3_value** name) {
        std::error_code ignored;
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(name[0]));
        // A directory at the target path keeps the save from being moved there. The error code
        // overload is used so that no exception passes through SQLite's C code.
        std::filesystem::create_directory(SchemaBootstrap::UserDbPath(text), ignored);
    });
    // A temporary trigger belongs to this one connection and goes with it, so it acts on updates
    // made through the same connection and leaves nothing in the file.
    device.exec(
        "CREATE TEMP TRIGGER obstruction AFTER UPDATE OF db_name ON user_account BEGIN SELECT obstruct(NEW.db_name); "
        "END");
    LinkGoogle();
    // Both the open save and the account's record must be back at the old name; one without the
    // other would part the player from the save.
    EXPECT_EQ(SnapshotStore::OpenDbName(), dbName);
    EXPECT_EQ(AppMetaStore::Resolve(googleUser, "GOOGLE").value().DbName, dbName);
    SaveLoading::HydrateFromStore();
    EXPECT_EQ(Menus::Player()->Nectar(), 4321);
}

TEST_F(MenuTest, LinkingAnIdentityThatTheDeviceKnowsLeavesTheSaveOpen) {
    ArriveAsGuestWithSavings();
    const std::string dbName = SnapshotStore::OpenDbName();
    // Makes the Google identity known on the device before the link, so the guest's save has no
    // free place to move to.
    AppMetaStore::ResolveOrCreate(base::WriteKind::Aside, googleUser, "GOOGLE");
    LinkGoogle();
    EXPECT_EQ(SnapshotStore::OpenDbName(), dbName);
}

// The save takes no more bytes as Google's account is linked: the nickname that it brings is the game's own note,
// told as the disk's, and the link that the back end made is kept and told.
class LinkingOnAFullDiskTest : public MenuTest {
protected:
    support::FullDisk disk;  // before the game opens its files
};

TEST_F(LinkingOnAFullDiskTest, IsToldLinkedAndTheNickNameAsAWriteAside) {
    ArriveAsGuestWithSavings();
    Open("BtnSettings", "Settings");
    std::vector<base::WriteKind> refused;
    // Keeps the kind of each refusal, to show below that no refused write was of a graver kind
    // than Aside.
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { refused.push_back(no.kind); });
    // Filled after the menu and settings are open, so the refusals come from the linking and not
    // from the start.
    disk.FillSaves();
    Tap("LinkGoogle");
    std::vector<std::string> told;  // each message, seen out before the next
    // The limit of four ends the loop if messages keep coming; the list would then fail the
    // comparison below.
    for (Until("PopupMessage"); Shows("PopupMessage") && told.size() < 4; Wait(1)) {
        Until("PopupMessage/Confirm");
        told.push_back(TextOf("PopupMessage/Message"));
        Tap("PopupMessage/Confirm");
    }
    // The list is local to this test, so the subscription ends before it does.
    base::OnWriteRefused().Unsubscribe(this);
    EXPECT_THAT(told, testing::ElementsAre("Your account is now linked to Google.", Tr("DISK_FULL_KEPT_TEXT")));
    // Checked apart, because Each also holds for an empty list.
    EXPECT_FALSE(refused.empty()) << "nothing was refused";
    EXPECT_THAT(refused, testing::Each(base::WriteKind::Aside));
    EXPECT_TRUE(SnapshotStore::OpenDbName().starts_with("google_"));
    EXPECT_EQ(AppMetaStore::Resolve(googleUser, "GOOGLE").value().DbName, SnapshotStore::OpenDbName());
    // Gives the space back before the session is taken down.
    disk.Free();
}

// The privacy policy is the game's own page, shipped with it in every language, and opened in the browser in the
// player's; a setting may name the operator's page instead.
struct RecordingBrowser : platform::BrowserPort {
    std::vector<std::string> opened;
    bool opens = true;  // something on the device takes the address
    // Notes the address and answers within the call, so no real browser starts.
    void Open(const std::string& address, std::function<void(bool)> answer) override {
        opened.push_back(address);
        answer(opens);
    }
};

TEST_F(MenuTest, ThePrivacyPolicyIsTheGamesOwnPageInThePlayersLanguage) {
    ArriveAt(7);
    auto& browser = platform::Provide<platform::BrowserPort, RecordingBrowser>();
    Open("BtnSettings", "Settings");
    for (const auto& [language, page] :
         {std::pair{Language::English, "privacy_en.html"}, std::pair{Language::Russian, "privacy_ru.html"},
          std::pair{Language::Thai, "privacy_th.html"}}) {
        // Changed while the settings stay open, so the page has to be chosen at the tap and not
        // when the screen was built.
        LocalizationManager::Instance()->ChangeLanguage(language);
        Tap("Settings/Policy");
        Wait(0.5f);
        // Stops here if nothing was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(browser.opened.empty());
        EXPECT_EQ(browser.opened.back(), platform::FileAddress(engine::ContentRoot() / "pages" / page));
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::ContentRoot() / "pages" / page)) << page;
        EXPECT_FALSE(Shows("PopupMessage"));
    }
    for (const char* code : {"en", "vi", "id", "fil", "th", "zh", "ru", "pt"}) {
        // A page that cannot be read becomes an empty text, so the search fails and names the
        // language.
        const std::string text =
            base::ReadFile(engine::ContentRoot() / "pages" / fmt::format("privacy_{}.html", code)).value_or("");
        EXPECT_NE(text.find(fmt::format("<html lang=\"{}\">", code)), std::string::npos) << code;
    }
    // Set with the screen already open, so the link is looked up at the tap.
    platform::Settings().links["PolicyUrl"] = "https://garden.example/privacy";
    Tap("Settings/Policy");
    Wait(0.5f);
    EXPECT_EQ(browser.opened.back(), "https://garden.example/privacy");
    EXPECT_FALSE(Shows("PopupMessage"));
}

// Where nothing on the device opens a page, the player is told so, and where the page is.
TEST_F(MenuTest, APageThatNothingOpensIsToldWithWhereItIs) {
    ArriveAt(7);
    auto& browser = platform::Provide<platform::BrowserPort, RecordingBrowser>();
    // The browser still notes the address but answers false, which is what brings up the message.
    browser.opens = false;
    Open("BtnSettings", "Settings");
    Tap("Settings/Policy");
    Until("PopupMessage/Message");
    Expect("PopupMessage/Message", "Nothing on this device can open the page. You can find it here:\n" +
                                       platform::FileAddress(engine::ContentRoot() / "pages" / "privacy_en.html")
                                           .substr(std::string_view("file://").size()));
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    EXPECT_TRUE(Shows("Settings"));
}

// The game's channels are offered once the settings name them, and lead there; one that they leave out is not.
TEST_F(MenuTest, TheChannelsThatTheSettingsNameAreOfferedAndOpened) {
    ArriveAt(7);
    auto& browser = platform::Provide<platform::BrowserPort, RecordingBrowser>();
    // Named before the settings open, as that screen decides from them which channels to offer.
    platform::Settings().links["YoutubeUrl"] = "https://video.example/verdimere";
    platform::Settings().links["DiscordUrl"] = "https://chat.example/verdimere";
    Open("BtnSettings", "Settings");
    EXPECT_TRUE(Shows("Settings/Community"));
    // No link was given for this one, so its button is left out while the group is still shown.
    EXPECT_FALSE(Shows("Settings/TikTok"));
    Tap("Settings/YouTube");
    Tap("Settings/Discord");
    Wait(0.5f);
    // Compares the whole list, so an extra opening or a swapped pair of links would fail too.
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{"https://video.example/verdimere", "https://chat.example/verdimere"}));
}

}  // namespace
}  // namespace game
