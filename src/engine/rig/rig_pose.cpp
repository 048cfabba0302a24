/*
 * Computes where each bone stands by keeping a set of channel values per bone, mixing clips into
 * them and multiplying transforms from parent to child. Reset must come first, since the other
 * steps use the rig it stores; Blend may then run once per clip before Place gives the result. Rig
 * and skin are held by pointer and must outlive that use.
 */
#include "engine/rig/rig_pose.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::size_t At(Channel channel) {
    return static_cast<std::size_t>(channel);
}

}  // namespace

void RigPose::Reset(const RigData& rig, const RigSkin* skin) {
    _rig = &rig;
    _skin = skin;
    Rest(_bones);
}

void RigPose::Blend(const RigClip& clip, double seconds, bool loop, float weight) {
    const double rounds = seconds / clip.duration;
    // Curves take a fraction of the clip: 2.5 rounds give 0.5 when looping and 1 otherwise.
    const auto time = static_cast<float>(loop ? rounds - std::floor(rounds) : std::min(rounds, 1.0));
    // Channels without a track are drawn back to rest.
    Rest(_target);
    for (const RigClip::Track& track : clip.tracks) _target[track.bone][At(track.channel)] = track.curve.At(time);
    if (weight >= 1) return _bones.swap(_target);

    for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
        for (std::size_t channel = 0; channel < At(Channel::Show); ++channel) {
            const float gap = _target[bone][channel] - _bones[bone][channel];
            // Turns go the short way: from 350 to 10 the gap of -340 becomes 20.
            _bones[bone][channel] += weight * (channel == At(Channel::Rotation) ? std::remainder(gap, 360.0f) : gap);
        }
        // Visibility cannot be mixed, so it switches at once, whatever the weight.
        _bones[bone][At(Channel::Show)] = _target[bone][At(Channel::Show)];
    }
}

const std::vector<RigPose::Placed>& RigPose::Place() {
    _placed.resize(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const RigBone& bone = _rig->bones[i];
        const auto [x, y, rotation, scale, scaleX, scaleY, alpha, show] = _bones[i];
        base::Transform local = base::Transform::From(bone.pivot + Vec2(x, y), rotation, scale * Vec2(scaleX, scaleY));
        // Keeps the pivot fixed under turning and scaling, so that only x and y move it.
        local.origin -= local.ApplyToVector(bone.pivot);
        const Placed parent = bone.parent == RigBone::kNone ? Placed() : _placed[bone.parent];
        _placed[i] = {parent.transform * local, show > 0 ? parent.opacity * base::Clamp01(alpha) : 0};
    }
    return _placed;
}

void RigPose::Rest(std::vector<Channels>& bones) const {
    bones.resize(_rig->bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const bool shown = _skin ? _skin->shown[i] : _rig->bones[i].shown;
        bones[i] = {0, 0, 0, 1, 1, 1, 1, shown ? 1.0f : 0.0f};
    }
}

}  // namespace engine
