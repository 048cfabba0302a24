/*
 * Moves one node along the tracks of its named presets. Sample writes scale, rotation, position
 * and colour relative to a rest pose that is captured once, and Restore writes that pose back.
 * Tick is separate: it looks for cues passed between two times and turns the chosen ones into
 * bursts on the target emitter.
 */
#include "shop/promotions/motion/promo_motion_driver.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/drawable.h"
#include "engine/scene/register.h"
#include "shop/logic/promo_motion_library.h"
#include "shop/promotions/motion/promo_particle_emitter.h"

namespace game {

REGISTER_COMPONENT(PromoMotionDriver);

void PromoMotionDriver::OnCreate() {
    if (presets.empty()) return;
    const Vec2 size = GetNode()->Size();
    // A shine crosses the part that holds it.
    const engine::Node* parent = GetNode()->Parent();
    // Without a parent, a shine is measured by its own node.
    const Vec2 crossed = parent ? parent->Size() : size;
    for (const std::string& name : presets) {
        const bool isShine = name.ends_with("Shine");
        const Vec2 measured = isShine ? crossed : size;
        if (std::optional<MotionTracks> tracks = PromoMotionLibrary::Tracks(name, measured.x, measured.y)) {
            // Tracks of several presets add up in one list; an unknown name is reported and the
            // rest still load.
            _tracks.insert(_tracks.end(), tracks->begin(), tracks->end());
        } else {
            base::ReportFailure(GetNode()->Path(), "no motion preset \"" + name + "\"");
        }
    }
}

void PromoMotionDriver::ForwardBurstCue(PromoParticleEmitter* target, const std::string& cueName) {
    burstTarget = target;
    // The new cues replace the old ones, and an empty name leaves none, which makes Tick do
    // nothing.
    burstCues.clear();
    if (!cueName.empty()) burstCues.push_back(cueName);
}

void PromoMotionDriver::ForwardBurstCues(PromoParticleEmitter* target, const std::vector<std::string>& cueNames) {
    burstTarget = target;
    burstCues.clear();
    for (const std::string& name : cueNames) {
        if (!name.empty()) burstCues.push_back(name);
    }
}

void PromoMotionDriver::CaptureRest() {
    // Only the first call captures. A later one could take an animated pose for the rest pose, and
    // Restore would then return to the wrong place.
    if (_hasRest) return;
    _hasRest = true;
    engine::Node* node = GetNode();
    _target = graphic ? graphic.Get() : node->Get<engine::Drawable>();
    _targetRef = _target;
    _restScale = node->Scale();
    _restAngle = node->Rotation();
    _restPosition = node->AnchoredPosition();
    _restColor = _target ? _target->color : base::kWhite;
}

void PromoMotionDriver::Sample(LoginPromotionLook look, double t) {
    CaptureRest();
    const MotionPose pose = MotionPose::Sample(_tracks, look, t);
    engine::Node* node = GetNode();
    // Each sample starts from the rest pose, not from the previous frame, so nothing accumulates:
    // rest scale 2 with pose scale 1.1 gives 2.2 however often it is sampled.
    node->SetScale(
        {_restScale.x * static_cast<float>(pose.ScaleX()), _restScale.y * static_cast<float>(pose.ScaleY())});
    node->SetRotation(_restAngle + static_cast<float>(pose.Rotation));
    node->SetAnchoredPosition(_restPosition + Vec2(static_cast<float>(pose.OffsetX), static_cast<float>(pose.OffsetY)));
    WriteColor(pose);
}

void PromoMotionDriver::WriteColor(const MotionPose& pose) {
    if (!_target || !_targetRef) return;
    if (!pose.HasAlpha && !pose.HasBrightness) {
        // The rest colour is written back once when the tracks stop giving a colour; after that
        // the drawable's colour is left alone.
        if (_colorWritten) {
            _target->color = _restColor;
            _colorWritten = false;
        }
        return;
    }
    Color color = _restColor;
    if (pose.HasBrightness) {
        // Brightness is held at zero or more but has no upper limit: 1.5 turns a channel of 0.4
        // into 0.6.
        const float k = std::max(static_cast<float>(pose.Brightness()), 0.0f);
        color = {color.r * k, color.g * k, color.b * k, color.a};
    }
    // Track alpha replaces the rest alpha and does not multiply it.
    if (pose.HasAlpha) color.a = std::clamp(static_cast<float>(pose.Alpha()), 0.0f, 1.0f);
    _target->color = color;
    _colorWritten = true;
}

int PromoMotionDriver::Tick(LoginPromotionLook look, double t0, double t1) {
    if (!burstTarget || burstCues.empty() || _tracks.empty()) return 0;
    std::size_t most = 1;
    for (const MotionTrack& track : _tracks) most = std::max(most, track.cues.size());
    // The buffer has room for the longest cue list of any track and is kept between frames, so it
    // only ever grows.
    if (_cueBuffer.size() < most) _cueBuffer.resize(most);
    int fired = 0;
    for (const MotionTrack& track : _tracks) {
        if (!track.AppliesTo(look)) continue;
        const int count = track.CuesBetween(t0, t1, _cueBuffer);
        for (int i = 0; i < count; ++i) {
            const std::string* name = track.CueName(_cueBuffer[i]);
            if (!name || std::ranges::find(burstCues, *name) == burstCues.end()) continue;
            // The burst starts at the node's current place and is stamped with the end of the
            // span, even if the cue fell earlier in it.
            burstTarget->BurstAtWorld(GetNode()->Position(), t1);
            ++fired;
        }
    }
    return fired;
}

// The colour goes back only if this driver wrote it. The captured pose is kept, so the next run
// starts from the same rest.
void PromoMotionDriver::Restore() {
    if (!_hasRest) return;
    engine::Node* node = GetNode();
    node->SetScale(_restScale);
    node->SetRotation(_restAngle);
    node->SetAnchoredPosition(_restPosition);
    if (_colorWritten && _target && _targetRef) {
        _target->color = _restColor;
        _colorWritten = false;
    }
}

}  // namespace game
