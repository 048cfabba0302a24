/*
 * Opens the game's popups on the stage, answers them by taps, drags or the back key, and checks
 * what they show, save or send. The popup manager is the way in, and the tests wait for a popup's
 * node to appear or go, since both take time. Callbacks write into one diary string, so an
 * unexpected or repeated call shows up in its text. The last part fills the disk and measures the
 * notice that follows, in landscape and in portrait.
 */
#include "base/log.h"
#include "base/random.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "core/text/language.h"
#include "core/text/texts.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "platform/browser_port.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "store/sql/sql_connection.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::ButtonMessage;
using Id = BrekConstant::Popup;

class PopupsTest : public support::GameTest {
protected:
    void SetUp() override { StartOnStage(); }

    static BrekPopupManager& Popups() { return *BrekPopupManager::Instance(); }
    // Waits for a node named exactly as the enum value, so a popup's name and its Id must stay the
    // same.
    void Open(Id id) {
        Popups().ShowPopup(id);
        Until(base::EnumName(id));
    }
    // The entry is copied into the action, which may run long after this call has returned.
    Action Note(std::string entry) {
        return [this, entry] { diary += entry + " "; };
    }

    std::string diary;
};

TEST_F(PopupsTest, EverySystemPopupOpensAndCloses) {
    // Each popup is paired with a button that closes it. For PopupQuit that is Cancel, and the
    // check after the loop proves that it asked for no quit before Confirm is tried.
    const std::pair<Id, const char*> kPopups[] = {
        {Id::PopupMessage, "Confirm"},   {Id::PopupMusicSound, "Close"},        {Id::PopupHelp, "Close"},
        {Id::PopupPolicy, "Ok"},         {Id::PopupRestorePurchase, "Confirm"}, {Id::PopupDelete, "Cancel"},
        {Id::PopupCredits, "Close"},     {Id::PopupLogout, "Cancel"},           {Id::PopupQuit, "Cancel"},
        {Id::PopupTrackerNotice, "Next"}};
    for (const auto& [id, button] : kPopups) {
        Open(id);
        Tap(button);
        Gone(base::EnumName(id), 1);
    }
    EXPECT_FALSE(engine::IsQuitRequested());
    Open(Id::PopupQuit);
    Tap("Confirm");
    EXPECT_TRUE(engine::IsQuitRequested());
}

TEST_F(PopupsTest, ThePolicysButtonsAreOrdinaryLinesAtErrorLevel) {
    std::vector<std::string> lines;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        // Only lines at error level are kept, so the exact comparison below also fails on any
        // other error logged meanwhile.
        if (level == base::LogLevel::Error) lines.emplace_back(line);
    });
    for (const char* button : {"Ok", "Cancel"}) {
        Open(Id::PopupPolicy);
        Tap(button);
        Gone("PopupPolicy", 1);
    }
    // The handler writes into a local vector, so it must be gone before the test returns.
    base::OnLogLine().Unsubscribe(this);
    EXPECT_EQ(lines, (std::vector<std::string>{"Click ok button", "Click Cancel button"}));
}

TEST_F(PopupsTest, HidingTellsTheMenuLaterEvenWhilePausedExceptForTwoPopups) {
    engine::MessageStream("MainMenuCheckRewatd").Subscribe(this, Note("check"));
    engine::SetTimeScale(0);
    // None of the three is open, and hiding does not create them. Only PopupHelp leads to a check,
    // which comes between 0.3 and 0.4 s later, although game time stands still.
    for (const Id id : {Id::PopupLevelDetail, Id::PopupLoading, Id::PopupHelp}) Popups().HidePopup(id);
    EXPECT_FALSE(Popups().GetPopup(Id::PopupHelp, false));
    Wait(0.3f);
    EXPECT_EQ(diary, "");
    Wait(0.1f);
    EXPECT_EQ(diary, "check ");
}

TEST_F(PopupsTest, TheVeilKeepsItsFirstCallbacksOutlastsItsSceneAndIsNotCounted) {
    Popups().ShowLoading(Note("show"), Note("hide"));
    Until("PopupLoading");
    // The veil is already up, so this call's callbacks are dropped. It adds no count either: the
    // single HideLoading below takes the veil away.
    Popups().ShowLoading(Note("show2"), Note("hide2"));
    engine::LoadScene("Stage");
    Wait(0.5f);
    EXPECT_TRUE(Popups().IsShowPopup(Id::PopupLoading));
    Popups().HideLoading();
    Gone("PopupLoading", 1);
    EXPECT_EQ(diary, "show hide ");
}

TEST_F(PopupsTest, TheNewestMessageWinsAndOnlyItsFirstButtonCallsBack) {
    Popups().ShowMessage("Old", "old", ButtonMessage::Ok, {}, false, Note("old"));
    Until("PopupMessage");
    Popups().ShowMessage("New", "<color=red>new", ButtonMessage::Cancel, {}, false, Note("new"));
    Expect("Message", "<color=red>new");
    EXPECT_FALSE(Shows("Confirm"));
    Wait(0.1f);
    Tap("Cancel");
    Gone("PopupMessage");
    // Neither message calls back: the old one was replaced before it was answered, and Cancel is
    // not the first button.
    EXPECT_EQ(diary, "");
}

// The back key answers a notice that has only its OK with that OK, and a question with its No.
TEST_F(PopupsTest, TheBackKeyAnswersANoticeWithItsOnlyButtonAndAQuestionWithNo) {
    Popups().ShowMessage("", "notice", ButtonMessage::Ok, {}, false, Note("ok"));
    Play("until \"notice\"\nwait 0.5\nkey Escape\ngone PopupMessage 1");
    EXPECT_EQ(diary, "ok ");
    Popups().ShowMessage("", "question", ButtonMessage::YesNo, {}, false, Note("yes"));
    Play("until \"question\"\nwait 0.5\nkey Escape\ngone PopupMessage 1");
    EXPECT_EQ(diary, "ok ");
}

TEST_F(PopupsTest, AMessageThatFollowsOnAnAnswerCanBeAnsweredEvenWhilePaused) {
    engine::SetTimeScale(0);
    Popups().ShowMessage("", "first", ButtonMessage::YesNo, {}, false,
                         [&] { Popups().ShowMessage("", "second", ButtonMessage::Ok, {}, false, Note("answered")); });
    Play("until \"first\"\ntap \"Yes\"\nuntil \"second\"\ntap \"OK\"\ngone PopupMessage 1");
    EXPECT_EQ(diary, "answered ");
}

TEST_F(PopupsTest, AnOfferLeadsToTheShopAtItsCurrency) {
    // Starts at a value that no tab has, so a signal that never came cannot pass for a tab.
    int tab = -1;
    Signals::OpenShop.Stream().Subscribe(this, [&](const engine::Signal& signal) { tab = signal.As<int>(); });
    Popups().ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::GENES);
    Until("PopupMessage");
    Expect("Message", "Not enough Genes.\nDo you want to buy more Genes?");
    EXPECT_EQ(engine::FindNode("Body/Icon")->Get<engine::Image>()->picture.Name(), "ic_Daily_Gene");
    Tap("\"Yes\"");
    EXPECT_EQ(tab, 2);
}

TEST_F(PopupsTest, AnOfferNamesItsCurrencyInThePlayersLanguage) {
    platform::Settings().host = "http://127.0.0.1:1";  // flower is offered where a back end sells it
    SetTextLanguage(Language::Russian);
    Popups().ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::FLOWER);
    Until("PopupMessage");
    Expect("Message", "Не хватает: Цветы.\nКупить ещё Цветы?");
    // Language and host are put back by hand, as they are not the fixture's own; the next test
    // begins by asserting an empty host.
    SetTextLanguage(Language::English);
    platform::Settings().host.clear();
}

// Flower is sold only for money, through the back end: without one, running short of it is said, and nothing is offered
// that could only say it needs the server.
TEST_F(PopupsTest, WithoutABackEndRunningShortOfFlowerOffersNoShop) {
    ASSERT_TRUE(platform::Settings().host.empty());
    bool shopOpened = false;
    Signals::OpenShop.Stream().Subscribe(this, [&](const engine::Signal&) { shopOpened = true; });
    Popups().ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::FLOWER);
    Until("PopupMessage");
    Expect("Message",
           "Not enough Flower.\nFlower is sold for money through the game's server, and this copy of the "
           "game is not connected to one.");
    EXPECT_FALSE(Shows("\"Yes\""));
    Tap("\"OK\"");
    Gone("PopupMessage");
    EXPECT_FALSE(shopOpened);
    EXPECT_FALSE(Shows("PopupShop"));
}

TEST_F(PopupsTest, AHintStandsBesideItsPlaceAndGoesByItself) {
    Popups().ShowMessageText("Use only on Towers", Vec2(300, 200));
    Until("\"Use only on Towers\"");
    // The hint stands 50 to the left of the point it was given, at the same height.
    EXPECT_EQ(engine::FindNode("Hint")->Position(), Vec2(250, 200));
    Gone("PopupPowerupMessage", 2);
}

TEST_F(PopupsTest, TheCreditsWaitUnderAFingerAndThenTakeTheirWholeTimeAgain) {
    Open(Id::PopupCredits);
    const auto position = [] { return engine::FindComponent<engine::ScrollView>()->NormalizedPosition().y; };
    Wait(17.5f);
    Hold("Roll", 5);
    // The whole roll takes 35 s from 1 down to 0, so 17.5 s reach 0.5, and the 5 s under the
    // finger add nothing.
    EXPECT_NEAR(position(), 0.5f, 0.01f);
    Wait(17.5f);
    // After the hold, the 0.5 that is left is spread over a full 35 s again: half of that time
    // covers 0.25. Had the roll merely gone on at its old pace, it would now be at 0.
    EXPECT_NEAR(position(), 0.25f, 0.01f);
}

TEST_F(PopupsTest, AVolumeSliderSavesItsValueAndSwitchesOffAtZero) {
    Open(Id::PopupMusicSound);
    // The icon lies beyond the slider's low end, so the drag takes the value to zero, and the
    // saved switch goes to 0 with it.
    Drag("Sound/Handle", "Sound/Icon");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND), 0);
    // A tap lands in the middle of the track, which switches the sound on again at about half
    // volume.
    Tap("Sound/Track");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_SOUND), 1);
    EXPECT_NEAR(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VOLUME_SOUND), 0.5f, 0.02f);
}

TEST_F(PopupsTest, TheUpdatePromptOpensTheStoreAndStays) {
    struct Browser : platform::BrowserPort {
        void Open(const std::string& address, std::function<void(bool)> answer) override {
            // Appending, not assigning, makes a second opening show up as a doubled address.
            opened += address;
            answer(true);
        }
        std::string opened;
    };
    const Browser& browser = platform::Provide<platform::BrowserPort, Browser>();
    Open(Id::PopupOpenStore);
    // The last step allows no time at all: after the back key and a second's wait, the prompt must
    // still be there.
    Play("tap Update\nkey Escape\nwait 1\nuntil PopupOpenStore 0");
    EXPECT_EQ(browser.opened, "market://details?id=com.verdimere.game");
    EXPECT_FALSE(Shows("PopupMessage"));
}

// Where nothing on the device opens the store's page (a desktop has nothing for it), the player is told how to update
// instead, and the prompt stays.
TEST_F(PopupsTest, AnUpdatePromptWhoseStoreNothingOpensSaysHowToUpdate) {
    struct Browser : platform::BrowserPort {
        void Open(const std::string&, std::function<void(bool)> answer) override { answer(false); }
    };
    platform::Provide<platform::BrowserPort, Browser>();
    Open(Id::PopupOpenStore);
    Play("tap Update\nuntil PopupMessage/Message");
    Expect("PopupMessage/Message",
           "Nothing on this device can open the store. Update Verdimere from where you got it, then start it again.");
    Play("tap PopupMessage/Confirm\ngone PopupMessage\nwait 1\nuntil PopupOpenStore 0");
}

// A notice of the disk, told over the portrait view of Cyclopuff or over the landscape menu: all of it shows, the
// sprigs at its corners whole, and its words stay readable; over the menu it keeps the size that it is laid out at.
struct NoticeOver {
    const char* name;
    const char* reach;  // from the menu
    // The orientation the view must have before the notice is told. It also decides whether the
    // panel's scale is checked, since a portrait view may shrink it.
    bool portrait;
};

// GoogleTest finds this by its argument's type and prints the name when a case fails; it has to
// stay in the same namespace as NoticeOver.
void PrintTo(const NoticeOver& over, std::ostream* out) {
    *out << over.name;
}

const NoticeOver kNoticesOver[] = {
    {"the menu", "", false},
    {"Cyclopuff",
     "tap BtnMiniGame\nuntil MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play\nwait 1\n"
     "tap MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play\nuntil StartBonus/Panel/Skip\ngone PopupLoading",
     true},
};

class ANoticeOfTheDiskTest : public support::GameTest, public testing::WithParamInterface<NoticeOver> {
protected:
    // As a member it exists before the test's body begins, and so before its steps start the game.
    support::FullDisk disk;
};

TEST_P(ANoticeOfTheDiskTest, ShowsWholeWhereverItIsTold) {
    Play(std::string("language Vietnamese\ngiven level=52 away=0\nuntil MainMenu\ngone PopupLoading\nwait 1\n") +
         GetParam().reach);
    ASSERT_EQ(engine::Screen::IsPortrait(), GetParam().portrait);
    // Filled only now, so that the game could load and reach the view with room to write.
    disk.Fill();
    try {
        // This refused write is what brings the notice up. The error it throws is of no interest
        // here.
        TutorialTrack::Add(base::NewGuid(), "test");  // a lesson's mark, as the game writes it aside
    } catch (const StoreError&) {                     // as its callers tolerate it
    }
    Play("until PopupMessage\nwait 1");
    disk.Free();
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));

    const Node* panel = engine::FindNode("PopupMessage(Clone)/Panel");
    ASSERT_TRUE(panel);
    const base::Rect screen{{0, 0}, engine::Screen::CanvasSize()};
    int drawn = 0;
    // Takes every drawable under the panel, not just the panel's own rectangle, because a corner
    // sprig can stick out past the edge while the panel still fits.
    for (const engine::Drawable* drawable : panel->GetAllInChildren<engine::Drawable>()) {
        const base::Rect rect = engine::ScreenRect(*drawable->GetNode());
        SCOPED_TRACE(drawable->GetNode()->Name());
        ++drawn;
        EXPECT_GE(rect.min.x, screen.min.x);
        EXPECT_GE(rect.min.y, screen.min.y);
        EXPECT_LE(rect.max.x, screen.max.x);
        EXPECT_LE(rect.max.y, screen.max.y);
    }
    // Keeps the loop above from passing on an empty or half-built panel.
    EXPECT_GE(drawn, 6) << "the panel, its sprigs, its title, its words and its button";
    const Node* message = engine::FindNode("PopupMessage(Clone)/Panel/Body/Message");
    // The size the label settled on, times its scale on screen: 40 at a scale of 0.65 gives 26 and
    // passes, at 0.6 it gives 24 and fails.
    EXPECT_GE(message->Get<engine::Label>()->Layout().size * message->WorldScale().y, 26);
    if (!GetParam().portrait) EXPECT_EQ(panel->WorldScale(), Vec2(1));
}

// The empty first argument leaves the test names without a prefix; the cases are told apart by
// their index, 0 for the menu and 1 for Cyclopuff.
INSTANTIATE_TEST_SUITE_P(, ANoticeOfTheDiskTest, testing::ValuesIn(kNoticesOver));

}  // namespace
}  // namespace game
