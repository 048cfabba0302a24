/*
 * Turns preset names into motion tracks and particle presets through two tables that map each name
 * to a maker function. Tracks and Particles look a name up and run its maker on every request, so
 * nothing made is cached here. The tables are built on first use and do not change afterwards. The
 * name lists are drawn from the same tables, so a new table entry is listed without further work.
 */
#include "shop/logic/promo_motion_library.h"

#include <functional>
#include <map>

#include "shop/logic/motion_presets.h"
#include "shop/logic/text_shine.h"

namespace game::PromoMotionLibrary {
namespace {

using Maker = std::function<MotionTracks(double width, double height)>;

// Adapts a maker without parameters to the common Maker signature by dropping the size. The
// callable is copied into the lambda and lives as long as the table, so whatever it captures must
// be held by value.
template <class F>
Maker Plain(F make) {
    return [make](double, double) { return make(); };
}

// std::less<> lets find take a string_view without building a std::string first. The map is a
// function-local static, so it is filled once, at the first call, also when several threads ask at
// the same time.
const std::map<std::string, Maker, std::less<>>& TrackTable() {
    // The lambda is called at once: it fills a map that it can still change and hands it over as a
    // constant. Entries are assigned by key, so a name given twice would silently keep the later
    // maker.
    static const auto table = [] {
        std::map<std::string, Maker, std::less<>> t;
        t["Entrance.Board"] = Plain(&EntranceMotion::Board);
        t["Entrance.Title"] = Plain(&EntranceMotion::Title);
        t["Entrance.Illustration"] = Plain(&EntranceMotion::Illustration);
        t["Entrance.Badge"] = Plain(&EntranceMotion::Badge);
        t["Entrance.BasketTag"] = Plain(&EntranceMotion::BasketTag);
        t["Entrance.Cta"] = Plain(&EntranceMotion::Cta);
        t["Entrance.Body"] = Plain(&EntranceMotion::Body);
        t["Entrance.BodyShine"] = [](double w, double h) { return EntranceMotion::BodyShine(w, h); };
        t["Idle.Glow"] = Plain(&PromoIdleMotion::Glow);
        t["Idle.Badge"] = Plain(&PromoIdleMotion::Badge);
        // This shine depends on the width alone, so the height is dropped here.
        t["Idle.BadgeShine"] = [](double w, double) { return PromoIdleMotion::BadgeShine(w); };
        t["Idle.Cta"] = Plain(&PromoIdleMotion::Cta);
        t["Idle.CtaGlow"] = Plain(&PromoIdleMotion::CtaGlow);
        t["Idle.CtaShine"] = [](double w, double) { return PromoIdleMotion::CtaShine(w); };
        t["Idle.Clock"] = Plain(&PromoIdleMotion::Clock);
        t["Idle.Illustration"] = Plain(&PromoIdleMotion::Illustration);
        t["Idle.BasketTag"] = Plain(&PromoIdleMotion::BasketTag);
        t["Idle.TitleWave"] = Plain(&PromoIdleMotion::TitleWave);
        // The slope is fixed here because the common signature has room for the width and the
        // height only.
        t["Idle.TitleShine"] = [](double w, double h) {
            return PromoIdleMotion::TitleShine(w, h, TextShineBand::Slope);
        };
        t["Gift.Body"] = Plain(&GenericFaceMotion::Body);
        t["Gift.Lid"] = Plain(&GenericFaceMotion::Lid);
        t["Gift.Rays"] = Plain(&GenericFaceMotion::Rays);
        t["Gift.WarmGlow"] = Plain(&GenericFaceMotion::WarmGlow);
        t["Christmas.BaubleRed"] = Plain([] { return ChristmasFaceMotion::Bauble(ChristmasFaceMotion::RedBauble); });
        t["Christmas.BaubleGold"] = Plain([] { return ChristmasFaceMotion::Bauble(ChristmasFaceMotion::GoldBauble); });
        t["Christmas.SantaArm"] = Plain(&ChristmasFaceMotion::SantaArm);
        // Each bulb gets three entries, from "Christmas.Bulb0.Swing" to "Christmas.Bulb5.Tint".
        // The number in the name is the index handed to the maker, and it is captured by value
        // because the makers run long after the loop has ended.
        for (int bulb = 0; bulb < 6; ++bulb) {
            const std::string name = "Christmas.Bulb" + std::to_string(bulb);
            t[name + ".Swing"] = Plain([bulb] { return ChristmasFaceMotion::BulbNode(bulb); });
            t[name + ".Glow"] = Plain([bulb] { return ChristmasFaceMotion::BulbGlow(bulb); });
            t[name + ".Tint"] = Plain([bulb] { return ChristmasFaceMotion::BulbTint(bulb); });
        }
        t["Lion.Body"] = Plain(&LionDanceMotion::Body);
        t["Lion.Head"] = Plain(&LionDanceMotion::Head);
        t["Lion.Tail"] = Plain(&LionDanceMotion::Tail);
        for (const auto& [side, suffix] :
             {std::pair{LunarNewYearBoardMotion::Left, ".Left"}, std::pair{LunarNewYearBoardMotion::Right, ".Right"}}) {
            // A copy for the makers to capture by value: the pair that side refers to is gone once
            // the loop ends.
            const int s = side;
            t[std::string("Lunar.Lantern") + suffix] = Plain([s] { return LunarNewYearBoardMotion::Lantern(s); });
            t[std::string("Lunar.LanternGlow") + suffix] =
                Plain([s] { return LunarNewYearBoardMotion::LanternGlow(s); });
            t[std::string("Lunar.Branch") + suffix] = Plain([s] { return LunarNewYearBoardMotion::Branch(s); });
            t[std::string("Lunar.Firecrackers") + suffix] =
                Plain([s] { return LunarNewYearBoardMotion::Firecrackers(s); });
        }
        // Gives the names "Stars.Crate0" to "Stars.Crate3"; the basket below has only 0 to 2.
        for (int star = 0; star < 4; ++star) {
            t["Stars.Crate" + std::to_string(star)] = Plain([star] { return StarTwinkleMotion::CrateStars(star); });
        }
        for (int star = 0; star < 3; ++star) {
            t["Stars.Basket" + std::to_string(star)] = Plain([star] { return StarTwinkleMotion::BasketStars(star); });
        }
        return t;
    }();
    return table;
}

// Particle makers take no size. The sparks need a side, so each side has a name of its own and a
// lambda that fixes the argument.
const std::map<std::string, std::function<ParticlePreset()>, std::less<>>& ParticleTable() {
    static const std::map<std::string, std::function<ParticlePreset()>, std::less<>> table = {
        {"Snow", &ChristmasFaceMotion::Snow},
        {"Petals", &LunarNewYearBoardMotion::FallingPetals},
        {"Confetti", &GenericFaceMotion::Confetti},
        {"DriftSparkle", &PromoIdleMotion::DriftSparkle},
        {"HeroBurst", &EntranceMotion::Burst},
        {"GiftSparkles", &GenericFaceMotion::Sparkles},
        {"FirecrackerSparks.Left",
         [] { return LunarNewYearBoardMotion::FirecrackerSparks(LunarNewYearBoardMotion::Left); }},
        {"FirecrackerSparks.Right",
         [] { return LunarNewYearBoardMotion::FirecrackerSparks(LunarNewYearBoardMotion::Right); }},
        {"BlossomGlint", &LunarNewYearBoardMotion::BlossomGlints},
        {"BranchPetal", &LunarNewYearBoardMotion::BranchPetals},
    };
    return table;
}

// A template because the two tables hold different maker types. The map is walked in key order, so
// the names come out sorted: "Christmas.BaubleGold" stands before "Christmas.BaubleRed", whatever
// the order of insertion.
template <class Table>
std::vector<std::string> NamesOf(const Table& table) {
    std::vector<std::string> names;
    for (const auto& [name, make] : table) names.push_back(name);
    return names;
}

}  // namespace

// The name must match exactly, including upper and lower case. The size reaches the maker
// unchecked and matters only to the shines.
std::optional<MotionTracks> Tracks(std::string_view name, double width, double height) {
    const auto found = TrackTable().find(name);
    if (found == TrackTable().end()) return std::nullopt;
    return found->second(width, height);
}

std::optional<ParticlePreset> Particles(std::string_view name) {
    const auto found = ParticleTable().find(name);
    if (found == ParticleTable().end()) return std::nullopt;
    return found->second();
}

// The list is copied from the table once; the returned reference stays good for later calls.
const std::vector<std::string>& TrackNames() {
    static const std::vector<std::string> names = NamesOf(TrackTable());
    return names;
}

const std::vector<std::string>& ParticleNames() {
    static const std::vector<std::string> names = NamesOf(ParticleTable());
    return names;
}

}  // namespace game::PromoMotionLibrary
