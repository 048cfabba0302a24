#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "shop/logic/motion_presets.h"
#include "shop/logic/motion_track.h"
#include "shop/logic/particle_schedule.h"
#include "shop/logic/text_shine.h"

namespace game {
namespace {

using C = MotionChannel;
using E = MotionEase;
using L = LoginPromotionLook;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The shine band's tilt, tan 22 degrees, and how far it starts from the middle of a 400 x 100 box to be clear of it:
// half the width, the band's half-width of a tenth of the width, and half the height's shift at that tilt.
constexpr double kTan22 = 0.404026;
constexpr double kReach400By100 = 200 + 40 + 100 * kTan22 / 2;

const MotionTrack& Named(const MotionTracks& tracks, const std::string& name) {
    for (const MotionTrack& track : tracks) {
        if (track.name == name) return track;
    }
    ADD_FAILURE() << "no track " << name;
    return tracks.front();
}

TEST(MotionCurves, EasesStayInsideTheirEndsAndCountSegmentsInSinglePrecision) {
    for (int ease = 0; ease <= 11; ++ease) {
        EXPECT_EQ(MotionCurves::Ease(static_cast<E>(ease), -0.5), 0.0) << ease;
        EXPECT_EQ(MotionCurves::Ease(static_cast<E>(ease), 1.2), 1.0) << ease;
        EXPECT_EQ(MotionCurves::Ease(static_cast<E>(ease), NaN), 0.0) << ease;
    }
    // Halfway, worked by hand with the overshoot 1.70158: OutBack overshoots its end by 0.0877 and InBack dips as far
    // below its start; OutBounce is on its second arc, 7.5625 x (1/22)^2 = 1/64 above 0.75.
    for (const auto& [ease, halfway] : {std::pair{E::InQuad, 0.25},
                                        {E::OutQuad, 0.75},
                                        {E::InOutSine, 0.5},
                                        {E::OutSine, 0.70711},
                                        {E::OutCubic, 0.875},
                                        {E::OutBack, 1.08770},
                                        {E::InBack, -0.08770},
                                        {E::OutBounce, 0.765625}}) {
        EXPECT_NEAR(MotionCurves::Ease(ease, 0.5), halfway, 1e-5) << static_cast<int>(ease);
    }
    EXPECT_DOUBLE_EQ(MotionCurves::Ease(static_cast<E>(42), 0.3), 0.3);
    for (const auto& [duration, vibrato, count] :
         {std::tuple{0.3, 10, 3}, {0.45, 18, 8}, {0.25, 8, 2}, {0.1, 5, 2}, {NaN, 5, 2}, {20.0, 100, 1000}}) {
        EXPECT_EQ(MotionCurves::SegmentCount(duration, vibrato), count) << duration << " x " << vibrato;
    }
}

TEST(MotionCurves, PunchEndsAtRestAndShakesDrawFromTheirSeed) {
    // 0.4 s at vibrato 6 makes two segments, the first a third long: at 0.2 s the second is a quarter through its way
    // from 1 back to 0, eased out to 0.4375 of it.
    EXPECT_DOUBLE_EQ(MotionCurves::Punch(0.4, 6, 0.6, 0.2), 0.5625);
    EXPECT_EQ(MotionCurves::Punch(0.4, 6, 0.6, 0.4), 0.0);
    EXPECT_EQ(MotionCurves::Punch(0.4, 6, 0.6, 0.0), 0.0);
    // Two weighted segments: the first ends at a third of the duration, at the full amplitude.
    EXPECT_DOUBLE_EQ(MotionCurves::Punch(0.4, 6, 0.6, 0.4 / 3), 1.0);
    // A unit draw is the first output of a SplitMix64 generator started at seed:index, whose published sequence from
    // 0 begins 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4: the second is the first from the golden gamma
    // 0x9E3779B97F4A7C15, that is seed 0x9E3779B9 and index 0x7F4A7C15. A draw keeps the top 53 bits.
    const auto top53 = [](std::uint64_t output) { return static_cast<double>(output >> 11) * 0x1p-53; };
    EXPECT_EQ(MotionCurves::Unit(0, 0), top53(0xE220A8397B1DCDAFull));
    EXPECT_EQ(MotionCurves::Unit(static_cast<std::int32_t>(0x9E3779B9u), 0x7F4A7C15), top53(0x6E789E6AA1B965F4ull));
    // The first shake segment rises linearly to the cosine of the first direction: seed 0 draws 0.88331 of a turn,
    // 317.99 degrees, whose cosine is 0.74305.
    EXPECT_NEAR(MotionCurves::Shake(10, 1, 10, 90, false, 0, 0.05), 10 * 0.74305 / 2, 1e-4);
    EXPECT_NEAR(MotionCurves::Shake(10, 1, 10, 90, false, 0, 0.1 - 1e-9), 10 * 0.74305, 1e-4);
    EXPECT_EQ(MotionCurves::Shake(10, 1, 10, 90, false, 7, 1), 0.0);
    EXPECT_EQ(MotionCurves::Shake(0, 1, 10, 90, false, 7, 0.5), 0.0);
}

TEST(MotionTrack, HoldsItsStartBeforeAndItsLastTargetAfter) {
    EXPECT_EQ(MotionTrack::Once(C::Alpha, 0.4).Evaluate(3), 0.4);
    MotionTrack track = MotionTrack::Once(C::OffsetY, 160).StartingAt(0.05).To(0, 0.3125, E::OutBounce).Wait(1);
    EXPECT_EQ(track.Evaluate(0), 160);
    EXPECT_EQ(track.Evaluate(-NaN), 160);
    EXPECT_EQ(track.Evaluate(5), 0);
    EXPECT_DOUBLE_EQ(track.Evaluate(0.05 + 0.3125 / 2), 37.5);  // halfway the bounce has come 0.765625 of its way
    // A zero-length tween jumps; a loop restarts from its start value.
    MotionTrack loop = MotionTrack::Loop(C::Rotation, 0).To(45, 1, E::Linear).To(0, 0, E::Linear).Wait(1);
    EXPECT_DOUBLE_EQ(loop.Evaluate(2.5), 22.5);
    EXPECT_EQ(loop.Evaluate(1.5), 0);
    // A mirrored ease plays back the same curve in reverse time.
    const MotionTrack yoyo = MotionTrack::Yoyo(C::ScaleUniform, 1, 2, 1, E::InQuad);
    EXPECT_DOUBLE_EQ(yoyo.Evaluate(0.25), 1 + 0.0625);
    EXPECT_DOUBLE_EQ(yoyo.Evaluate(1.75), 1 + 0.0625);
}

TEST(MotionTrack, RepeatsAreCappedAndMirroringNegatesEveryValue) {
    const MotionSegment steps[] = {MotionSegment::Wait(0.1), MotionSegment::Tween(1, 0.1, E::Linear)};
    EXPECT_EQ(MotionTrack::Once(C::Alpha, 0).Repeat(5000, steps).segments.size(), 2000u);
    EXPECT_TRUE(MotionTrack::Once(C::Alpha, 0).Repeat(0, steps).segments.empty());
    MotionTrack own = MotionTrack::Once(C::Alpha, 0).To(1, 1, E::Linear);
    own.Then(own.segments);
    EXPECT_EQ(own.segments.size(), 2u);
    const MotionTrack mirrored =
        MotionTrack::Once(C::Rotation, 3).Punch(4, 1, 5, 0.5).Shake(2, 1, 5, 90, 1, false).Mirrored();
    EXPECT_EQ(mirrored.startValue, -3);
    EXPECT_EQ(mirrored.segments[0].value, -4);
    EXPECT_EQ(mirrored.segments[1].value, -2);
}

TEST(MotionTrack, LoopingShakesChangeEachCycleAndRepeatAfterTheSeedCycles) {
    const MotionTrack shake = MotionTrack::Loop(C::Rotation, 0).Shake(10, 0.45, 18, 90, 32368, false).Wait(2.75);
    const double d = shake.Duration();
    EXPECT_NE(shake.Evaluate(0.1), shake.Evaluate(d + 0.1));
    EXPECT_NEAR(shake.Evaluate(0.1), shake.Evaluate(MotionTrack::SeedCycles * d + 0.1), 1e-6);
    EXPECT_NEAR(shake.Evaluate(d + 0.1), shake.segments[0].Sample(0, 0.1, 1), 1e-9);
}

TEST(MotionTrack, CuesFireOncePerPassingInTheirWindow) {
    MotionTrack loop = MotionTrack::Loop(C::Rotation, 0).StartingAt(1.0).Wait(3.2).CueAt("Sparks", 0);
    int buffer[4];
    for (const auto& [from, to, fires] :
         {std::tuple{0.9, 1.1, 1}, {4.1, 4.3, 1}, {0.0, 10.0, 1}, {1.1, 4.1, 0}, {1.1, 1.0, 0}, {NaN, 1.1, 1}}) {
        EXPECT_EQ(loop.CuesBetween(from, to, buffer), fires) << from << ".." << to;
    }
    MotionTrack once = loop.Clone();
    once.loop = false;
    EXPECT_EQ(once.CuesBetween(0.9, 1.1, buffer), 1);
    EXPECT_EQ(once.CuesBetween(4.1, 4.3, buffer), 0);
    EXPECT_EQ(once.CuesBetween(1.0, 1.0, buffer), 0);
    // Ordered by firing time, ties by index; a full buffer keeps the earliest; a negative cue never fires.
    MotionTrack many =
        MotionTrack::Once(C::Rotation, 0).Wait(5).CueAt("c", 2).CueAt("a", 1).CueAt("b", 1).CueAt("x", -1);
    EXPECT_EQ(many.CuesBetween(0, 5, buffer), 3);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[1], 2);
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(many.CuesBetween(0, 5, std::span(buffer, 1)), 1);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(*many.CueName(0), "c");
    EXPECT_EQ(many.CueName(4), nullptr);
}

TEST(MotionPose, CombinesChannelsAndSkipsTracksOfOtherLooks) {
    const MotionTracks tracks = {MotionTrack::Once(C::Alpha, 0.2),
                                 MotionTrack::Once(C::Alpha, 0.7),
                                 MotionTrack::Once(C::Rotation, 5),
                                 MotionTrack::Once(C::Rotation, 7),
                                 MotionTrack::Once(C::ScaleX, 2),
                                 MotionTrack::Once(C::ScaleUniform, 3),
                                 MotionTrack::Once(C::OffsetX, 9).ForLooks(LoginPromotionLookMask::Seasonal)};
    const MotionPose bonus = MotionPose::Sample(tracks, L::Bonus, 0);
    EXPECT_EQ(bonus.Alpha(), 0.7);
    EXPECT_EQ(bonus.Rotation, 12);
    EXPECT_EQ(bonus.ScaleX(), 6);
    EXPECT_EQ(bonus.ScaleY(), 3);
    EXPECT_EQ(bonus.OffsetX, 0);
    EXPECT_FALSE(bonus.HasBrightness);
    EXPECT_EQ(bonus.Brightness(), 1);
    EXPECT_EQ(MotionPose::Sample(tracks, L::Christmas, 0).OffsetX, 9);
    for (int look : {4, -1}) {
        const MotionPose none = MotionPose::Sample(tracks, static_cast<L>(look), 0);
        EXPECT_FALSE(none.HasAlpha) << look;
        EXPECT_EQ(none.Rotation, 0) << look;
        EXPECT_EQ(none.ScaleX(), 1) << look;
    }
}

TEST(MotionPresets, EntranceTimesMeetAtTheBadgeFlip) {
    // The flip starts at 0.6 s and closes in 0.12 s; summed in double precision the moment falls just after 0.72, so
    // a frame at exactly 0.72 still shows the text for 1.
    EXPECT_NEAR(EntranceMotion::TextToMultiplierSeconds, 0.72, 1e-12);
    EXPECT_GT(EntranceMotion::TextToMultiplierSeconds, 0.72);
    EXPECT_EQ(EntranceMotion::IdleStart(L::Bonus), 1.27);
    for (L look : {L::Generic, L::Christmas, L::LunarNewYear}) EXPECT_EQ(EntranceMotion::IdleStart(look), 0.51875);
    const MotionTracks badge = EntranceMotion::Badge();
    ASSERT_EQ(badge.size(), 4u);
    EXPECT_EQ(badge[0].name, "badge pop");
    EXPECT_EQ(badge[0].cues[0].name, "HeroBurst");
    EXPECT_DOUBLE_EQ(badge[0].cues[0].seconds, 0.09375);
    const MotionTrack& flip = Named(badge, "badge flip");
    EXPECT_EQ(flip.Evaluate(EntranceMotion::TextToMultiplierSeconds), 0);
    EXPECT_EQ(flip.cues[0].name, "TextToMultiplier");
    EXPECT_EQ(Named(badge, "badge punch").cues[0].seconds, 0);
    // Every part that pops in starts the show at nothing, so the first frame already shows the entrance.
    EXPECT_EQ(MotionPose::Sample(badge, L::Bonus, 0).ScaleX(), 0);
    EXPECT_EQ(MotionPose::Sample(EntranceMotion::Cta(), L::Generic, 0).ScaleY(), 0);
    EXPECT_EQ(MotionPose::Sample(EntranceMotion::Body(), L::Generic, 0).Alpha(), 0);
    EXPECT_EQ(MotionPose::Sample(badge, L::Generic, 0).ScaleX(), 1);
    const MotionTrack shine = EntranceMotion::BodyShine(400, 100)[0];
    EXPECT_NEAR(shine.startValue, -kReach400By100, 1e-4);
    // At rest once the entrance is over.
    for (const MotionTracks& part :
         {EntranceMotion::Board(), EntranceMotion::Title(), EntranceMotion::Illustration(), badge,
          EntranceMotion::BasketTag(), EntranceMotion::Cta(), EntranceMotion::Body()}) {
        for (L look : {L::Bonus, L::Christmas}) {
            const MotionPose pose = MotionPose::Sample(part, look, EntranceMotion::IdleStart(look));
            EXPECT_NEAR(pose.ScaleX(), 1, 1e-12) << part[0].name;
            EXPECT_NEAR(pose.ScaleY(), 1, 1e-12) << part[0].name;
            EXPECT_NEAR(pose.Rotation, 0, 1e-12) << part[0].name;
            EXPECT_NEAR(pose.OffsetY, 0, 1e-12) << part[0].name;
            EXPECT_EQ(pose.Alpha(), 1) << part[0].name;
        }
    }
}

TEST(MotionPresets, EveryLoopKeepsItsCycle) {
    const std::pair<MotionTracks, double> cycles[] = {
        {{PromoIdleMotion::Cta()[2], PromoIdleMotion::Cta()[3]}, 3.55},
        {PromoIdleMotion::Clock(), 1},
        {PromoIdleMotion::Illustration(), 3.06},
        {PromoIdleMotion::TitleWave(), 1.6},
        {PromoIdleMotion::TitleShine(300, 80, TextShineBand::Slope), 6.1},
        {GenericFaceMotion::Body(), 3.04},
        {GenericFaceMotion::Lid(), 3.04},
        {GenericFaceMotion::Rays(), 3.04},
        {ChristmasFaceMotion::BulbGlow(4), 1.58},
        {ChristmasFaceMotion::BulbTint(0), 1.58},
        {ChristmasFaceMotion::SantaArm(), 3.27},
        {LunarNewYearBoardMotion::LanternGlow(0), 1.4},
        {LunarNewYearBoardMotion::Branch(1), 3.35},
        {LunarNewYearBoardMotion::Firecrackers(1), 3.2},
        {StarTwinkleMotion::CrateStars(0), 2.35},
        {StarTwinkleMotion::BasketStars(2), 2.15},
    };
    for (const auto& [tracks, cycle] : cycles) {
        for (const MotionTrack& track : tracks) {
            if (track.name == "basket bob") continue;
            EXPECT_TRUE(track.loop) << track.name;
            EXPECT_NEAR(track.Duration(), cycle, 1e-9) << track.name;
        }
    }
    const MotionTracks cta = PromoIdleMotion::Cta();
    ASSERT_EQ(cta.size(), 4u);
    EXPECT_EQ(cta[0].name, "cta breath (bonus)");
    EXPECT_EQ(cta[0].startSeconds, 1.27);
    EXPECT_EQ(cta[1].name, "cta breath (seasonal)");
    EXPECT_EQ(cta[1].looks, LoginPromotionLookMask::Seasonal);
    EXPECT_EQ(cta[1].startSeconds, 0.51875);
    EXPECT_EQ(PromoIdleMotion::ShineBarWidth(100), 24);
    EXPECT_EQ(PromoIdleMotion::ShineBarWidth(NaN), 24);
    EXPECT_EQ(PromoIdleMotion::ShineBarWidth(400), 48);
}

TEST(MotionPresets, SeasonalDecorationsSwingAndSparkOnTime) {
    const MotionTrack gold = ChristmasFaceMotion::Bauble(1)[0];
    const MotionTrack red = ChristmasFaceMotion::Bauble(0)[0];
    EXPECT_EQ(gold.name, "Christmas bauble gold: swing");
    EXPECT_EQ(gold.Evaluate(0.4), 8);
    EXPECT_EQ(gold.Evaluate(2.0), -8);
    EXPECT_EQ(red.Evaluate(0), -8);
    EXPECT_EQ(red.Evaluate(1.6), 8);
    const MotionTrack bulb = ChristmasFaceMotion::BulbNode(9)[0];
    EXPECT_EQ(bulb.name, "Christmas bulb R6: swing");
    EXPECT_DOUBLE_EQ(bulb.startSeconds, 5 * 0.17);
    EXPECT_EQ(ChristmasFaceMotion::Bulb(0, "glow alpha"), "Christmas bulb L1: glow alpha");
    EXPECT_EQ(ChristmasFaceMotion::BulbColor(-1), ChristmasBulbColor::Red);
    EXPECT_EQ(ChristmasFaceMotion::BulbColor(3), ChristmasBulbColor::Gold);
    constexpr int steps[] = {0, 1, 2, 2, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ChristmasFaceMotion::ChaseStep(i), steps[i]);
    // The glow scale jumps from dimmed back to its start at every cycle.
    const MotionTrack glowScale = ChristmasFaceMotion::BulbGlow(0)[1];
    EXPECT_EQ(glowScale.Evaluate(1.57), 0.85);
    EXPECT_EQ(glowScale.Evaluate(1.58), 1);

    const MotionTrack right = LunarNewYearBoardMotion::Firecrackers(1)[0];
    EXPECT_EQ(right.name, "FirecrackersRight");
    EXPECT_EQ(right.Evaluate(2.6), 0);
    EXPECT_NE(right.Evaluate(2.7), 0);
    int cue[2];
    EXPECT_EQ(right.CuesBetween(2.55, 2.61, cue), 1);
    EXPECT_EQ(*right.CueName(cue[0]), "Sparks");
    EXPECT_EQ(right.CuesBetween(2.61, 5.79, cue), 0);
    EXPECT_EQ(right.CuesBetween(5.79, 5.81, cue), 1);
    EXPECT_EQ(LunarNewYearBoardMotion::Firecrackers(0)[0].startSeconds, 1.0);
    EXPECT_EQ(LunarNewYearBoardMotion::Branch(1)[0].startValue, 3);
    EXPECT_EQ(GenericFaceMotion::Body()[0].cues[0].name, "giftSparkles");
}

TEST(MotionPresets, StarsTakeTurnsAndRefuseAnIndexOutsideTheirCount) {
    const MotionTracks star = StarTwinkleMotion::Build("Crate star ", 3, 4, 0.4, 0.3, LoginPromotionLookMask::Bonus);
    ASSERT_EQ(star.size(), 3u);
    EXPECT_EQ(star[0].name, "Crate star 3 scale");
    EXPECT_EQ(star[1].name, "Crate star 3 alpha");
    EXPECT_EQ(star[2].name, "Crate star 3 turn");
    EXPECT_EQ(star[0].channel, C::ScaleUniform);
    EXPECT_DOUBLE_EQ(star[0].segments.front().seconds, 1.2);
    EXPECT_NEAR(star[0].segments.back().seconds, 0.06, 1e-12);
    EXPECT_NEAR(star[0].Duration(), 2.35, 1e-12);
    EXPECT_EQ(star[2].Evaluate(1.2 + 0.65 + 0.44 + 0.01), 0);  // turned to 45 degrees, held, and back at once
    EXPECT_THROW(StarTwinkleMotion::Build("Crate star ", 4, 4, 0.4, 0.3, LoginPromotionLookMask::Bonus),
                 std::out_of_range);
    EXPECT_THROW(StarTwinkleMotion::CrateStars(-1), std::out_of_range);
}

TEST(TextShineBand, LightsARaisedCosineBandAndBlendsBytes) {
    EXPECT_NEAR(TextShineBand::Slope, kTan22, 1e-5);
    EXPECT_NEAR(TextShineBand::Reach(400, 100), kReach400By100, 1e-4);
    EXPECT_EQ(TextShineBand::HalfWidth(100), 24);
    EXPECT_EQ(TextShineBand::Reach(NaN, -5), 24);
    EXPECT_DOUBLE_EQ(TextShineBand::Weight(10, 0, 10, 20), 1);
    EXPECT_DOUBLE_EQ(TextShineBand::Weight(20, 0, 10, 20), 0.5);
    EXPECT_DOUBLE_EQ(TextShineBand::Weight(10 - TextShineBand::Slope * 10, 10, 0, 20), 0.5);
    EXPECT_EQ(TextShineBand::Weight(30, 0, 10, 20), 0);
    EXPECT_EQ(TextShineBand::Weight(NaN, 0, 10, 20), 0);
    for (const auto& [rest, shine, weight, blended] :
         {std::tuple{100, 200, 0.5, 150}, {200, 100, 0.25, 175}, {10, 250, 1.5, 250}, {10, 250, NaN, 10}}) {
        EXPECT_EQ(TextShineBand::Blend(static_cast<std::uint8_t>(rest), static_cast<std::uint8_t>(shine), weight),
                  blended);
    }
    EXPECT_TRUE(TextShineBand::LightsBox(0, 0, 100, 10, 110, 20, 0));
    EXPECT_FALSE(TextShineBand::LightsBox(0, 0, 100, 10, 120, 20, 0));
    EXPECT_FALSE(TextShineBand::LightsBox(0, 10, 100, 0, 50, 20, 0));
    EXPECT_EQ(TextShineBand::SweepCentre(0, 0, 0, 100, 10, 20, 0), -20);
    EXPECT_EQ(TextShineBand::SweepCentre(1, 0, 0, 100, 10, 20, 0), 120);
}

TEST(TextShineBand, SweepsDuringTheFirstTweenAndWavesFromLeftToRight) {
    const MotionTrack shine = PromoIdleMotion::TitleShine(300, 80, TextShineBand::Slope)[0];
    EXPECT_EQ(TextShineBand::Progress(&shine, 1.27 + 1.0), 0);
    EXPECT_NEAR(TextShineBand::Progress(&shine, 1.27 + 1.8), 0.5, 1e-12);
    EXPECT_EQ(TextShineBand::Progress(&shine, 1.27 + 3), 1);
    EXPECT_EQ(TextShineBand::Progress(nullptr, 1), 0);
    EXPECT_EQ(TextWave::Delay(100, 0, 100, 0.5), 0.5);
    EXPECT_EQ(TextWave::Delay(25, 0, 100, 0.5), 0.125);
    EXPECT_EQ(TextWave::Delay(-5, 0, 100, 0.5), 0);
    EXPECT_EQ(TextWave::Delay(5, 5, 5, 0.5), 0);
    EXPECT_EQ(TextWave::Delay(50, 0, 100, 0), 0);
}

// A particle's draws are the same whenever it is sampled, spread evenly over [0, 1), and independent from one
// channel, index or seed to the next; a snowflake lives 4 s plus 2.5 s times its lifetime draw.
TEST(ParticleSchedule, DrawsEachQuantityFromItsOwnChannel) {
    // Worked by hand through the two mixes, seed 20896 high and index 0 low: channel 0 (the area) draws
    // 0.3031556186679941 and channel 3 (the lifetime) 0.6658664055775805, so the first snowflake lives
    // 4 + 2.5 x 0.6658664055775805 = 5.664666013943951 s.
    EXPECT_DOUBLE_EQ(ParticleSchedule::Random01(20896, 0, ParticleSchedule::ChannelArea), 0.3031556186679941);
    EXPECT_DOUBLE_EQ(ParticleSchedule::Random01(20896, 0, ParticleSchedule::ChannelLifetime), 0.6658664055775805);
    const ParticlePreset snow = ParticlePresets::Snow();
    EXPECT_NEAR(ParticleSchedule::Lifetime(&snow, 0), 5.664666013943951, 1e-12);
    EXPECT_EQ(ParticleSchedule::Lifetime(&snow, -1), 0);
    EXPECT_EQ(ParticleSchedule::Lifetime(nullptr, 0), 0);
    constexpr int kDraws = 4000;
    double sum = 0, sumOfSquares = 0, sumOfProducts = 0;
    int equalToNext = 0;
    for (int index = 0; index < kDraws; ++index) {
        const double area = ParticleSchedule::Random01(20896, index, ParticleSchedule::ChannelArea);
        const double lifetime = ParticleSchedule::Random01(20896, index, ParticleSchedule::ChannelLifetime);
        ASSERT_GE(area, 0);
        ASSERT_LT(area, 1);
        EXPECT_EQ(area, ParticleSchedule::Random01(20896, index, ParticleSchedule::ChannelArea));
        sum += area;
        sumOfSquares += area * area;
        sumOfProducts += (area - 0.5) * (lifetime - 0.5);
        equalToNext += area == ParticleSchedule::Random01(20896, index + 1, ParticleSchedule::ChannelArea) ||
                       area == ParticleSchedule::Random01(20897, index, ParticleSchedule::ChannelArea) ||
                       area == lifetime;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);               // a uniform draw averages 1/2
    EXPECT_NEAR(sumOfSquares / kDraws, 1.0 / 3, 0.02);  // and its square 1/3
    EXPECT_NEAR(sumOfProducts / kDraws, 0, 0.01);       // two channels do not move together
    EXPECT_EQ(equalToNext, 0);
}

TEST(ParticleSchedule, PoolsHoldTheMostParticlesAliveAtOnce) {
    const std::pair<ParticlePreset, int> pools[] = {
        {ParticlePresets::Snow(), 22},
        {ParticlePresets::Petals(), 22},
        {ParticlePresets::Confetti(), 30},
        {ParticlePresets::DriftSparkle(), 7},
        {ParticlePresets::BlossomGlint(), 3},
        {ParticlePresets::BranchPetal(), 7},
        {ParticlePresets::HeroBurst(), 14},
        {ParticlePresets::GiftSparkles(), 9},
        {LunarNewYearBoardMotion::FirecrackerSparks(0), 18},
    };
    for (const auto& [preset, size] : pools) EXPECT_EQ(ParticleSchedule::PoolSize(&preset), size) << preset.seed;
    const ParticlePreset lone = ParticlePresets::FirecrackerSparks({});
    EXPECT_EQ(lone.burstCount, 6);
    ASSERT_EQ(lone.areas.size(), 1u);
    EXPECT_EQ(lone.areas[0].xMax, 0);
    EXPECT_EQ(ParticleSchedule::PoolSize(nullptr), 0);
}

TEST(ParticleSchedule, StreamsShowOnlyWhatHasSpawnedAndIsStillYoung) {
    const ParticlePreset snow = ParticlePresets::Snow();
    int first = -1;
    int end = -1;
    ParticleSchedule::StreamWindow(&snow, 0.29, first, end);
    EXPECT_EQ(end - first, 0);
    const double spawn = static_cast<double>(0.3f);
    ParticleSchedule::StreamWindow(&snow, spawn, first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(ParticleSchedule::SpawnTime(&snow, 0), spawn);
    EXPECT_TRUE(ParticleSchedule::Pose(&snow, 0, 0).Alive);
    // Long after the start the window slides and never outgrows the pool.
    ParticleSchedule::StreamWindow(&snow, 100, first, end);
    EXPECT_EQ(end, 333);
    EXPECT_LE(end - first, 22);
    EXPECT_GE(100 - (first + 1) * spawn, 0);
    EXPECT_LE(100 - (first + 1) * spawn, 6.5);
    EXPECT_GT(100 - first * spawn, 6.5);
    ParticleSchedule::StreamWindow(&snow, NaN, first, end);
    EXPECT_EQ(end, 0);
}

TEST(ParticleSchedule, PicksFollowTheirMode) {
    for (ParticlePick pick : {ParticlePick::Cycle(), ParticlePick::Random(), ParticlePick::Weighted({0, 1}),
                              ParticlePick::Pattern(2, {{1, 0, 1}})}) {
        EXPECT_EQ(ParticleSchedule::Pick(pick, 1, 5, 3, 0), 0);
    }
    const ParticlePick pattern = ParticlePresets::Petals().spritePick;
    constexpr int sprites[] = {0, 1, 0, 2, 0, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ParticleSchedule::Pick(pattern, 3, 0, i, 12), sprites[i]);
    EXPECT_EQ(ParticleSchedule::Pick(ParticlePick::Cycle(), 3, 0, -1, 0), 2);
    EXPECT_EQ(ParticleSchedule::Weighted({0, -1, static_cast<float>(NaN)}, 3, 0.5), 0);
    EXPECT_EQ(ParticleSchedule::Weighted({1, 3}, 2, 0.3), 1);
    EXPECT_EQ(ParticleSchedule::Weighted({1, 3}, 2, 0.2), 0);
}

TEST(ParticleSchedule, PosesFollowTheirPath) {
    ParticlePreset hero = ParticlePresets::HeroBurst();
    hero.angleJitter = 0;
    hero.distanceMin = hero.distanceMax = 100;
    for (int i = 0; i < 14; ++i) {
        const ParticlePose pose = ParticleSchedule::Pose(&hero, i, ParticleSchedule::Lifetime(&hero, i));
        const double angle = i * 360.0 / 14 * MotionCurves::RadiansPerDegree;
        EXPECT_NEAR(pose.X, 100 * std::cos(angle), 1e-3) << i;
        EXPECT_NEAR(pose.Y, 100 * std::sin(angle), 1e-3) << i;
        // Alive to the very end of its life, faded out by then.
        EXPECT_TRUE(pose.Alive);
        EXPECT_EQ(pose.Alpha, 0);
    }
    EXPECT_FALSE(ParticleSchedule::Pose(&hero, 0, 0.65).Alive);
    EXPECT_FALSE(ParticleSchedule::Pose(&hero, 0, -0.1).Alive);
    EXPECT_NEAR(ParticleSchedule::Pose(&hero, 0, 0).Scale, 0.3, 1e-6);

    const ParticlePreset snow = ParticlePresets::Snow();
    const ParticlePose born = ParticleSchedule::Pose(&snow, 4, 0);
    EXPECT_EQ(born.Y, 470);
    EXPECT_EQ(born.Rotation, 0);
    EXPECT_EQ(born.Tint, 0);
    const double life = ParticleSchedule::Lifetime(&snow, 4);
    EXPECT_EQ(ParticleSchedule::Pose(&snow, 4, life).Y, -470);
    // Out to its own amplitude, back to its lane, out again: its sway draw of 0.83646 makes 50 x (2 x 0.83646 - 1),
    // 33.646 to the right of where it was born, at x = -385.471.
    constexpr double sway = 33.646;
    EXPECT_NEAR(born.X, -385.471, 1e-3);
    EXPECT_NEAR(ParticleSchedule::Pose(&snow, 4, life / 3).X - born.X, sway, 1e-3);
    EXPECT_NEAR(ParticleSchedule::Pose(&snow, 4, 2 * life / 3).X, born.X, 1e-3);
    EXPECT_NEAR(ParticleSchedule::Pose(&snow, 4, life).X - born.X, sway, 1e-3);

    const ParticlePreset petal = ParticlePresets::BranchPetal();
    const ParticlePose leaving = ParticleSchedule::Pose(&petal, 0, 1);
    const ParticlePose start = ParticleSchedule::Pose(&petal, 0, 0);
    EXPECT_GT(leaving.X, start.X);  // the peach side drifts toward the middle
    EXPECT_LT(leaving.Y, start.Y);
    EXPECT_EQ(ParticleSchedule::Pose(&petal, 1, 0).Sprite, 1);
    EXPECT_EQ(ParticleSchedule::Pose(&petal, 1, 0).X >= 395, true);

    const ParticlePreset glint = ParticlePresets::BlossomGlint();
    EXPECT_EQ(ParticleSchedule::Pose(&glint, 0, 0).Scale, 0);
    EXPECT_NEAR(ParticleSchedule::Pose(&glint, 0, 0.6).Rotation, 45, 1e-4);
    EXPECT_EQ(ParticleSchedule::Pose(nullptr, 0, 0).Alive, false);
}

}  // namespace
}  // namespace game
