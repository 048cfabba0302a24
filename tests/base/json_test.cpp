/*
 * Reads small JSON texts into a struct derived from another and writes them back, comparing exact
 * text, field values and whole error messages. Lenient reading takes names in another case,
 * numbers given as text and unknown fields; strict reading refuses an unknown field.
 */
#include "base/json.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// AMBER = 4 leaves a gap: POLLEN becomes 5, and 3 has no name, which the refusal of "coin":3 below
// rests on.
NAMED_ENUM(Coin, FLOWER, NECTAR, AMBER = 4, POLLEN);

struct Price {
    Coin coin = Coin::FLOWER;
    int amount = 7;
    FIELDS(coin, As("qty", amount));
};

struct Offer : Price {
    float discount = 0;
    std::optional<std::string> note;
    std::vector<std::shared_ptr<Price>> extras;
    FIELDS_WITH_BASE(Price, discount, note, extras);
};

// A text that is read without error gives "no error", so a missing refusal shows up as a plain
// mismatch of strings.
std::string ErrorOf(std::string_view text, JsonMode mode) {
    try {
        FromJsonText<Offer>(text, mode);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, WritesFieldsInOrderAndLeavesOutNulls) {
    const Offer offer{{Coin::POLLEN, 3}, 0.1f, std::nullopt, {std::make_shared<Price>()}};
    const std::string text = R"({"coin":5,"qty":3,"discount":0.1,"extras":[{"coin":0,"qty":7}]})";
    EXPECT_EQ(ToJsonText(offer), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Offer>(text)), text);
    // This compares pointers, not prices: the copy must hold a Price of its own.
    EXPECT_NE(DeepCopy(offer).extras[0], offer.extras[0]);
}

TEST(Json, IsLenientWithPeers) {
    const auto offer = FromJsonText<Offer>(R"({"COIN":"AMBER","qty":null,"discount":"0.5","note":12,"new":1})");
    EXPECT_EQ(offer.coin, Coin::AMBER);
    // A null leaves the member at its default, 7.
    EXPECT_EQ(offer.amount, 7);
    EXPECT_EQ(offer.discount, 0.5f);
    EXPECT_EQ(offer.note, "12");
}

TEST(Json, ErrorsNameTheMember) {
    EXPECT_EQ(ErrorOf(R"({"extras":[{},{"qty":1.5}]})", JsonMode::Lenient), "extras.1.qty: expected a whole number");
    EXPECT_EQ(ErrorOf(R"({"qty":3000000000})", JsonMode::Lenient), "qty: 3000000000 is out of range");
    EXPECT_EQ(ErrorOf(R"({"coin":"GOLD"})", JsonMode::Lenient), "coin: \"GOLD\" is not one of the choices");
    EXPECT_EQ(ErrorOf(R"({"coin":3})", JsonMode::Lenient), "coin: 3 is not one of the choices");
    EXPECT_EQ(ErrorOf(R"({"coin":"99"})", JsonMode::Lenient), "coin: 99 is not one of the choices");
    EXPECT_EQ(ErrorOf(R"({"coin":-1})", JsonMode::Strict), "coin: -1 is not one of the choices");
    EXPECT_EQ(ErrorOf(R"({"new":1})", JsonMode::Strict), "unknown field \"new\"");
    EXPECT_EQ(ErrorOf("{\n\n]", JsonMode::Strict), "line 3: syntax error");
}

}  // namespace
}  // namespace base
