/*
 * Builds the particle presets and motion tracks that animate the promotion popup. EntranceMotion
 * makes tracks that run once, timed from the start of the show; the other motion namespaces make
 * repeating ones, often limited to certain faces by a look mask. Each call builds a new value and
 * keeps nothing, and the motion namespaces forward to ParticlePresets for their particles. Parts
 * that move together are separate loops, so they stay in step only while their seconds add up to
 * the same cycle.
 */
#include "shop/logic/motion_presets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "shop/logic/text_shine.h"

namespace game {

namespace {

using C = MotionChannel;
using E = MotionEase;
using M = LoginPromotionLookMask;

// Every back-and-forth here gets the same sine ease. The leg is the time one way, so a full swing
// takes twice as long.
MotionTrack Yoyo(C channel, double from, double to, double leg) {
    return MotionTrack::Yoyo(channel, from, to, leg, E::InOutSine);
}

}  // namespace

namespace ParticlePresets {

// The common base of Snow, Petals and Confetti, which change only what differs.
ParticlePreset Falling(int seed, float width, float height, float interval) {
    ParticlePreset p;
    p.seed = seed;
    p.interval = interval;
    p.lifetimeMin = 4;
    p.lifetimeMax = 6.5f;
    p.width = width;
    p.height = height;
    p.scaleMin = 0.7f;
    p.scaleMax = 1.2f;
    p.areas = {ParticleArea::Box(-660, 660, 470, 470)};
    p.path = ParticlePath::Fall;
    p.fallToY = -470;
    p.moveEase = E::Linear;
    p.swayX = 50;
    p.swayLegs = 3;
    p.sideEase = E::InOutSine;
    p.spinMin = -360;
    p.spinMax = 360;
    p.spinEase = E::OutQuad;
    p.fadeOutSeconds = 0.6f;
    p.fadeEase = E::OutQuad;
    p.tints = {White};
    return p;
}

ParticlePreset Snow() {
    // The first argument is the seed. The presets here have distinct seeds, from 20896 to 20904; a
    // shared one would give two presets the same sequence of draws.
    return Falling(20896, 34, 34, 0.3f);
}

ParticlePreset Petals() {
    ParticlePreset p = Falling(20897, 30, 30, 0.3f);
    // The pick below names three sprites, so a sprite added there needs this count raised too.
    p.spriteCount = 3;
    p.spritePick = ParticlePick::Pattern(MaiPetalSprite, {{2, 0, PeachPetalSprite}, {5, 1, MaiFlowerSprite}});
    return p;
}

ParticlePreset Confetti() {
    ParticlePreset p = Falling(20898, 12, 20, 0.22f);
    // Replaces the single tint from Falling, so a pick is needed to choose among the five.
    p.tints = {ParticleTint::Of(1, 0.35f, 0.35f, 1), ParticleTint::Of(1, 0.82f, 0.25f, 1),
               ParticleTint::Of(0.35f, 0.8f, 1, 1), ParticleTint::Of(0.5f, 0.95f, 0.45f, 1),
               ParticleTint::Of(1, 0.55f, 0.9f, 1)};
    p.tintPick = ParticlePick::Random();
    return p;
}

ParticlePreset DriftSparkle() {
    ParticlePreset p;
    p.seed = 20899;
    p.interval = 0.45f;
    p.lifetimeMin = p.lifetimeMax = 3;
    p.width = p.height = 34;
    // 34 times 0.5294118 is 18, so the sparkles measure 18 to 34 units.
    p.scaleMin = 0.5294118f;
    p.scaleMax = 1;
    p.areas = {ParticleArea::Box(-600, 600, -380, 100)};
    p.path = ParticlePath::Rise;
    p.distanceMin = 140;
    p.distanceMax = 240;
    p.moveEase = E::Linear;
    p.spinMin = -90;
    p.spinMax = 90;
    p.spinEase = E::OutQuad;
    p.peakAlpha = 0.9f;
    // No pop is set, so a sparkle appears by this fade alone. Fading in and out takes 1.7 of its 3
    // seconds.
    p.fadeInSeconds = 0.8f;
    p.fadeOutSeconds = 0.9f;
    p.fadeEase = E::OutQuad;
    p.tints = {ParticleTint::Of(1, 0.95f, 0.7f, 1)};
    return p;
}

ParticlePreset HeroBurst() {
    ParticlePreset p;
    p.seed = 20900;
    p.burstCount = HeroBurstSparkles;
    p.lifetimeMin = p.lifetimeMax = 0.65f;
    p.width = p.height = 36;
    p.scaleMin = 0.8f;
    p.scaleMax = 1.3f;
    p.popFrom = 0.3f;
    p.popFromAbsolute = true;
    p.popSeconds = 0.25f;
    p.popEase = E::OutBack;
    p.path = ParticlePath::Radial;
    p.distanceMin = 140;
    p.distanceMax = 260;
    p.moveEase = E::OutCubic;
    p.angleMin = 0;
    p.angleMax = 360;
    // Even spacing around the circle, loosened by the jitter, avoids the large gaps that
    // independent random angles could leave.
    p.angleEven = true;
    p.angleJitter = HeroJitterDegrees;
    p.spinMin = -180;
    p.spinMax = 180;
    p.spinEase = E::OutQuad;
    p.fadeOutSeconds = 0.3f;
    p.fadeEase = E::OutQuad;
    p.tints = {Gold};
    return p;
}

ParticlePreset GiftSparkles() {
    ParticlePreset p;
    p.seed = 20904;
    p.burstCount = GiftSparkleCount;
    p.lifetimeMin = p.lifetimeMax = 0.6f;
    p.width = p.height = 24;
    p.popFrom = 0.3f;
    p.popSeconds = 0.2f;
    p.popEase = E::OutQuad;
    p.path = ParticlePath::Radial;
    p.distanceMin = 60;
    p.distanceMax = 120;
    p.moveEase = E::OutCubic;
    // A fan of 120 degrees centred on 90, not the full circle of the hero burst.
    p.angleMin = 30;
    p.angleMax = 150;
    p.spinMin = p.spinMax = 120;
    p.spinEase = E::OutQuad;
    p.fadeOutSeconds = 0.25f;
    p.fadeEase = E::OutQuad;
    p.tints = {Gold};
    return p;
}

ParticlePreset FirecrackerSparks(const std::vector<ParticleArea>& tips) {
    ParticlePreset p;
    p.seed = 20901;
    // Without tips the sparks come from the origin, so the list of areas is never empty and the
    // count below is never multiplied by zero.
    p.areas = tips.empty() ? std::vector{ParticleArea::Point(0, 0)} : tips;
    p.areaPick = ParticlePick::Cycle();
    // Must come after the areas are set. Three tips make the burst three times the per-tip count,
    // and the cycling pick shares it out evenly.
    p.burstCount = FirecrackerSparksPerTip * static_cast<int>(p.areas.size());
    p.lifetimeMin = p.lifetimeMax = 0.4f;
    p.width = p.height = 22;
    p.popFrom = 0.4f;
    p.popSeconds = 0.15f;
    p.popEase = E::OutQuad;
    p.path = ParticlePath::Radial;
    p.distanceMin = 30;
    p.distanceMax = 70;
    p.moveEase = E::OutCubic;
    p.angleMin = 0;
    p.angleMax = 360;
    p.fadeOutSeconds = 0.2f;
    p.fadeEase = E::OutQuad;
    p.tints = {ParticleTint::Of(1, 0.85f, 0.3f, 1), ParticleTint::Of(1, 0.5f, 0.15f, 1)};
    p.tintPick = ParticlePick::Random();
    return p;
}

ParticlePreset BlossomGlint() {
    ParticlePreset p;
    p.seed = 20903;
    p.interval = 0.35f;
    p.lifetimeMin = p.lifetimeMax = 0.75f;
    p.width = p.height = 30;
    p.scaleMin = p.scaleMax = 1.1f;
    p.popFrom = 0;
    p.popFromAbsolute = true;
    p.popSeconds = GlintGrowSeconds;
    p.popEase = E::OutBack;
    p.shrinkSeconds = GlintShrinkSeconds;
    p.shrinkEase = E::InBack;
    p.areas = {PeachBlossoms(), MaiBlossoms()};
    p.areaPick = ParticlePick::Cycle();
    p.path = ParticlePath::Glint;
    p.spinMin = p.spinMax = 45;
    p.spinSeconds = GlintTurnSeconds;
    p.spinEase = E::OutQuad;
    // Areas and tints both cycle through two entries, so the first tint stays with the peach
    // blossoms and the second with the mai blossoms. A third area would need a third tint to keep
    // that pairing.
    p.tints = {ParticleTint::Of(1, 0.88f, 0.94f, 1), ParticleTint::Of(1, 0.86f, 0.42f, 1)};
    p.tintPick = ParticlePick::Cycle();
    return p;
}

ParticlePreset BranchPetal() {
    ParticlePreset p;
    p.seed = 20902;
    p.interval = 0.55f;
    p.lifetimeMin = 2.4f;
    p.lifetimeMax = 3.4f;
    p.width = p.height = 26;
    p.scaleMin = 0.8f;
    p.scaleMax = 1.15f;
    p.popFrom = 0.3f;
    p.popSeconds = 0.3f;
    p.popEase = E::OutBack;
    p.areas = {PeachBlossoms(), MaiBlossoms()};
    p.areaPick = ParticlePick::Cycle();
    p.path = ParticlePath::DropToward;
    // The peach area lies left of 0 and the mai area right of it, so petals from both sides drift
    // inward.
    p.towardX = 0;
    p.driftMin = 60;
    p.driftMax = 160;
    p.sideEase = E::OutSine;
    p.distanceMin = 180;
    p.distanceMax = 300;
    // The sideways ease is quick at first and this one slow at first, so a petal floats out before
    // it drops.
    p.moveEase = E::InSine;
    p.fadeOutSeconds = 0.6f;
    p.fadeEase = E::OutQuad;
    p.tints = {White};
    // Two sprites cycle in step with the two areas, which ties each sprite to one kind of blossom.
    p.spriteCount = 2;
    p.spritePick = ParticlePick::Cycle();
    return p;
}

// BlossomGlint and BranchPetal share this box and the next, so glints and loose petals come from
// the same spots.
ParticleArea PeachBlossoms() {
    return ParticleArea::Box(-610, -400, 174.5f, 384.5f);
}

ParticleArea MaiBlossoms() {
    return ParticleArea::Box(395, 620, 174.5f, 384.5f);
}

// Turns a rectangle measured from the board's top left corner, with y downward, into one centred
// on the board, with y upward. The corner 0, 0 becomes minus half the width and plus half the
// height. Bottom goes before top because the flip makes it the smaller value.
ParticleArea BoardPixels(float left, float right, float top, float bottom) {
    const float halfWidth = BoardWidth / 2;
    const float halfHeight = BoardHeight / 2;
    return ParticleArea::Box(left - halfWidth, right - halfWidth, halfHeight - bottom, halfHeight - top);
}

}  // namespace ParticlePresets

namespace EntranceMotion {

namespace {
// Serves the badge and the basket tag, each under its own look, so on either face the burst is
// cued by that face's own hero.
MotionTrack HeroPop(const std::string& node, M looks) {
    MotionTrack track = MotionTrack::Once(C::ScaleUniform, 0);
    track.Named(node + " pop").ForLooks(looks).StartingAt(HeroStartSeconds).To(1, HeroPopSeconds, E::OutBack, 2.2);
    // CueAtShow reads the track's start, so StartingAt must already have been called.
    CueAtShow(track, HeroBurstCue, HeroBurstSeconds);
    return track;
}

// Swings 12 degrees out, then back past rest, less each time. It turns the node while HeroPop
// scales it, so the two may overlap without driving the same channel.
MotionTrack HeroWobble(const std::string& node, M looks) {
    MotionTrack track = MotionTrack::Once(C::Rotation, 0);
    track.Named(node + " wobble")
        .ForLooks(looks)
        .StartingAt(HeroWobbleStartSeconds)
        .Punch(12, HeroWobbleSeconds, 8, 0.6);
    return track;
}
}  // namespace

MotionTracks Board() {
    return {MotionTrack::Once(C::ScaleUniform, 0.7)
                .Named("board pop")
                .StartingAt(BoardStartSeconds)
                .To(1, BoardPopSeconds, E::OutBack, 1.6)};
}

// OutBounce brings the title down to 0, then lets it rebound by 40, 10 and 2.5 of the 160 units.
MotionTracks Title() {
    return {MotionTrack::Once(C::OffsetY, 160)
                .Named("title drop")
                .StartingAt(TitleStartSeconds)
                .To(0, TitleDropSeconds, E::OutBounce)};
}

// Width and height move against each other, 1.15 with 0.85 and then 0.94 with 1.08, which reads as
// squash and stretch. Both tracks need the same start and step lengths for that to hold.
MotionTracks Illustration() {
    return {MotionTrack::Once(C::ScaleX, 0)
                .Named("illustration squash x")
                .StartingAt(IllustrationStartSeconds)
                .To(1.15, IllustrationStretchSeconds, E::OutQuad)
                .To(0.94, IllustrationRecoilSeconds, E::InOutQuad)
                .To(1, IllustrationSettleSeconds, E::OutQuad),
            MotionTrack::Once(C::ScaleY, 0)
                .Named("illustration squash y")
                .StartingAt(IllustrationStartSeconds)
                .To(0.85, IllustrationStretchSeconds, E::OutQuad)
                .To(1.08, IllustrationRecoilSeconds, E::InOutQuad)
                .To(1, IllustrationSettleSeconds, E::OutQuad)};
}

MotionTracks Badge() {
    // Narrows the badge to nothing and opens it again. The text cue keeps its own show time even
    // if the flip's start moves, so the two must be changed together for the text to change while
    // the width is 0.
    MotionTrack flip = MotionTrack::Once(C::ScaleX, 1);
    flip.Named("badge flip")
        .ForLooks(M::Bonus)
        .StartingAt(BadgeFlipStartSeconds)
        .To(0, BadgeFlipCloseSeconds, E::InQuad)
        .To(1, 0.14, E::OutQuad);
    CueAtShow(flip, TextToMultiplierCue, TextToMultiplierSeconds);
    MotionTrack punch = MotionTrack::Once(C::ScaleUniform, 1);
    punch.Named("badge punch").ForLooks(M::Bonus).StartingAt(BadgeBurstSeconds).Punch(0.25, BadgePunchSeconds, 6, 0.6);
    // The punch starts at this same show second, so the cue falls at 0 on its track.
    CueAtShow(punch, BadgeBurstCue, BadgeBurstSeconds);
    return {HeroPop("badge", M::Bonus), HeroWobble("badge", M::Bonus), std::move(flip), std::move(punch)};
}

MotionTracks BasketTag() {
    return {HeroPop("basket tag", M::Seasonal), HeroWobble("basket tag", M::Seasonal)};
}

// Both tracks drive the scale: the pop ends at 1, which is also where the punch starts and comes
// home.
MotionTracks Cta() {
    return {MotionTrack::Once(C::ScaleUniform, 0)
                .Named("cta pop")
                .StartingAt(CtaStartSeconds)
                .To(1, CtaPopSeconds, E::OutBack, 1.8),
            MotionTrack::Once(C::ScaleUniform, 1)
                .Named("cta punch")
                .StartingAt(CtaPunchStartSeconds)
                .Punch(0.12, CtaPunchSeconds, 6, 0.6)};
}

MotionTracks Body() {
    return {MotionTrack::Once(C::OffsetY, BodyRiseOffset)
                .Named("body rise")
                .StartingAt(BodyRiseStartSeconds)
                .To(0, BodyRiseSeconds, E::OutCubic),
            MotionTrack::Once(C::Alpha, 0)
                .Named("body fade")
                .StartingAt(BodyRiseStartSeconds)
                .To(1, BodyFadeSeconds, E::OutQuad)};
}

MotionTracks BodyShine(double width, double height) {
    // The reach is used on both sides, so the band's sweep is centred on the text. It passes once,
    // where TitleShine repeats.
    const double reach = TextShineBand::Reach(width, height);
    return {MotionTrack::Once(C::OffsetX, -reach)
                .Named("body shine")
                .StartingAt(BodyShineStartSeconds)
                .To(reach, BodyShineSeconds, E::InOutSine)};
}

ParticlePreset Burst() {
    return ParticlePresets::HeroBurst();
}

// Every look but Bonus gets the seasonal start. OnBonus and OnSeasonal use the same two constants,
// so this is the moment their loops begin.
double IdleStart(LoginPromotionLook look) {
    return look == LoginPromotionLook::Bonus ? BonusIdleStartSeconds : SeasonalIdleStartSeconds;
}

// Turns a time of the whole show into one counted from the track's start: a cue at 1.25 on a track
// that starts at 1 falls at 0.25. A start set afterwards would shift the cue.
MotionTrack& CueAtShow(MotionTrack& track, const std::string& cueName, double showSeconds) {
    return track.CueAt(cueName, showSeconds - track.startSeconds);
}

}  // namespace EntranceMotion

namespace PromoIdleMotion {

namespace {
MotionTrack OnBonus(MotionTrack track) {
    track.StartingAt(EntranceMotion::BonusIdleStartSeconds).ForLooks(M::Bonus);
    return track;
}

MotionTrack OnSeasonal(MotionTrack track) {
    track.StartingAt(EntranceMotion::SeasonalIdleStartSeconds).ForLooks(M::Seasonal);
    return track;
}

// The two faces start idling at different times, so one motion becomes two tracks. Cloning gives
// each its own name, start and looks and leaves the caller's track as it was.
void OnEveryFace(MotionTracks& out, const MotionTrack& track, const std::string& name) {
    out.push_back(OnBonus(track.Clone().Named(name + " (bonus)")));
    out.push_back(OnSeasonal(track.Clone().Named(name + " (seasonal)")));
}
}  // namespace

MotionTracks Glow() {
    // The glow starts at 0.05 and does not wait for the idle start. Its turn is linear over a full
    // 360 degrees, so the restart cannot be seen; another ease would show as a change of speed
    // every 14 seconds.
    return {MotionTrack::Loop(C::Rotation, 0).Named("glow turn").StartingAt(0.05).To(-360, 14, E::Linear),
            Yoyo(C::Alpha, 0.6, 0.35, 1.4).Named("glow pulse").StartingAt(0.05)};
}

MotionTracks Badge() {
    return {OnBonus(Yoyo(C::ScaleUniform, 1, 1.07, 0.9).Named("badge breath"))};
}

MotionTracks BadgeShine(double badgeWidth) {
    // The wait comes first, so the bar rests one badge width to the side between sweeps. A cycle
    // is 3.55 seconds.
    return {OnBonus(
        MotionTrack::Loop(C::OffsetX, -badgeWidth).Named("badge shine").Wait(3).To(badgeWidth, 0.55, E::InOutSine))};
}

MotionTracks Cta() {
    MotionTracks out;
    OnEveryFace(out, Yoyo(C::ScaleUniform, 1, 1.07, 0.7), "cta breath");
    OnEveryFace(out, MotionTrack::Loop(C::Rotation, 0).Wait(3).Punch(7, 0.55, 7, 0.6), "cta wiggle");
    return out;
}

MotionTracks CtaGlow() {
    MotionTracks out;
    // The leg of 0.7 equals that of the breath in Cta, so the glow brightens as the button grows.
    // Change both together.
    OnEveryFace(out, Yoyo(C::Alpha, 0.35, 0.85, 0.7), "cta glow");
    return out;
}

MotionTracks CtaShine(double ctaWidth) {
    MotionTracks out;
    // A cycle is 3.05 seconds against 3.55 for the wiggle, so the two do not keep coinciding.
    OnEveryFace(out, MotionTrack::Loop(C::OffsetX, -ctaWidth).Wait(2.5).To(ctaWidth, 0.55, E::InOutSine), "cta shine");
    return out;
}

MotionTracks Clock() {
    // A wait of 0.85 and a punch of 0.15 make one tick a second. At vibrato 2 so short a punch has
    // the minimum of two segments: out and home, with no swing back.
    return {OnSeasonal(MotionTrack::Loop(C::Rotation, 0).Named("clock tick").Wait(0.85).Punch(14, 0.15, 2, 0.5))};
}

MotionTracks Illustration() {
    // Three loops make one hop, each 2.4 + 0.1 + 0.18 + 0.16 + 0.22 = 3.06 seconds long. The crate
    // rises while it stretches and squashes as it comes down. A step changed in one loop must
    // change in the other two, or they drift apart with each cycle.
    return {OnBonus(MotionTrack::Loop(C::ScaleX, 1)
                        .Named("crate hop scale x")
                        .Wait(2.4)
                        .To(1.07, 0.1, E::OutQuad)
                        .To(0.95, 0.18, E::OutQuad)
                        .To(1.06, 0.16, E::InQuad)
                        .To(1, 0.22, E::OutBack)),
            OnBonus(MotionTrack::Loop(C::ScaleY, 1)
                        .Named("crate hop scale y")
                        .Wait(2.4)
                        .To(0.92, 0.1, E::OutQuad)
                        .To(1.06, 0.18, E::OutQuad)
                        .To(0.94, 0.16, E::InQuad)
                        .To(1, 0.22, E::OutBack)),
            OnBonus(MotionTrack::Loop(C::OffsetY, 0)
                        .Named("crate hop lift")
                        .Wait(2.4)
                        .Wait(0.1)
                        .To(22, 0.18, E::OutQuad)
                        .To(0, 0.16, E::InQuad)
                        .Wait(0.22)),
            OnSeasonal(Yoyo(C::OffsetY, 0, 8, 1.4).Named("basket bob"))};
}

MotionTracks BasketTag() {
    // No start is set, so the swing does not wait for the seasonal idle start as the basket's bob
    // does.
    return {Yoyo(C::Rotation, -5, 5, 1.1).Named("basket tag swing").ForLooks(M::Seasonal)};
}

MotionTracks TitleWave() {
    MotionTracks out;
    OnEveryFace(out, Yoyo(C::OffsetY, 0, 3.2, 0.8), "title wave");
    return out;
}

MotionTracks TitleShine(double width, double height, double slope) {
    const double reach = TextShineBand::Reach(width, height, slope);
    MotionTracks out;
    // The pause is split in two: the first sweep comes 1.5 seconds after the idle start, later
    // ones 5.5 seconds after the last has ended.
    OnEveryFace(out, MotionTrack::Loop(C::OffsetX, -reach).Wait(1.5).To(reach, 0.6, E::InOutSine).Wait(4),
                "title shine");
    return out;
}

ParticlePreset DriftSparkle() {
    return ParticlePresets::DriftSparkle();
}

double ShineBarWidth(double targetWidth) {
    const double width = ShineBarWidthFactor * targetWidth;
    // std::max would pass on infinity, and a NaN given first, so both are caught beforehand. A
    // negative width gets the minimum too.
    return std::isfinite(width) ? std::max(width, ShineBarMinWidth) : ShineBarMinWidth;
}

double ShineBarHeight(double targetHeight) {
    return ShineBarHeightFactor * targetHeight;
}

}  // namespace PromoIdleMotion

namespace GenericFaceMotion {

namespace {
// Every gift loop built on this lasts 3.04 seconds, so body, lid and rays stay in step. Time added
// to one step must be taken from a wait in the same track.
MotionTrack Gift(C channel, double from, const std::string& name) {
    return MotionTrack::Loop(channel, from).Named(name).ForLooks(M::Generic);
}

// Crouches until 1.12, stretches for the jump, is squashed by the landing at 1.52 and is back at 1
// by 2.24. Waits such as 0.07000000000000006 are short decimals with a rounding error.
MotionTrack BodyScale(C channel, const std::string& name, double crouch, double stretch, double squash) {
    return Gift(channel, 1, name)
        .Wait(1)
        .To(crouch, 0.12, E::OutQuad)
        .To(stretch, 0.18, E::OutQuad)
        .Wait(0.07000000000000006)
        .To(squash, 0.15, E::OutQuad)
        .Wait(0.5)
        .To(1, 0.22, E::OutBack)
        .Wait(0.7999999999999998);
}

// The lid leaves at 1.12, when the crouch ends, and starts to drop at 1.72. The up argument is the
// value at the top and may be negative, as in the X track.
MotionTrack LidPop(C channel, const std::string& name, double up, MotionEase drop) {
    return Gift(channel, 0, name)
        .Wait(1.12)
        .To(up, 0.2, E::OutBack)
        .Wait(0.39999999999999986)
        .To(0, 0.16, drop)
        .Wait(1.1600000000000001);
}

// The hold is what opening leaves of 0.6 seconds, so both tracks start to close at 1.72, with the
// lid, however fast they open. An opening longer than 0.6 would make the wait negative.
MotionTrack RaysOpen(C channel, const std::string& name, double rest, double open, double seconds, MotionEase ease) {
    return Gift(channel, rest, name)
        .Wait(1.12)
        .To(open, seconds, ease)
        .Wait(0.5999999999999999 - seconds)
        .To(rest, 0.3, E::OutQuad)
        .Wait(1.02);
}
}  // namespace

MotionTracks Body() {
    // The body is off the ground from 1.12 to 1.52, and the sparkles are cued at 1.25, just before
    // the top at 1.3. The wobble waits until 2.24, when the scale is back at 1.
    return {Gift(C::OffsetY, 0, "Gift body offset Y")
                .Wait(1.12)
                .To(22, 0.18, E::OutQuad)
                .Wait(0.07000000000000006)
                .To(0, 0.15, E::InQuad)
                .Wait(1.52)
                .CueAt(SparklesCue, 1.25),
            BodyScale(C::ScaleX, "Gift body scale X", 1.08, 0.94, 1.1),
            BodyScale(C::ScaleY, "Gift body scale Y", 0.9, 1.08, 0.9),
            Gift(C::Rotation, 0, "Gift body rotation").Wait(2.24).Punch(4, 0.3, 5, 0.5).Wait(0.5)};
}

MotionTracks Lid() {
    return {LidPop(C::OffsetX, "Gift lid offset X", -6, E::InQuad),
            LidPop(C::OffsetY, "Gift lid offset Y", 30, E::InQuad),
            LidPop(C::Rotation, "Gift lid rotation", 12, E::OutQuad)};
}

MotionTracks Rays() {
    return {RaysOpen(C::Alpha, "Gift rays alpha", 0, 0.95, 0.15, E::OutQuad),
            RaysOpen(C::ScaleUniform, "Gift rays scale", 0.4, 1, 0.25, E::OutBack)};
}

MotionTracks WarmGlow() {
    return {Yoyo(C::Alpha, WarmGlowLowAlpha, WarmGlowHighAlpha, WarmGlowLegSeconds)
                .Named("Warm glow alpha")
                .ForLooks(M::Generic)};
}

ParticlePreset Sparkles() {
    return ParticlePresets::GiftSparkles();
}

ParticlePreset Confetti() {
    return ParticlePresets::Confetti();
}

}  // namespace GenericFaceMotion

namespace ChristmasFaceMotion {

namespace {
// Bulb adds the same prefix by itself, so a change here must be made there too.
MotionTrack Dressed(MotionTrack track, const std::string& partName) {
    track.Named("Christmas " + partName).ForLooks(M::Christmas);
    return track;
}

// The last wait gives back what the first one took, so every step has a cycle of 1.58 seconds and
// the bulbs keep their order. Step 2 waits 0.5 before lighting and 0.5 after dimming. ChaseStep
// yields 0 to 2; a step above 4 would make the last wait negative.
MotionTrack Chase(C channel, const std::string& name, double from, double lit, double dimmed, int step) {
    return Dressed(MotionTrack::Loop(channel, from)
                       .Wait(step * 0.25)
                       .To(lit, 0.06, E::OutQuad)
                       .Wait(0.22)
                       .To(dimmed, 0.3, E::InQuad)
                       .Wait(1 - step * 0.25),
                   name);
}

std::string BulbPart(int bulb, const std::string& part) {
    const int i = ClampBulb(bulb);
    // Numbers run on across both sides: bulb 3 is R4, not R1.
    return std::string("bulb ") + (i > 2 ? "R" : "L") + std::to_string(i + 1) + ": " + part;
}
}  // namespace

MotionTracks Bauble(int side) {
    if (side < GoldBauble) return {Dressed(Yoyo(C::Rotation, -8, 8, 1.6), "bauble red: swing")};
    // Mirrored and 0.4 seconds late, so the two baubles do not swing as one.
    return {Dressed(Yoyo(C::Rotation, -8, 8, 1.6).Mirrored().StartingAt(0.4), "bauble gold: swing")};
}

MotionTracks BulbNode(int bulb) {
    const int i = ClampBulb(bulb);
    // Each bulb starts 0.17 seconds after its neighbour, up to 0.85 for bulb 5, so the swing
    // passes along the row.
    return {Dressed(Yoyo(C::Rotation, -6, 6, 1.25).StartingAt(i * 0.17), BulbPart(i, "swing"))};
}

MotionTracks BulbGlow(int bulb) {
    const int step = ChaseStep(bulb);
    return {Chase(C::Alpha, BulbPart(bulb, "glow alpha"), 0, 1, 0, step),
            Chase(C::ScaleUniform, BulbPart(bulb, "glow scale"), 1, 1.2, 0.85, step)};
}

MotionTracks BulbTint(int bulb) {
    // The step and timing are those of BulbGlow, so a bulb and its glow light up together.
    return {Chase(C::Brightness, BulbPart(bulb, "brightness"), 0.62, 1, 0.62, ChaseStep(bulb))};
}

MotionTracks SantaArm() {
    // The pair ends at 20, the angle the arm was raised to, so the three repeats join without a
    // jump. The whole cycle is 3.27 seconds.
    const MotionSegment wave[] = {MotionSegment::Tween(-8, 0.22, E::InOutSine),
                                  MotionSegment::Tween(20, 0.22, E::InOutSine)};
    return {Dressed(MotionTrack::Loop(C::Rotation, 0)
                        .Wait(0.6)
                        .To(20, 0.2, E::OutSine)
                        .Repeat(3, wave)
                        .To(0, 0.25, E::InOutSine)
                        .Wait(0.9),
                    "Santa arm: wave")};
}

ParticlePreset Snow() {
    return ParticlePresets::Snow();
}

ChristmasBulbColor BulbColor(int bulb) {
    using B = ChristmasBulbColor;
    constexpr B colors[] = {B::Red, B::White, B::Green, B::Gold, B::White, B::Red};
    // An index out of range gives Red, the colour of both end bulbs, which agrees with what
    // ClampBulb would choose.
    return bulb >= 0 && bulb < 6 ? colors[bulb] : B::Red;
}

ParticleTint GlowTint(ChristmasBulbColor color) {
    switch (color) {
        case ChristmasBulbColor::Red: return {1, 0.3f, 0.25f, 1};
        case ChristmasBulbColor::White: return {1, 0.95f, 0.75f, 1};
        case ChristmasBulbColor::Green: return {0.4f, 1, 0.4f, 1};
        case ChristmasBulbColor::Gold: return {1, 0.82f, 0.25f, 1};
        default: return {1, 1, 1, 1};
    }
}

int ClampBulb(int bulb) {
    return std::clamp(bulb, 0, 5);
}

int ChaseStep(int bulb) {
    const int i = ClampBulb(bulb);
    // The light runs from both ends to the middle: bulbs 0 to 5 get steps 0, 1, 2, 2, 1, 0.
    return i < 3 ? i : 5 - i;
}

// Gives the full name a bulb's track carries: bulb 0 with the part swing is Christmas bulb L1:
// swing.
std::string Bulb(int bulb, const std::string& part) {
    return "Christmas " + BulbPart(bulb, part);
}

}  // namespace ChristmasFaceMotion

namespace LionDanceMotion {

namespace {
MotionTrack Lion(MotionTrack track, const std::string& name) {
    track.Named(name).ForLooks(M::LunarNewYear);
    return track;
}
}  // namespace

MotionTracks Body() {
    // The bob's leg is half a beat, so the lion dips and rises once during each sway to one side.
    return {Lion(Yoyo(C::Rotation, -5, 5, BeatSeconds), "Lion body sway"),
            Lion(Yoyo(C::OffsetY, 0, -4, BeatSeconds / 2), "Lion body bob")};
}

MotionTracks Head() {
    // At vibrato 3, 0.35 seconds makes two segments, so the head nods once without a rebound. The
    // opposite signs widen it as it flattens, which needs equal lengths in both.
    const MotionSegment nodWidth[] = {MotionSegment::Punch(0.05, 0.35, 3, 0.5)};
    const MotionSegment nodHeight[] = {MotionSegment::Punch(-0.06, 0.35, 3, 0.5)};
    // The sway has the body's rhythm but runs 0.07 seconds behind, so the head trails the body.
    return {Lion(Yoyo(C::Rotation, -3, 3, BeatSeconds).Delayed(0.07), "Lion head sway"),
            Lion(MotionTrack::Interval(C::ScaleX, 3, nodWidth), "Lion head nod width"),
            Lion(MotionTrack::Interval(C::ScaleY, 3, nodHeight), "Lion head nod height")};
}

MotionTracks Tail() {
    return {Lion(Yoyo(C::Rotation, -25, 25, BeatSeconds / 2), "Lion tail wag")};
}

}  // namespace LionDanceMotion

namespace LunarNewYearBoardMotion {

namespace {
MotionTrack Board(MotionTrack track, const std::string& node, int side) {
    track.Named(node + (IsRight(side) ? "Right" : "Left")).ForLooks(M::LunarNewYear);
    return track;
}
}  // namespace

MotionTracks Lantern(int side) {
    // The right lantern starts 0.4 seconds later, so the pair does not swing in unison.
    return {Board(Yoyo(C::Rotation, -6, 6, 1.6).StartingAt(IsRight(side) ? 0.4 : 0), "Lantern", side)};
}

MotionTracks LanternGlow(int side) {
    // Uneven levels and step lengths over 1.4 seconds read as a flicker, not a pulse.
    return {Board(MotionTrack::Loop(C::Alpha, 0.35)
                      .To(0.75, 0.18, E::OutQuad)
                      .To(0.45, 0.12, E::OutQuad)
                      .To(0.85, 0.25, E::OutQuad)
                      .To(0.35, 0.35, E::OutQuad)
                      .To(0.65, 0.2, E::OutQuad)
                      .To(0.4, 0.3, E::OutQuad),
                  "LanternGlow", side)};
}

MotionTracks Branch(int side) {
    // The branch swings over to 3, springs between 1.2 and 2.4, then returns to -3, where the loop
    // began, so the restart is smooth.
    MotionTrack track = MotionTrack::Loop(C::Rotation, -3)
                            .To(3, 1.3, E::InOutSine)
                            .To(1.2, 0.35, E::InOutSine)
                            .To(2.4, 0.3, E::InOutSine)
                            .To(-3, 1.4, E::InOutSine);
    if (IsRight(side)) track.Mirrored().StartingAt(0.7);
    return {Board(std::move(track), "Branch", side)};
}

MotionTracks Firecrackers(int side) {
    const bool right = IsRight(side);
    // A cycle is 0.45 + 2.75 = 3.2 seconds and the right side starts 1.6 later, half a cycle, so
    // the sides go off in turn. The cue at 0 puts the sparks at the start of the shake, and
    // separate seeds give each side its own jerks.
    return {Board(MotionTrack::Loop(C::Rotation, 0)
                      .StartingAt(right ? 2.6 : 1.0)
                      .Shake(10, 0.45, 18, 90, right ? 65136 : 32368, false)
                      .Wait(2.75)
                      .CueAt(SparksCue, 0),
                  "Firecrackers", side)};
}

// The two sides are not mirror images of each other, so a change to one does not carry over to the
// other.
std::vector<ParticleArea> FirecrackerTips(int side) {
    if (IsRight(side)) {
        return {ParticleArea::Point(48, -27), ParticleArea::Point(23, -57), ParticleArea::Point(-17, -64)};
    }
    return {ParticleArea::Point(-46, -30), ParticleArea::Point(-22, -60), ParticleArea::Point(20, -66)};
}

// Moves the origin to the knot: an x of 10 with the knot at 4 becomes 6.
ParticleArea FromKnot(float x, float y, float knotX, float knotY) {
    return ParticleArea::Point(x - knotX, y - knotY);
}

ParticlePreset FirecrackerSparks(int side) {
    return ParticlePresets::FirecrackerSparks(FirecrackerTips(side));
}

ParticlePreset BlossomGlints() {
    return ParticlePresets::BlossomGlint();
}

ParticlePreset BranchPetals() {
    return ParticlePresets::BranchPetal();
}

ParticlePreset FallingPetals() {
    return ParticlePresets::Petals();
}

}  // namespace LunarNewYearBoardMotion

namespace StarTwinkleMotion {

MotionTracks CrateStars(int index) {
    // Four stars light up 0.4 seconds apart in a cycle of 2.35 seconds.
    return Build("Crate star ", index, 4, 0.4, 0.3, M::Bonus);
}

MotionTracks BasketStars(int index) {
    // Three stars light up 0.45 seconds apart in a cycle of 2.15 seconds.
    return Build("Basket star ", index, 3, 0.45, 0.35, M::Seasonal);
}

MotionTracks Star(int index, int count, double step, double extraWait, LoginPromotionLookMask looks) {
    return Build("Star ", index, count, step, extraWait, looks);
}

MotionTracks Build(const std::string& label, int index, int count, double step, double extraWait,
                   LoginPromotionLookMask looks) {
    // Also throws for a count of 0 or less, since no index fits it.
    if (index < 0 || index >= count) throw std::out_of_range("A star index runs from 0 to count - 1.");
    const double offset = index * step;
    // A star is busy for 1.09 seconds after its offset, so offset and rest together give each star
    // a cycle of count * step + 0.45 + extraWait. Crate star 3 waits 1.2 and rests 0.06, star 0
    // waits 0 and rests 1.26: 2.35 both times. Where the floor of 0.05 applies, the cycle grows
    // longer and the star drifts from the others.
    const double rest = std::max(0.05, count * step - offset - 0.64 + extraWait);
    const std::string name = label + std::to_string(index);
    // The plain auto return type yields a copy, so no reference to the temporary track escapes.
    auto star = [&](C channel, const char* part) {
        return MotionTrack::Loop(channel, 0).Named(name + part).ForLooks(looks).Wait(offset);
    };
    // The steps between offset and rest must add up to 1.09 in all three tracks. The turn snaps
    // back to 0 in no time at the end, when scale and alpha have both reached 0 and hide it.
    return {
        star(C::ScaleUniform, " scale")
            .To(1.2, 0.2, E::OutBack)
            .Wait(0.45)
            .To(0.9, 0.12, E::OutQuad)
            .To(1.1, 0.12, E::OutQuad)
            .To(0, 0.2, E::InBack)
            .Wait(rest),
        star(C::Alpha, " alpha").To(1, 0.1, E::OutQuad).Wait(0.79).To(0, 0.2, E::OutQuad).Wait(rest),
        star(C::Rotation, " turn").To(45, 0.65, E::OutQuad).Wait(0.44000000000000006).To(0, 0, E::Linear).Wait(rest)};
}

}  // namespace StarTwinkleMotion

}  // namespace game
