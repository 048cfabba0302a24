// The promotion popup's moving parts on the bare engine: an emitter's pool and burst slots, and a part that keeps its
// authored colour unless a track tints it and bursts only on the cues it forwards.
#include "engine/widgets/image.h"
#include "shop/logic/motion_presets.h"
#include "shop/promotions/motion/promo_motion_driver.h"
#include "shop/promotions/motion/promo_particle_emitter.h"
#include "support/engine_test.h"

namespace game {
namespace {

class PromotionPartsTest : public support::EngineTest {
protected:
    // maxBursts goes in before Configure, so the burst limit is already set when the emitter takes
    // in its preset.
    PromoParticleEmitter* Emitter(ParticlePreset preset, int maxBursts = 2) {
        auto* emitter = engine::Node::Create("Emitter")->Add<PromoParticleEmitter>();
        emitter->maxBursts = maxBursts;
        emitter->Configure(std::move(preset), {}, {});
        return emitter;
    }
};

TEST_F(PromotionPartsTest, AStreamShowsOnlyWhatItsScheduleHasSpawnedAndItsPoolHolds) {
    PromoParticleEmitter* snow = Emitter(ChristmasFaceMotion::Snow());
    snow->Arm(0);
    snow->Sample(0.29);
    EXPECT_EQ(snow->ShownCount(), 0) << "the first flake comes at 0.3 s";
    // 0.3f widened to double is about 0.300000012, while a plain 0.3 falls just short of that and
    // would still show no flake.
    snow->Sample(static_cast<double>(0.3f));  // the interval, as the preset holds it
    EXPECT_EQ(snow->ShownCount(), 1);
    // At one flake per 0.3 s, 60 s make about 200 spawns for a pool of 22, so flakes must be
    // reused or dropped rather than added as nodes.
    snow->Sample(60);
    EXPECT_GT(snow->ShownCount(), 10);
    EXPECT_LE(snow->ShownCount(), 22) << "the pool never grows";
    EXPECT_EQ(snow->GetNode()->ChildCount(), 22);
    snow->Sample(std::nan(""));
    EXPECT_EQ(snow->ShownCount(), 0);
    snow->Stop();
    snow->Sample(61);
    EXPECT_EQ(snow->ShownCount(), 0) << "a stopped stream shows nothing";
}

TEST_F(PromotionPartsTest, AThirdBurstTakesOverTheOlderOfTwoLiveOnes) {
    PromoParticleEmitter* none = Emitter(PromoIdleMotion::DriftSparkle());
    none->Burst(0, 0, 1);
    none->Sample(1.1);
    EXPECT_EQ(none->ShownCount(), 0) << "no burst particles, no burst";

    PromoParticleEmitter* hero = Emitter(EntranceMotion::Burst());
    hero->Burst(0, 0, 1.0);
    hero->Burst(100, 0, 1.1);
    hero->Sample(1.2);
    EXPECT_EQ(hero->ShownCount(), 2 * ParticlePresets::HeroBurstSparkles);
    hero->Burst(-100, 0, 1.2);
    // At 1.7 the bursts of 1.1 and 1.2 are 0.6 s and 0.5 s old and both show. Had the third burst
    // replaced the one of 1.1, the one of 1.0 would be 0.7 s old, past its life, and half the
    // sparkles would be missing.
    hero->Sample(1.7);
    EXPECT_EQ(hero->ShownCount(), 2 * ParticlePresets::HeroBurstSparkles);
    hero->Sample(1.76);
    EXPECT_EQ(hero->ShownCount(), ParticlePresets::HeroBurstSparkles)
        << "the burst of 1.1 is over; the one of 1.0 was taken over, not kept";
}

TEST_F(PromotionPartsTest, APartKeepsItsColourWithoutATintTrackAndBurstsOnlyOnItsCues) {
    auto* image = engine::Node::Create("Badge")->Add<engine::Image>();
    image->color = Color::Rgb(0x336699, 0.5f);
    auto* driver = image->GetNode()->Add<PromoMotionDriver>();
    driver->SetTracks(EntranceMotion::Badge());
    PromoParticleEmitter* burst = Emitter(EntranceMotion::Burst());
    driver->Sample(LoginPromotionLook::Bonus, 0.5);
    EXPECT_EQ(image->color, Color::Rgb(0x336699, 0.5f));

    driver->ForwardBurstCues(burst, {"BadgeBurst", ""});
    // Tick takes the time before and the time now, and returns how many cues between them reached
    // the emitter. A cue that plays but isn't on the forwarded list doesn't count.
    EXPECT_EQ(driver->Tick(LoginPromotionLook::Bonus, 0, 0.5), 0) << "HeroBurst is not forwarded";
    EXPECT_EQ(driver->Tick(LoginPromotionLook::Bonus, 0.5, 0.9), 1);
    EXPECT_EQ(driver->Tick(LoginPromotionLook::Generic, 0.5, 0.9), 0) << "the badge plays on the bonus face only";

    driver->SetTracks(GenericFaceMotion::Rays());
    driver->Sample(LoginPromotionLook::Generic, 1.3);
    EXPECT_NE(image->color.a, 0.5f);
    EXPECT_EQ(image->color.r, Color::Rgb(0x336699).r);
    // The rays' track has changed the alpha by now. Restore must bring back the authored 0.5, even
    // though the tracks were swapped after the driver's first sample.
    driver->Restore();
    EXPECT_EQ(image->color, Color::Rgb(0x336699, 0.5f));
}

}  // namespace
}  // namespace game
