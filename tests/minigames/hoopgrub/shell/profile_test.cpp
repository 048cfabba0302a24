/*
 * Checks how a player's Hoopgrub profile is restored from preferences, changed and saved again. A
 * test puts texts or numbers into the preferences, builds a controller on the two item tables and
 * compares what it reports with what is then stored. The stored state has to be in place before
 * the controller is built. Where saving itself is in question, a second controller is built on the
 * same tables, so that what it knows can come only from the preferences. The last test covers the
 * scene component that wraps a controller.
 */
#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "engine/scene/node.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "support/engine_test.h"

namespace game::hoopgrub {
namespace {

namespace prefs = engine::Preferences;

// Two defaults and a small catalogue: a second outfit, two balls, and music whose default shares no name with it.
class HoopgrubProfile : public support::EngineTest {
protected:
    // Both tables are tab-separated text whose first line names the columns. The inventory table
    // lists what a new player owns; the shop's adds a price in nectar and one in ads.
    HoopgrubProfile() {
        inventory.LoadFromTextAsset(TextAsset{"ConfigInventory",
                                              "id\ttype\tname\timage\tskinName\n"
                                              "1\tOutFit\tBasic\timg_outfit_basic\tBasic\n"
                                              "2\tBall\tBerry\timg_ball_berry\tBerry\n"});
        shop.LoadFromTextAsset(TextAsset{"ConfigShopDetails",
                                         "id\ttype\tname\timage\tskinName\tnectarPrice\tadsPrice\n"
                                         "101\tOutFit\tCool\timg_outfit_cool\tCool\t1500\t5\n"
                                         "201\tBall\tPea\timg_ball_pea\tPea\t600\t3\n"
                                         "202\tBall\tAcorn\timg_ball_acorn\tAcorn\t800\t3\n"});
    }

    // A kind missing from the map and a kind with no items both come back as an empty list, so a
    // test that cares about the difference has to ask contains() itself.
    static std::vector<std::string> Names(const OwnedItems& owned, ItemType type) {
        std::vector<std::string> names;
        if (owned.contains(type)) {
            for (const auto& item : owned.at(type)) names.push_back(item.itemName);
        }
        return names;
    }

    ConfigInventory inventory;
    ConfigShopDetails shop;
};

TEST_F(HoopgrubProfile, AFirstStartOwnsTheInventoryTableAndStoresIt) {
    ProfileController profile(inventory, shop);
    const OwnedItems& owned = profile.GetDictItemData();
    EXPECT_EQ(Names(owned, ItemType::OutFit), std::vector<std::string>{"Basic"});
    EXPECT_EQ(Names(owned, ItemType::Ball), std::vector<std::string>{"Berry"});
    EXPECT_TRUE(owned.contains(ItemType::Music));  // every kind is there, empty or not
    // The table gives Basic the id 1, yet the owned item carries 0: a default item can't be traced
    // to its row by id.
    EXPECT_EQ(owned.at(ItemType::OutFit).front().id, 0);
    EXPECT_TRUE(IsOwned(owned, ItemType::Ball, "Berry"));
    EXPECT_FALSE(IsOwned(owned, ItemType::Ball, "Pea"));
    // Parses the saved text itself, which shows that building the controller has already written
    // the defaults. The result may be empty, hence the ASSERT before it is dereferenced.
    const auto stored = ReadOwnedItems(prefs::GetString(ProfileKeys::OwnedItems));
    ASSERT_TRUE(stored);
    EXPECT_EQ(Names(*stored, ItemType::Ball), std::vector<std::string>{"Berry"});
    // The stored form names the kinds and gives each item's kind as its number.
    EXPECT_NE(prefs::GetString(ProfileKeys::OwnedItems).find("\"Ball\":[{\"id\":0,\"itemType\":1,"), std::string::npos);
}

TEST_F(HoopgrubProfile, ARenamedRowRenamesTheOwnedItemOfItsSkin) {
    // The skin is what ties an owned item to its row: "Plain" wears Basic and takes that row's
    // name, and "Old pea" wears Pea and becomes "Pea". Ad progress has no skin, so there the id
    // 202 leads to "Acorn".
    prefs::SetString(ProfileKeys::OwnedItems,
                     R"({"OutFit":[{"id":0,"itemType":0,"itemName":"Plain","itemImage":"a","skinName":"Basic"}],)"
                     R"("Ball":[{"id":201,"itemType":1,"itemName":"Old pea","itemImage":"b","skinName":"Pea"}]})");
    prefs::SetString(ProfileKeys::WatchAds, R"({"Ball":[{"id":202,"name":"Old acorn","count":2}]})");
    ProfileController profile(inventory, shop);
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::OutFit), std::vector<std::string>{"Basic"});
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::Ball), std::vector<std::string>{"Pea"});
    EXPECT_FALSE(profile.GetDictItemData().contains(ItemType::Music));  // a kind missing stays missing
    // The new names are also written back, not just held in memory.
    EXPECT_EQ(Names(*ReadOwnedItems(prefs::GetString(ProfileKeys::OwnedItems)), ItemType::Ball),
              std::vector<std::string>{"Pea"});
    const auto& ads = profile.GetDictWatchAdsData().at(ItemType::Ball);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].name, "Acorn");
    EXPECT_EQ(ads[0].count, 2);
}

// The choice is stored by the item's name: an item renamed by its table row stays the one chosen.
TEST_F(HoopgrubProfile, ARenamedItemStaysChosen) {
    prefs::SetString(ProfileKeys::OwnedItems,
                     R"({"Ball":[{"id":0,"itemType":1,"itemName":"Berry","itemImage":"a","skinName":"Berry"},)"
                     R"({"id":201,"itemType":1,"itemName":"Old pea","itemImage":"b","skinName":"Pea"}]})");
    // The choice holds the old name, so it has to be renamed along with the item. Otherwise "Old
    // pea" would match nothing owned and the first ball, Berry, would be worn; Berry stands first
    // in the list so that such a slip shows.
    prefs::SetString(ProfileKeys::InventorySelected, R"({"Ball":"Old pea"})");
    ProfileController profile(inventory, shop);
    EXPECT_EQ(profile.EquippedSkin(ItemType::Ball), "Pea");
    EXPECT_EQ(*ReadSelection(prefs::GetString(ProfileKeys::InventorySelected)),
              (std::map<ItemType, std::string>{{ItemType::Ball, "Pea"}}));
}

TEST_F(HoopgrubProfile, DamagedStoredTextsReadAsAbsent) {
    // In turn: broken syntax, an array where an object belongs, an unknown kind, an id of the
    // wrong type and a bare number.
    for (const char* text : {"{broken", "[1,2]", R"({"Hat":[]})", R"({"Ball":[{"id":"x"}]})", "42"}) {
        // The keys are set again in each pass, because a controller that finds no owned items
        // stores the defaults over the text.
        prefs::SetString(ProfileKeys::OwnedItems, text);
        prefs::SetString(ProfileKeys::WatchAds, text);
        prefs::SetString(ProfileKeys::InventorySelected, text);
        ProfileController profile(inventory, shop);
        EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::Ball), std::vector<std::string>{"Berry"}) << text;
        EXPECT_TRUE(profile.GetDictWatchAdsData().empty()) << text;
        EXPECT_EQ(profile.getItemIdInventorySelectBefore(ItemType::Ball), "") << text;
        EXPECT_EQ(profile.EquippedSkin(ItemType::Ball), "Berry") << text;
    }
}

TEST_F(HoopgrubProfile, ARefundedBundleLeavesTheDefaultsAndTheLastSingleItem) {
    ProfileController profile(inventory, shop);
    // The single ball is added before the bundle, so the refund has something beyond the defaults
    // to keep.
    profile.UpdateDictItemData(ItemType::Ball, {201, ItemType::Ball, "Pea", "img_ball_pea", "Pea"});
    profile.UpdateUseBundleItem();
    // The bundle adds the whole catalogue, but Pea, already owned, is not listed twice.
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::Ball), (std::vector<std::string>{"Berry", "Pea", "Acorn"}));
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::OutFit), (std::vector<std::string>{"Basic", "Cool"}));
    EXPECT_EQ(prefs::GetInt(ProfileKeys::PurchasedBundle), 1);

    profile.RefundIAP();
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::Ball), (std::vector<std::string>{"Berry", "Pea"}));
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::OutFit), std::vector<std::string>{"Basic"});
    EXPECT_EQ(prefs::GetInt(ProfileKeys::PurchasedBundle), 0);
    // The refund must last: a profile loaded afterwards may not bring the bundle's items back.
    ProfileController reloaded(inventory, shop);
    EXPECT_EQ(Names(reloaded.GetDictItemData(), ItemType::Ball), (std::vector<std::string>{"Berry", "Pea"}));
}

TEST_F(HoopgrubProfile, ARefundWithoutASingleAdditionGoesBackToTheDefaults) {
    ProfileController profile(inventory, shop);
    // Nothing was bought singly before the bundle, so Acorn and Pea both go and only the default
    // ball is left.
    profile.UpdateUseBundleItem();
    profile.RefundIAP();
    EXPECT_EQ(Names(profile.GetDictItemData(), ItemType::Ball), std::vector<std::string>{"Berry"});
}

TEST_F(HoopgrubProfile, NectarHasNoFloorAndAdProgressAddsUp) {
    prefs::SetInt(ProfileKeys::Nectar, 100);
    ProfileController profile(inventory, shop);
    // 100 - 500 gives -400: the balance is not cut off at 0, and the debt is stored as it is.
    profile.UpdateNectar(-500);
    EXPECT_EQ(profile.Nectar(), -400);
    EXPECT_EQ(prefs::GetInt(ProfileKeys::Nectar), -400);

    // Counts for the same id are added, 1 + 2 = 3, while the other ball gets an entry of its own
    // behind it. The count passed in is therefore the increase, not the new total.
    profile.UpdateDictWatchAdsData(ItemType::Ball, {202, "Acorn", 1});
    profile.UpdateDictWatchAdsData(ItemType::Ball, {202, "Acorn", 2});
    profile.UpdateDictWatchAdsData(ItemType::Ball, {201, "Pea", 1});
    ProfileController reloaded(inventory, shop);
    const auto& ads = reloaded.GetDictWatchAdsData().at(ItemType::Ball);
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].count, 3);
    EXPECT_EQ(ads[1].name, "Pea");
}

TEST_F(HoopgrubProfile, TheInventoryChoiceIsKeptAndDressesThePlayer) {
    {
        // The inner scope ends this controller before the next one is built, so only what was
        // stored carries over.
        ProfileController profile(inventory, shop);
        EXPECT_FALSE(profile.getItemIdSelectBefore(ItemType::Ball));
        // Picking an item in the shop is remembered by id and lasts only as long as this
        // controller.
        profile.updateItemSelected(*shop.GetRecordByIndex("id", 202));
        EXPECT_EQ(profile.getItemIdSelectBefore(ItemType::Ball), 202);
        profile.UpdateDictItemData(ItemType::Ball, {201, ItemType::Ball, "Pea", "img_ball_pea", "Pea"});
        EXPECT_EQ(profile.EquippedSkin(ItemType::Ball), "Berry");  // nothing chosen: the first owned
        // Choosing in the inventory is saved, unlike the shop's pick above.
        profile.updateItemInventorySelected({201, ItemType::Ball, "Pea", "img_ball_pea", "Pea"});
        EXPECT_FALSE(profile.isInitInventory());
        profile.initInventory();
    }
    ProfileController profile(inventory, shop);
    EXPECT_TRUE(profile.isInitInventory());
    EXPECT_FALSE(profile.getItemIdSelectBefore(ItemType::Ball));  // the shop's look is not stored
    // Gives the item's name, not an id, with an empty string for no choice.
    EXPECT_EQ(profile.getItemIdInventorySelectBefore(ItemType::Ball), "Pea");
    EXPECT_EQ(profile.EquippedSkin(ItemType::Ball), "Pea");
    EXPECT_EQ(profile.EquippedSkin(ItemType::OutFit), "Basic");
    // No music is owned, so there is not even a first item to fall back on and the skin is empty.
    EXPECT_EQ(profile.EquippedSkin(ItemType::Music), "");
    EXPECT_FALSE(profile.IsRelaunchInventory());
}

TEST_F(HoopgrubProfile, TheManagerNamesAPlayerWithoutANickname) {
    Node* node = Node::Create("Profile");
    ProfileManager* manager = node->Add<ProfileManager>();
    // A second manager in the scene must not take over from the one already registered.
    Node::Create("Second")->Add<ProfileManager>();
    EXPECT_EQ(ProfileManager::Instance(), manager);  // the first one stays
    Frames();
    EXPECT_EQ(manager->Nickname(), "Game Player");
    EXPECT_EQ(manager->Controller().Nickname(), "");
    manager->UpdateNickname("Mira");
    EXPECT_EQ(manager->Nickname(), "Mira");
    EXPECT_EQ(prefs::GetString(ProfileKeys::NickName), "Mira");
}

}  // namespace
}  // namespace game::hoopgrub
