#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/widgets/image_effect.h"
#include "minigames/hoopgrub/shell/active_item.h"
#include "minigames/hoopgrub/shell/config_manager.h"
#include "minigames/hoopgrub/shell/item_windows.h"
#include "minigames/hoopgrub/shell/login.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_records.h"
#include "minigames/hoopgrub/shell/shell_scene.h"
#include "minigames/hoopgrub/shell/shell_screens.h"
#include "minigames/hoopgrub/shell/shop_menu.h"
#include "minigames/hub/framework/audio_manager.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game::hoopgrub {
namespace {

namespace prefs = engine::Preferences;

// The shell's scene, with its windows opened by id.
class HoopgrubShellScreens : public support::GameTest {
protected:
    void Open() {
        StartIn("MainMenuScene");
        Frames(2);
    }
    template <class Window>
    Window& Show(std::string_view id) {
        Node* panel = minigame::UIManager::Instance()->ShowPanel(id);
        EXPECT_TRUE(panel) << id;
        Wait(0.5f);
        return *panel->Get<Window>();
    }
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }
    static std::vector<std::string> ShownTiles(std::string_view page) {
        std::vector<std::string> names;
        Node* panel = minigame::UIManager::Instance()->Panel(ShellScreen::ShopDetailsMenu);
        for (Node* tile : panel->Find(std::string("Pages/") + std::string(page) + "/Viewport/Content")->Children()) {
            if (tile->IsActiveSelf()) names.push_back(tile->Get<ItemShopDetails>()->config.name);
        }
        return names;
    }
    void TapTab(std::string_view window, std::string_view tab) {
        Tap(std::string(window) + "/Tabs/" + std::string(tab));
        Frames(2);
    }
    static Node* Find(std::string_view path) { return minigame::UIManager::Instance()->GetNode()->Find(path); }
};

TEST_F(HoopgrubShellScreens, TheShopHidesWhatIsOwnedAndAKindAllOwnedIsOutOfStock) {
    Open();
    Profile().UpdateBuyAllItemByItemType(ItemType::Ball);
    Profile().UpdateDictOwnedItem(ItemType::OutFit, {101, ItemType::OutFit, "HG_ITEM_COOL", "img_outfit_cool", "Cool"});
    auto& shop = Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    EXPECT_EQ(ShownTiles("OutFit"), std::vector<std::string>{"HG_ITEM_KING"});
    EXPECT_TRUE(Find("ShopDetailsMenu/Preview")->IsActiveSelf());
    EXPECT_EQ(Find("ShopDetailsMenu/Preview")->Get<ItemPreview>()->config.name, "HG_ITEM_KING");
    EXPECT_TRUE(Find("ShopDetailsMenu/Preview/Buttons/Nectar")->IsActiveSelf());
    Expect("ShopDetailsMenu/Preview/Buttons/Nectar/Price", "4,000");
    Expect("ShopDetailsMenu/Preview/Buttons/Ads/Price", "0/10");

    EXPECT_TRUE(shop.IsOutOfStock(ItemType::Ball));
    TapTab("ShopDetailsMenu", "TabBall");
    EXPECT_TRUE(Find("ShopDetailsMenu/OutOfStock")->IsActiveSelf());
    EXPECT_FALSE(Find("ShopDetailsMenu/Preview")->IsActiveSelf());
    EXPECT_FALSE(Find("ShopDetailsMenu/PreviewMask")->IsActiveSelf());
    for (const char* page : {"OutFit", "Ball", "Bg", "Music"}) {
        EXPECT_FALSE(Find(std::string("ShopDetailsMenu/Pages/") + page)->IsActiveSelf()) << page;
    }
    TapTab("ShopDetailsMenu", "TabBg");
    EXPECT_FALSE(Find("ShopDetailsMenu/OutOfStock")->IsActiveSelf());
    EXPECT_TRUE(Find("ShopDetailsMenu/PreviewMask")->IsActiveSelf());  // backgrounds preview in the wide window
    EXPECT_TRUE(Find("ShopDetailsMenu/Pages/Bg")->IsActiveSelf());
}

TEST_F(HoopgrubShellScreens, TheShopRemembersEachKindsChoiceAndFallsBackToTheFirstUnownedOne) {
    Open();
    Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    EXPECT_EQ(Profile().getItemIdSelectBefore(ItemType::Ball), 201);  // each kind's first row, from the start
    EXPECT_EQ(Profile().getItemIdSelectBefore(ItemType::Music), 401);
    TapTab("ShopDetailsMenu", "TabBall");
    Tap("ShopDetailsMenu/Pages/Ball/Viewport/Content/Tile 1");  // the acorn
    Frames(2);
    EXPECT_EQ(Profile().getItemIdSelectBefore(ItemType::Ball), 202);
    TapTab("ShopDetailsMenu", "TabOutFit");
    TapTab("ShopDetailsMenu", "TabBall");
    EXPECT_EQ(Find("ShopDetailsMenu/Preview")->Get<ItemPreview>()->config.id, 202);

    // Once owned, the remembered ball is no longer for sale: the tab shows its first ball still for sale.
    Profile().UpdateDictOwnedItem(ItemType::Ball, {202, ItemType::Ball, "HG_ITEM_ACORN", "img_ball_acorn", "Acorn"});
    Tap("ShopDetailsMenu/BackHolder/Back");
    Wait(0.5f);
    Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    TapTab("ShopDetailsMenu", "TabOutFit");
    TapTab("ShopDetailsMenu", "TabBall");
    EXPECT_EQ(ShownTiles("Ball"), (std::vector<std::string>{"HG_ITEM_PEA", "HG_ITEM_BLUEBERRY", "HG_ITEM_PEACH"}));
    EXPECT_EQ(Find("ShopDetailsMenu/Preview")->Get<ItemPreview>()->config.id, 201);
}

TEST_F(HoopgrubShellScreens, AMusicTilePlaysItsTrackAndLeavingTheTabBringsTheMenuMusicBack) {
    Open();
    Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    auto* audio = minigame::AudioManager::Instance();
    TapTab("ShopDetailsMenu", "TabMusic");
    Wait(1);
    EXPECT_TRUE(audio->IsPlayedMusicTrack(16));  // the bamboo tune, the first for sale
    TapTab("ShopDetailsMenu", "TabBall");
    Wait(1);
    EXPECT_TRUE(audio->IsPlayedMusicTrack(5));
    TapTab("ShopDetailsMenu", "TabMusic");
    Tap("ShopDetailsMenu/BackHolder/Back");
    Wait(1);
    EXPECT_TRUE(audio->IsPlayedMusicTrack(5));
    EXPECT_FALSE(minigame::UIManager::Instance()->IsShown(ShellScreen::ShopDetailsMenu));
}

TEST_F(HoopgrubShellScreens, TheInventoryKeepsTheStoredChoiceOnOpeningAndDressesTheCourtWithALaterOne) {
    BeforeEachStart([] {
        prefs::SetInt(ProfileKeys::InitInventory, 1);
        prefs::SetString(ProfileKeys::InventorySelected, R"({"Ball":"HG_ITEM_PEA"})");
    });
    Open();
    Profile().UpdateUseBundleItem();
    std::vector<ActiveItem> applied;
    engine::MessageStream(kOnApplyActiveItem).Subscribe(this, [&](const engine::Signal& message) {
        applied.push_back(message.As<ActiveItem>());
    });
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    ASSERT_EQ(applied.size(), 1u);  // the opening chose the outfits' first tile: no outfit had been chosen
    EXPECT_EQ(applied[0].skinName, "Basic");
    EXPECT_EQ(Profile().getItemIdInventorySelectBefore(ItemType::OutFit), "");  // the app's first click stores nothing

    TapTab("InventoryMenu", "TabBall");
    EXPECT_EQ(applied.back().skinName, "Pea");                // the stored ball
    Tap("InventoryMenu/Pages/Ball/Viewport/Content/Tile 2");  // the acorn
    Frames(2);
    EXPECT_EQ(applied.back().skinName, "Acorn");
    EXPECT_EQ(Profile().getItemIdInventorySelectBefore(ItemType::Ball), "HG_ITEM_ACORN");
    EXPECT_EQ(EquippedSkin(ItemType::Ball), "Acorn");
    EXPECT_EQ(engine::FindComponent<ShellCourt>()->ball->Skin(), "Acorn");

    TapTab("InventoryMenu", "TabBg");
    Tap("InventoryMenu/Pages/Bg/Viewport/Content/TileMask 3");  // the maple forest
    Frames(2);
    EXPECT_EQ(engine::FindComponent<ShellCourt>()->backdrop->picture, engine::Picture("hg_bg_MapleForest"));
    EXPECT_TRUE(Find("InventoryMenu/PreviewMask")->IsActiveSelf());
}

TEST_F(HoopgrubShellScreens, TheBasicOutfitWearsItsFestiveLookWhileTheTetSeasonLasts) {
    Open();
    ConfigManager::Instance()->ConfigEvents().LoadFromAPI({{.Id = 2,
                                                            .type = "TET",
                                                            .StartDate = "2000-01-01 00:00:00",
                                                            .EndDate = "2100-01-01 00:00:00",
                                                            .InUse = true}});
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    Node* basic = Find("InventoryMenu/Pages/OutFit/Viewport/Content/Tile 0");
    EXPECT_EQ(basic->Get<ItemInventory>()->imgItem->picture, engine::Picture("img_TET"));
    EXPECT_EQ(Find("InventoryMenu/Preview")->Get<ItemPreview>()->imgItem->picture, engine::Picture("img_TET"));
    EXPECT_EQ(engine::FindComponent<ShellCourt>()->thrower->Skin(), "Tet");

    ConfigManager::Instance()->ConfigEvents().LoadFromAPI({});
    Tap("InventoryMenu/BackHolder/Back");
    Wait(0.5f);
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    EXPECT_EQ(basic->Get<ItemInventory>()->imgItem->picture, engine::Picture("img_outfit_basic"));
}

// A kind that has no row in the tables, or that the player owns nothing of, is left out of the first set-up.
TEST_F(HoopgrubShellScreens, AKindWithNothingInItOpensBothWindowsWithNothingChosen) {
    Open();
    ConfigShopDetails& shop = ConfigManager::Instance()->ConfigShopDetails();
    std::vector<ConfigShopDetailsRecord> rows;
    for (const auto& row : shop.GetAllConfig()) {
        if (row.type != ItemType::Music) rows.push_back(row);
    }
    shop.LoadFromAPI(rows);
    // The owned items as a refund leaves them: a snapshot that holds outfits only.
    prefs::SetString(
        ProfileKeys::ItemPurchase,
        R"({"OutFit":[{"id":0,"itemType":0,"itemName":"HG_ITEM_BASIC","itemImage":"img_outfit_basic","skinName":"Basic"}]})");
    Profile().refundIAP();
    auto& store = Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    EXPECT_FALSE(Profile().getItemIdSelectBefore(ItemType::Music));
    EXPECT_TRUE(store.IsOutOfStock(ItemType::Music));
    Tap("ShopDetailsMenu/BackHolder/Back");
    Wait(0.5f);
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    EXPECT_EQ(Profile().getItemIdInventorySelectBefore(ItemType::OutFit), "HG_ITEM_BASIC");
    EXPECT_EQ(Profile().getItemIdInventorySelectBefore(ItemType::Ball), "");
    TapTab("InventoryMenu", "TabBall");
    EXPECT_TRUE(Find("InventoryMenu/Pages/Ball")->IsActiveSelf());
}

// After a refund the inventory shows only what is still owned: the tiles of the items given back are gone, and a kind
// left with nothing has nothing to choose.
TEST_F(HoopgrubShellScreens, TheInventoryDropsTheTilesOfItemsNoLongerOwned) {
    Open();
    prefs::SetString(ProfileKeys::ItemPurchase, R"({"OutFit":[{"id":0,"itemType":0,"itemName":"HG_ITEM_BASIC",)"
                                                R"("itemImage":"img_outfit_basic","skinName":"Basic"}]})");
    Profile().UpdateUseBundleItem();
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    const auto shown = [] {
        std::vector<std::string> names;
        for (Node* tile : Find("InventoryMenu/Pages/OutFit/Viewport/Content")->Children()) {
            if (tile->IsActiveSelf()) names.push_back(tile->Get<ItemInventory>()->itemData.itemName);
        }
        return names;
    };
    EXPECT_EQ(shown().size(), 3u);
    Tap("InventoryMenu/BackHolder/Back");
    Wait(0.5f);
    Profile().refundIAP();
    std::vector<ActiveItem> applied;
    engine::MessageStream(kOnApplyActiveItem).Subscribe(this, [&](const engine::Signal& message) {
        applied.push_back(message.As<ActiveItem>());
    });
    Show<InventoryMenu>(ScreenID::InventoryMenu);
    EXPECT_EQ(shown(), std::vector<std::string>{"HG_ITEM_BASIC"});
    TapTab("InventoryMenu", "TabBall");
    EXPECT_FALSE(Find("InventoryMenu/Pages/Ball/Viewport/Content/Tile 0")->IsActiveSelf());
    ASSERT_EQ(applied.size(), 1u);  // the outfit the opening chose, and no ball
    EXPECT_EQ(applied[0].itemType, ItemType::OutFit);
}

// A watched ad counts towards the previewed item 0.2 s after it ends, and adds up; the item is not granted.
TEST_F(HoopgrubShellScreens, AWatchedAdCountsTowardsThePreviewedItem) {
    Open();
    Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    auto* preview = Find("ShopDetailsMenu/Preview")->Get<ItemPreview>();
    ASSERT_EQ(preview->config.id, 101);  // the cool outfit
    for (int ad = 0; ad < 2; ++ad) preview->DelayedActionAfterAds({101, "HG_ITEM_COOL", 1});
    Wait(0.1f);
    EXPECT_FALSE(Profile().GetDictWatchAdsData().contains(ItemType::OutFit));
    Wait(0.2f);
    ASSERT_EQ(Profile().GetDictWatchAdsData().at(ItemType::OutFit).size(), 1u);
    EXPECT_EQ(Profile().GetDictWatchAdsData().at(ItemType::OutFit)[0].count, 2);
    EXPECT_FALSE(IsOwned(Profile().GetDictOwnedItem(), ItemType::OutFit, "HG_ITEM_COOL"));
}

// The ad offer pays the shell's own nectar, stored at once; an offer that can no longer be taken turns grey and stops
// answering. The house ad's skip question counts the seconds left.
TEST_F(HoopgrubShellScreens, TheAdOfferPaysNectarAndTheHouseAdCountsTheSecondsLeft) {
    Open();
    Profile().UpdateNectar(20);
    auto& offer = Show<WatchAds>(ShellScreen::WatchAds);
    offer.rewardNectar();
    EXPECT_EQ(prefs::GetInt(ProfileKeys::Nectar), 120);
    offer.DisableWatchAds();
    const auto* effect = offer.btnAds->GetNode()->Get<engine::ImageEffect>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->mode, engine::ImageEffectMode::Grayscale);
    EXPECT_FALSE(offer.btnAds->onClick.HasSubscribers());

    auto& ad = Show<PanelAds>(ShellScreen::PanelAds);
    for (const auto& [seconds, text] : {std::pair{5, "You will lose your reward.\nThere are only 5 seconds remaining."},
                                        {2, "You will lose your reward.\nThere are only 2 second remaining."}}) {
        ad.count = seconds;
        ad.OnShowConfirm();
        Frames(1);
        Expect("PanelAds/Confirm/Panel/Text", text);
    }
}

// The main menu keeps the date of the first opening, shows the version with its build code, and 0.05 s after it opens
// leads on, here to the hub.
TEST_F(HoopgrubShellScreens, TheMainMenuKeepsTheFirstOpeningsDateAndLeadsOn) {
    BeforeEachStart([] { prefs::SetString(kInstallDateKey, "12/31/2025 23:59:59"); });
    Open();
    Node* menu = minigame::UIManager::Instance()->ShowPanel(ScreenID::MainMenu);
    Frames(1);
    EXPECT_EQ(prefs::GetString(kInstallDateKey), "12/31/2025 23:59:59");
    EXPECT_TRUE(menu->Get<MainMenuScreen>()->txtVersion->Text().starts_with("v."));
    Until([] { return !engine::IsSceneLoaded("MainMenuScene"); }, 5);
}

// On a TV the shop menu opened with its back function starts on its first tile and closes by the back key.
TEST_F(HoopgrubShellScreens, OnATvTheShopMenuWithItsBackFunctionClosesByTheBackKey) {
    options.settings.device = platform::DeviceKind::Tv;
    Open();
    minigame::UIManager::Instance()->ShowPanel(ShellScreen::ShopMenu, ShopMenuProperties{.hasBackFunction = true});
    Wait(0.5f);
    auto* menu = Find("ShopMenu")->Get<ShopMenu>();
    EXPECT_EQ(engine::Selectable::Focused(), menu->Tiles().front());
    Press(engine::Key::Escape);
    Wait(0.5f);
    EXPECT_FALSE(minigame::UIManager::Instance()->IsShown(ShellScreen::ShopMenu));
}

// On a TV, where the back button is gone, a shop whose outfits are all owned opens on the outfits' tab, from which the
// remote walks on to the next.
TEST_F(HoopgrubShellScreens, OnATvAShopWithNoOutfitLeftOpensOnItsFirstTab) {
    options.settings.device = platform::DeviceKind::Tv;
    Open();
    Profile().UpdateBuyAllItemByItemType(ItemType::OutFit);
    auto& shop = Show<ShopDetailsMenu>(ShellScreen::ShopDetailsMenu);
    EXPECT_EQ(engine::Selectable::Focused(), shop.tabShop[0].Get());
    Press(engine::Key::Down);
    EXPECT_EQ(engine::Selectable::Focused(), shop.tabShop[1].Get());
}

// A first start (no nickname) asks for the shell's six content labels in order, and opens the shell 2 s after the last.
TEST_F(HoopgrubShellScreens, TheLogoFetchesTheShellsContentBeforeItOpensTheShell) {
    StartIn("HGLogoScene");
    auto* logo = engine::FindComponent<LogoSceneManager>();
    ASSERT_TRUE(logo);
    Wait(1.5f);
    EXPECT_TRUE(logo->AskedLabels().empty());  // the logo shows for 2 s first
    Wait(1);
    EXPECT_EQ(logo->AskedLabels(),
              (std::vector<std::string>{"Panel", "UIFrame", "UI", "Audio", "Resources", "MainMenu"}));
    EXPECT_FALSE(engine::IsSceneLoaded("MainMenuScene"));
    Wait(2);
    EXPECT_TRUE(engine::IsSceneLoaded("MainMenuScene"));
}

// A player's name is shown as typed: a tag in it is no markup of the card's.
TEST_F(HoopgrubShellScreens, TheShareCardShowsANicknameAsTypedAndWritesItsPicture) {
    BeforeEachStart([] { prefs::SetString("NickName", "<color=red>Mi</color>"); });
    Open();
    auto& card = Show<ShareMenu>(ShellScreen::ShareMenu);
    Expect("ShareMenu/Card/Greeting", "Good Job,  <color=red>Mi</color>");
    Until([&] { return card.HasWrittenPicture(); }, 5);
    EXPECT_FALSE(Find("Court/Stage/Thrower") && Find("Court/Stage/Thrower")->IsActiveSelf());
}

TEST_F(HoopgrubShellScreens, ANicknameIsCutToFifteenCharactersAndBlanksAreNotStored) {
    StartIn("HGLoginScene");
    Frames(3);
    auto* login = engine::FindComponent<PopupLogin>();
    ASSERT_TRUE(login);
    EXPECT_TRUE(Find("LoginMenu/Panel/Edit")->IsActiveSelf());
    login->OnChangeNickName("   ");
    EXPECT_EQ(prefs::GetString("NickName"), "");
    login->OnChangeNickName("Abcdefghijklmnopqrst");
    EXPECT_EQ(prefs::GetString("NickName"), "Abcdefghijklmno");
    Until([] { return engine::IsSceneLoaded("MainMenuScene"); }, 5);  // the curtain leads on to the shell
}

}  // namespace
}  // namespace game::hoopgrub
