// The shop's screen on the bare managers: its tabs, the cards of the configuration, and the busy flag.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/session/shop_promotion_runtime.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/text/language.h"
#include "core/text/texts.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "offline/logic/shop_catalog.h"
#include "shop/item_shop.h"
#include "shop/shop_view.h"
#include "support/game_test.h"
#include "support/session_test.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;

std::shared_ptr<ShopConfigDto> Config() {
    return std::make_shared<ShopConfigDto>(base::FromJsonText<ShopConfigDto>(R"({
        "serverTime": "2026-12-29T10:00:00Z",
        "basePacks": [
            {"itemId": 1, "iapProductId": "flower.pack.100", "shopCategory": "FLOWER", "quantity": 100, "priceInUsd": 0.99},
            {"itemId": 3, "iapProductId": "flower.pack.800", "shopCategory": "FLOWER", "quantity": 800, "priceInUsd": 4.99}
        ]})"));
}

class ShopScreenTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupShop);
        Until("PopupShop/PageFlower/Item6");
    }

    // A tab's page, shown or not.
    static Node* Page(std::string_view name) {
        Node* pages = engine::FindNode("PopupShop(Clone)/Pages");
        for (int i = 0; i < pages->ChildCount(); ++i) {
            if (pages->Child(i)->Name() == name) return pages->Child(i);
        }
        throw std::logic_error("no page " + std::string(name));
    }
};

TEST_F(ShopScreenTest, ATabComesInFromTheRightAndTheSignalFollowsTheCurrencies) {
    const Vec2 rest = Page("PageGenes")->AnchoredPosition();
    Signals::OpenShop.Send(2);
    Frames(2);
    EXPECT_TRUE(Page("PageFlower")->IsActive());
    EXPECT_GT(Page("PageGenes")->AnchoredPosition().x, rest.x);
    Wait(ShopView::TabTransitionSettleSeconds);
    EXPECT_FALSE(Page("PageFlower")->IsActive());
    EXPECT_EQ(Page("PageGenes")->AnchoredPosition(), rest);
    Signals::OpenShop.Send(4);  // amber, although the fifth toggle is the genes'
    Wait(0.5f);
    EXPECT_TRUE(Page("PageAmber")->IsActive());
    Expect("PopupShop/Info", "Amber starts the alchemist's brews.");
}

TEST_F(ShopScreenTest, TheConfigurationDrawsItsPacksAndARedrawLeavesTheirPulsesAlone) {
    ShopPromotionRuntime::TakeIn(Config());
    Frames(2);
    ASSERT_TRUE(engine::FindNode("Content/Item3"));
    EXPECT_EQ(engine::FindNode("Content/Item4"), nullptr);  // the configuration has no such pack
    Node* art = engine::FindNode("Content/Item3/Art");
    ASSERT_TRUE(art);
    const Vec2 base = art->Scale();
    Wait(2);  // well into a breath
    ASSERT_NE(art->Scale(), base);
    const Vec2 breathing = art->Scale();
    ShopPromotionRuntime::TakeIn(Config());
    ShopView::RequestRedraw();
    Frames(1);
    EXPECT_NE(art->Scale(), base) << "the redraw started the pulse again";
    EXPECT_LT(glm::distance(art->Scale(), breathing), 0.01f);
}

// The offer's end is kept to the millisecond and counted down in whole seconds, rounded up: nine left read 00:00:09.
TEST_F(ShopScreenTest, AnOffersCountdownShowsTheWholeSecondsLeft) {
    const std::shared_ptr<ShopConfigDto> config = Config();
    config->events = {{"FLASH", "2026-12-29T10:00:09Z"}};
    config->basePacks[1].offer = OfferDto{103, "flower.offer.800", 40, *UsdDecimal::Parse("2.99"), "FLASH"};
    ShopPromotionRuntime::TakeIn(config);
    Frames(2);
    Expect("Content/Item3/Discount/TimeLeft/Text", "00:00:09");
    Wait(1);
    Expect("Content/Item3/Discount/TimeLeft/Text", "00:00:08");
    Wait(7.5f);  // under half a second to go
    Expect("Content/Item3/Discount/TimeLeft/Text", "00:00:01");
}

TEST_F(ShopScreenTest, WhileAPurchaseStartsEveryTapIsIgnored) {
    Signals::OpenShop.Send(2);
    Wait(0.5f);
    ShopView::IsLockedClick() = true;
    Tap("PageGenes/Item14");
    Wait(0.5f);
    EXPECT_FALSE(BrekPopupManager::Instance()->IsShowPopup(Popup::PopupShopConfirm));
    ShopView::IsLockedClick() = false;
    Tap("PageGenes/Item14");
    Until("PopupShopConfirm/Buy");
    EXPECT_FALSE(ShopView::IsLockedClick()) << "the confirmation ends the purchase start";
}

// What a card writes on its art, and where that art's face lies. The ribbon (shop_card_ribbon) keeps its ends at their
// drawn size: its face's outline lies 36 to 38 units in from each end, and the folds behind it show beyond. The bonus
// tag (shop_tag_bonus) hangs by a hole whose rim reaches 48 units in from its left end; its face's outline lies 10 in
// from its right end.
struct Lettering {
    const char* label;
    const char* art;
    float faceFromLeft;
    float faceFromRight;
};

constexpr Lettering kNameOnRibbon{"Name", "Ribbon", 38, 38};
constexpr Lettering kBonusOnTag[] = {{"BonusTitle/NewAmount", "BonusTitle", 48, 10},
                                     {"BonusTitle/OldAmount", "BonusTitle", 48, 10}};

// The flower packs of the catalog, each with a first-purchase bonus of x3.
std::shared_ptr<ShopConfigDto> BonusConfig() {
    auto config = std::make_shared<ShopConfigDto>();
    config->serverTime = "2026-12-29T10:00:00Z";
    config->firstPurchase = FirstPurchaseDto{true, 3, false};
    for (const ShopCatalog::Entry& item : ShopCatalog::All()) {
        if (item.ShopCategory != "FLOWER") continue;
        BasePackDto& pack = config->basePacks.emplace_back();
        pack.itemId = item.Id;
        pack.iapProductId = std::string(item.IapProductId);
        pack.shopCategory = std::string(item.ShopCategory);
        pack.quantity = item.Quantity;
        pack.priceInUsd = *UsdDecimal::Parse(fmt::format("{}", item.PriceUsd));
    }
    return config;
}

// Whether it shows when its card does: its tab may be hidden.
bool ShowsOnTheCard(const Node& node, const ItemShop& card) {
    for (const Node* at = &node; at && at != card.GetNode(); at = at->Parent()) {
        if (!at->IsActiveSelf()) return false;
    }
    return true;
}

// Each of the card's letterings that shows stands on its art's face, shrunk where it must be and still readable:
// never on the folded ends or over the hole. Answers how many it measured.
int ExpectOnTheirFaces(const ItemShop& card, std::span<const Lettering> letterings) {
    constexpr float kLeastTextSize = 26;
    int measured = 0;
    for (const Lettering& lettering : letterings) {
        Node* node = card.GetNode()->Find(lettering.label);
        const Node* art = card.GetNode()->Find(lettering.art);
        EXPECT_TRUE(node && art) << lettering.label;
        if (!node || !art || !ShowsOnTheCard(*node, card)) continue;
        engine::Label* label = node->Get<engine::Label>();
        SCOPED_TRACE(card.GetNode()->Name() + " " + lettering.label + " " + label->ShownText());
        const base::Rect ink = label->TextBounds();
        const Vec2 left = art->ToLocal(node->ToWorld(ink.min));
        const Vec2 right = art->ToLocal(node->ToWorld(ink.max));
        const base::Rect face = art->LocalRect();
        EXPECT_GE(left.x, face.min.x + lettering.faceFromLeft);
        EXPECT_LE(right.x, face.max.x - lettering.faceFromRight);
        EXPECT_GE(label->Layout().size * node->Scale().y, kLeastTextSize);
        ++measured;
    }
    return measured;
}

// Every card's name, the amounts of every pack and the names of the towers, stands on its ribbon's face in every
// language; so do the amounts of every flower pack's bonus title on its tag.
TEST_F(ShopScreenTest, EveryCardsLetteringStandsOnItsArtsFaceInEveryLanguage) {
    for (const Language language : base::EnumValues<Language>()) {
        SCOPED_TRACE(base::EnumName(language));
        BrekPopupManager::Instance()->HidePopup(Popup::PopupShop);
        ShopPromotionRuntime::ResetForNewLogin();
        Wait(1);
        SetTextLanguage(language);
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupShop);
        Until("PopupShop/PageFlower/Item6");
        const auto cards = Page("PageFlower")->Parent()->GetAllInChildren<ItemShop>(true);
        int names = 0;
        for (const ItemShop* card : cards) names += ExpectOnTheirFaces(*card, {&kNameOnRibbon, 1});
        EXPECT_GE(names, 34) << "six packs of each of five currencies, no ads and three towers";

        ShopPromotionRuntime::TakeIn(BonusConfig());
        Frames(2);
        int amounts = 0;
        for (const ItemShop* card : cards) {
            if (card->ShownBonusMultiplier) amounts += ExpectOnTheirFaces(*card, kBonusOnTag);
        }
        EXPECT_EQ(amounts, 12) << "the old and the new amount of six flower packs";
    }
}

// Over a screen that has already put the menu's decor to rest, closing the shop must not wake it.
TEST_F(ShopScreenTest, TheShopBringsBackOnlyTheMenuDecorThatItPutToRest) {
    bool decorShown = false;
    std::vector<bool> sent;
    MenuDecorState::Answer(this, [&] { return decorShown; });
    Signals::MenuDecor.Stream().Subscribe(
        this, [&](const engine::Signal& signal) { sent.push_back(std::any_cast<bool>(signal.value)); });
    const auto openAndClose = [&] {
        BrekPopupManager::Instance()->HidePopup(Popup::PopupShop);
        Wait(1);
        sent.clear();
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupShop);
        Until("PopupShop/PageFlower/Item6");
        BrekPopupManager::Instance()->HidePopup(Popup::PopupShop);
        Wait(1);
        return sent;
    };
    EXPECT_EQ(openAndClose(), std::vector<bool>{}) << "the decor was already resting";
    decorShown = true;
    EXPECT_EQ(openAndClose(), (std::vector<bool>{false, true}));
}

// A tower's popup is titled with the tower's name in the player's language, as the rest of the game names it, and
// names it once; the shop table's English name of the creature never shows.
class ShopTowerPopupTest : public support::GameTest {};

TEST_F(ShopTowerPopupTest, ATowerIsTitledWithItsOwnNameInThePlayersLanguage) {
    Play("given level=3 flower=550 away=0\nuntil BtnShop\ngone PopupLoading\nwait 1\ntap BtnShop\nuntil PopupShop");
    const struct {
        const char* item;
        const char* shopName;
        const char* english;
        const char* russian;
    } towers[] = {
        {"PageTowers/Item31", "Dragonfly Priest", "Lamplighter", "Фонарщик"},
        {"PageTowers/Item32", "Mantis Dancer", "Musetis", "Музетис"},
        {"PageTowers/Item33", "Moth Alchemist", "Alcheverse", "Алхиверс"},
    };
    const auto title = [] {
        const Node* node = engine::FindNode("PopupShopTowerConfirm(Clone)/Panel/Title");
        return node ? node->Get<engine::Label>()->ShownText() : std::string("(no title)");
    };
    for (const auto& tower : towers) {
        SCOPED_TRACE(tower.item);
        SetTextLanguage(Language::English);
        Play(fmt::format("tap TabTowers\nwait 0.5\ntap {}\nuntil PopupShopTowerConfirm/Buy", tower.item));
        EXPECT_EQ(title(), tower.english);
        SetTextLanguage(Language::Russian);
        Frames(2);
        EXPECT_EQ(title(), tower.russian);
        for (const Language language : base::EnumValues<Language>()) {
            SetTextLanguage(language);
            Frames(2);
            EXPECT_NE(title(), tower.shopName) << base::EnumName(language);
            const Node* popup = engine::FindNode("PopupShopTowerConfirm(Clone)");
            ASSERT_TRUE(popup);
            int named = 0;
            for (engine::Label* label : popup->GetAllInChildren<engine::Label>()) {
                named += label->GetNode()->IsActive() && label->ShownText() == title();
            }
            EXPECT_EQ(named, 1) << base::EnumName(language);
        }
        Play("tap PopupShopTowerConfirm/Close\ngone PopupShopTowerConfirm");
    }
}

// Where the back end keeps the books, a purchase with flower is shown as made only when the reply says so and brings
// the balances after it: a reply that credits nothing says the purchase could not be made, and the player may buy
// again.
class OnlineShopTest : public support::SessionTest {};

TEST_F(OnlineShopTest, APurchaseWithFlowerIsShownMadeOnlyWhenTheReplyShowsIt) {
    support::TestBackend& backend = SignInAsGuest("shop_online");
    const auto balances = [] {
        const auto& user = *BrekDataManager::Instance()->GetUserData();
        return std::pair(user.Flower(), user.Nectar());
    };
    const auto before = balances();
    backend.Answer("/brek/shopping/purchase-v4",
                   {{.body = "{}"},
                    {.body = R"({"status": "FAILED"})"},
                    {.body = R"({"status": "SUCCESS"})"},
                    {.body = R"({"status": "FAILED", "userProperty": {"flower": 270, "nectar": 4045}})"},
                    {.body = R"({"status": "SUCCESS", "userProperty": {"flower": 270, "nectar": 4045}})"}});
    Tap("BtnShop");
    Until("PopupShop/PageFlower");
    Gone("PopupLoading");
    Signals::OpenShop.Send(1);
    Wait(0.5f);
    Tap("PageNectar/Item7");
    Until("PopupShopConfirm/Buy");
    for (int uncredited = 1; uncredited <= 4; ++uncredited) {
        SCOPED_TRACE(uncredited);
        Tap("PopupShopConfirm/Buy");
        Until("PopupMessage/Message");
        Expect("PopupMessage/Message", "The purchase could not be made. Please try again.");
        Tap("PopupMessage/Confirm");
        Gone("PopupMessage");
        EXPECT_TRUE(Shows("PopupShopConfirm/Buy"));
        EXPECT_FALSE(Shows("PopupShopConfirm/Ok"));
        EXPECT_EQ(balances(), before);
    }
    Tap("PopupShopConfirm/Buy");
    Until("PopupShopConfirm/Ok");
    EXPECT_EQ(balances(), std::pair(270, 4045));
    EXPECT_EQ(backend.Received("/brek/shopping/purchase-v4").size(), 5u);
}

// The shop's settings at the back end's `time` (after the sign-in's), with the 800 pack's offer for an event that
// ends at `offerEnds`.
std::string PacksAnswer(std::string_view time, std::string_view event, std::string_view offerEnds) {
    return fmt::format(R"({{"serverTime": "{0}", "ttlSeconds": 300, "events": [{{"eventCode": "{1}", "endAt": "{2}"}}],
        "basePacks": [
        {{"itemId": 1, "iapProductId": "flower.pack.100", "shopCategory": "FLOWER", "quantity": 100, "priceInUsd": 0.99}},
        {{"itemId": 3, "iapProductId": "flower.pack.800", "shopCategory": "FLOWER", "quantity": 800, "priceInUsd": 4.99,
          "offer": {{"itemId": 103, "iapProductId": "flower.offer.800", "discountPercent": 40, "priceInUsd": 2.99,
                     "eventCode": "{1}"}}}},
        {{"itemId": 34, "iapProductId": "noads.morerewards", "shopCategory": "REMOVE_ADS", "quantity": 1,
          "priceInUsd": 0.99}}]}})",
                       time, event, offerEnds);
}

// The device asleep longer than the shop's settings keep: the shop opened on waking asks for them, and they bring an
// offer that ends three seconds later, after which the back end has the next one. The end's ask is held until ten
// seconds after the answer before, and then made: the sleep before adds nothing to that wait, and the next offer shows.
TEST_F(OnlineShopTest, ARefreshHeldForItsSpacingAfterASleepIsAskedWhenTheSpacingEnds) {
    support::TestBackend& backend = SignInAsGuest("shop_plain");
    backend.Answer("/brek/shopping/items/v2",
                   {{.body = PacksAnswer("2026-12-29T10:10:00Z", "FLASH", "2026-12-29T10:10:03Z")},
                    {.body = PacksAnswer("2026-12-29T10:10:10Z", "WEEKEND", "2026-12-29T12:00:00Z")}});
    Play(R"(until DailyRewards/Preview
wait 1
tap DailyRewards/Preview
wait 1
tap DailyRewards/Close
gone DailyRewards)");
    Minimise();
    AdvanceClock(400);
    Restore();
    Tap("BtnShop");
    Until("Item3/Discount");
    Wait(5);
    EXPECT_FALSE(Shows("Item3/Discount")) << "the offer that ended is shown";
    Wait(7);
    EXPECT_EQ(backend.Received("/brek/shopping/items/v2").size(), 2u) << "the offer's end was not asked about";
    EXPECT_TRUE(Shows("Item3/Discount")) << "the next offer is not shown";
}

}  // namespace
}  // namespace game
