// How every part of the login promotion popup moves, look by look: the entrance all looks share, the idle loop after
// it, the gift, the Christmas decorations, the lion and the lunar board, the twinkling stars, and the particles each
// emitter plays. Every operation returns fresh tracks or presets, built once when the popup is put together.
#pragma once

#include <string>
#include <vector>

#include "shop/logic/motion_track.h"
#include "shop/logic/particle_schedule.h"

namespace game {

namespace ParticlePresets {
constexpr ParticleTint White{1, 1, 1, 1};
constexpr ParticleTint Gold{1, 0.85f, 0.35f, 1};
// The board's centre lies at half of these, 680 and 454.5, in picture pixels. Measured from there
// with y up, the picture's top left corner is at -680, 454.5.
constexpr float BoardWidth = 1360;
constexpr float BoardHeight = 909;
constexpr int HeroBurstSparkles = 14;
constexpr int FirecrackerSparksPerTip = 6;
constexpr int GiftSparkleCount = 9;
// This is 0.2 radians in degrees.
constexpr float HeroJitterDegrees = 11.459156f;
constexpr float GlintGrowSeconds = 0.18f;
constexpr float GlintTurnSeconds = 0.5f;
constexpr float GlintShrinkSeconds = 0.25f;
// These indices and the branch ones below number separate sets: 1 is the mai flower here and the
// mai sprite there.
constexpr int PeachPetalSprite = 0, MaiFlowerSprite = 1, MaiPetalSprite = 2;
constexpr int BranchPeachSprite = 0, BranchMaiSprite = 1;

ParticlePreset Falling(int seed, float width, float height, float interval);
ParticlePreset Snow();
ParticlePreset Petals();
ParticlePreset Confetti();
ParticlePreset DriftSparkle();
ParticlePreset HeroBurst();
ParticlePreset GiftSparkles();
ParticlePreset FirecrackerSparks(const std::vector<ParticleArea>& tips);
ParticlePreset BlossomGlint();
ParticlePreset BranchPetal();
ParticleArea PeachBlossoms();
ParticleArea MaiBlossoms();
// A rectangle in pixels of the board picture (origin top left, y down) as a box about the board's centre, y up.
ParticleArea BoardPixels(float left, float right, float top, float bottom);
}  // namespace ParticlePresets

namespace EntranceMotion {
// The start times below are literals and do not follow this value. The five of them are equal at
// 0.05, so those parts begin together.
constexpr double StaggerStepSeconds = 0;
// Nothing in this header is computed from this factor, so changing it alone leaves the literal
// times below as they are.
constexpr double EntranceSpeed = 1.6;
constexpr double BoardStartSeconds = 0.05;
constexpr double TitleStartSeconds = 0.05;
constexpr double IllustrationStartSeconds = 0.05;
constexpr double HeroStartSeconds = 0.05;
constexpr double CtaStartSeconds = 0.05;
constexpr double BoardPopSeconds = 0.25;
constexpr double TitleDropSeconds = 0.3125;
// Played back to back from 0.05, the stretch, recoil and settle end at 0.3125.
constexpr double IllustrationStretchSeconds = 0.11249999999999999;
constexpr double IllustrationRecoilSeconds = 0.075;
constexpr double IllustrationSettleSeconds = 0.075;
constexpr double HeroPopSeconds = 0.21874999999999997;
constexpr double CtaPopSeconds = 0.21874999999999997;
// This is the end of the hero's pop, 0.05 + 0.21875. The sum is written out, so a change to either
// part has to be repeated here and in HeroWobbleEndSeconds, which adds 0.25 more.
constexpr double HeroWobbleStartSeconds = 0.26875;
constexpr double HeroWobbleSeconds = 0.25;
constexpr double BadgeFlipStartSeconds = 0.6000000000000001;
constexpr double BadgeFlipCloseSeconds = 0.12;
constexpr double BadgePunchSeconds = 0.4;
// Equals the end of the Cta pop, 0.05 + 0.21875. Adding the punch's own length gives
// CtaPunchEndSeconds, 0.4875.
constexpr double CtaPunchStartSeconds = 0.26875;
constexpr double CtaPunchSeconds = 0.21874999999999997;
// Falls inside the hero's pop, which runs from 0.05 to 0.26875.
constexpr double HeroBurstSeconds = 0.14375;
// The badge is edge-on here, and the multiplier's text changes unseen.
constexpr double TextToMultiplierSeconds = BadgeFlipStartSeconds + BadgeFlipCloseSeconds;
// The flip starts at 0.6 and closes at 0.72, so this comes 0.15 seconds after the text change.
constexpr double BadgeBurstSeconds = 0.87;
constexpr double HeroWobbleEndSeconds = 0.51875;
constexpr double CtaPunchEndSeconds = 0.48749999999999993;
// Equals BadgeBurstSeconds plus BadgePunchSeconds, 0.87 + 0.4, and has to be kept in step by hand.
constexpr double BonusIdleStartSeconds = 1.27;
// The same moment as HeroWobbleEndSeconds, held as a separate literal.
constexpr double SeasonalIdleStartSeconds = 0.51875;
constexpr double BodyRiseStartSeconds = 0.05;
constexpr double BodyRiseSeconds = 0.21874999999999997;
constexpr double BodyRiseOffset = -24;
constexpr double BodyFadeSeconds = 0.18749999999999997;
// The shine starts before the body's rise is over at 0.26875, and ends at 0.45625.
constexpr double BodyShineStartSeconds = 0.175;
constexpr double BodyShineSeconds = 0.28125;
inline const std::string HeroBurstCue = "HeroBurst";
inline const std::string BadgeBurstCue = "BadgeBurst";
inline const std::string TextToMultiplierCue = "TextToMultiplier";

MotionTracks Board();
MotionTracks Title();
MotionTracks Illustration();
MotionTracks Badge();
MotionTracks BasketTag();
MotionTracks Cta();
MotionTracks Body();
MotionTracks BodyShine(double width, double height);
ParticlePreset Burst();
double IdleStart(LoginPromotionLook look);
// A cue stored in a track counts from that track's start, so a time on the popup's clock needs the
// start taken off: 0.87 on a track starting at 0.6 is stored as 0.27. Moving the start afterwards
// moves the cue with it.
MotionTrack& CueAtShow(MotionTrack& track, const std::string& cueName, double showSeconds);
}  // namespace EntranceMotion

namespace PromoIdleMotion {
constexpr double CtaWiggleCycleSeconds = 3.55;
constexpr double TitleGlyphSpanSeconds = 0.5;
constexpr double ShineBarMinWidth = 24;
// Twelve percent of a width drops below the 24 minimum when the target is narrower than 200.
constexpr double ShineBarWidthFactor = 0.12;
constexpr double ShineBarHeightFactor = 2;
constexpr double ShineAlpha = 0.45;
constexpr double ShineTiltDegrees = 22;

MotionTracks Glow();
MotionTracks Badge();
MotionTracks BadgeShine(double badgeWidth);
MotionTracks Cta();
MotionTracks CtaGlow();
MotionTracks CtaShine(double ctaWidth);
MotionTracks Clock();
MotionTracks Illustration();
MotionTracks BasketTag();
MotionTracks TitleWave();
MotionTracks TitleShine(double width, double height, double slope);
ParticlePreset DriftSparkle();
double ShineBarWidth(double targetWidth);
double ShineBarHeight(double targetHeight);
}  // namespace PromoIdleMotion

namespace GenericFaceMotion {
constexpr double CycleSeconds = 3.04;
inline const std::string SparklesCue = "giftSparkles";
constexpr double WarmGlowSize = 260, WarmGlowX = -142, WarmGlowY = -110;
// One leg each way makes a full swing of 1.8 seconds.
constexpr double WarmGlowLowAlpha = 0.15, WarmGlowHighAlpha = 0.45, WarmGlowLegSeconds = 0.9;

MotionTracks Body();
MotionTracks Lid();
MotionTracks Rays();
MotionTracks WarmGlow();
ParticlePreset Sparkles();
ParticlePreset Confetti();
}  // namespace GenericFaceMotion

enum class ChristmasBulbColor : std::int32_t { Red = 0, White = 1, Green = 2, Gold = 3 };

namespace ChristmasFaceMotion {
constexpr int RedBauble = 0;
constexpr int GoldBauble = 1;
constexpr double ChaseCycleSeconds = 1.58;

MotionTracks Bauble(int side);
MotionTracks BulbNode(int bulb);
MotionTracks BulbGlow(int bulb);
MotionTracks BulbTint(int bulb);
MotionTracks SantaArm();
ParticlePreset Snow();
ChristmasBulbColor BulbColor(int bulb);
ParticleTint GlowTint(ChristmasBulbColor color);
int ClampBulb(int bulb);
int ChaseStep(int bulb);
std::string Bulb(int bulb, const std::string& part);
}  // namespace ChristmasFaceMotion

namespace LionDanceMotion {
constexpr double BeatSeconds = 0.42;
MotionTracks Body();
MotionTracks Head();
MotionTracks Tail();
}  // namespace LionDanceMotion

namespace LunarNewYearBoardMotion {
constexpr int Left = 0;
constexpr int Right = 1;
inline const std::string SparksCue = "Sparks";
constexpr double LanternGlowSize = 190, LanternGlowDrop = 0.42;
constexpr double LanternGlowTintR = 1, LanternGlowTintG = 0.45, LanternGlowTintB = 0.18;
constexpr double HoiAnLanternScale = 1.7;
constexpr double LeftKnotX = -535, LeftKnotY = -372.5, RightKnotX = 532, RightKnotY = -375.5;

MotionTracks Lantern(int side);
MotionTracks LanternGlow(int side);
MotionTracks Branch(int side);
MotionTracks Firecrackers(int side);
std::vector<ParticleArea> FirecrackerTips(int side);
ParticleArea FromKnot(float x, float y, float knotX, float knotY);
ParticlePreset FirecrackerSparks(int side);
ParticlePreset BlossomGlints();
ParticlePreset BranchPetals();
ParticlePreset FallingPetals();
// A number that is neither side also gives false, and so is handled like the left.
constexpr bool IsRight(int side) {
    return side == Right;
}
}  // namespace LunarNewYearBoardMotion

namespace StarTwinkleMotion {
MotionTracks CrateStars(int index);
MotionTracks BasketStars(int index);
MotionTracks Star(int index, int count, double step, double extraWait, LoginPromotionLookMask looks);
// Star `index` of `count`, one every `step` seconds: its scale, alpha and turn tracks. Throws std::out_of_range for an
// index outside 0..count - 1.
MotionTracks Build(const std::string& label, int index, int count, double step, double extraWait,
                   LoginPromotionLookMask looks);
}  // namespace StarTwinkleMotion

}  // namespace game
