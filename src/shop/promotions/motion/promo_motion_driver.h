// One moving part of the login promotion popup: a board, a badge, a lantern. It keeps the part's rest pose and colour
// as the template placed them, lays the pose of its tracks over them at each show time, and turns the cues of its
// tracks into bursts of particles where the part stands.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/logic/motion_track.h"

namespace engine {
class Drawable;
}

namespace game {

class PromoParticleEmitter;

class PromoMotionDriver : public engine::Component {
public:
    FIELDS(presets, graphic, burstTarget, burstCues);

    std::vector<std::string> presets;  // track lists of the promotion's motion library, played together
    Ref<engine::Drawable> graphic;     // what alpha and brightness tint; the part's own by default
    Ref<PromoParticleEmitter> burstTarget;
    std::vector<std::string> burstCues;

    const MotionTracks& Tracks() const { return _tracks; }
    void SetTracks(MotionTracks tracks) { _tracks = std::move(tracks); }
    bool HasRest() const { return _hasRest; }
    void ForwardBurstCue(PromoParticleEmitter* target, const std::string& cueName);
    void ForwardBurstCues(PromoParticleEmitter* target, const std::vector<std::string>& cueNames);

    void CaptureRest();
    void Sample(LoginPromotionLook look, double t);
    int Tick(LoginPromotionLook look, double t0, double t1);  // the number of bursts fired
    void Restore();

    void OnCreate() override;

private:
    void WriteColor(const MotionPose& pose);

    MotionTracks _tracks;
    bool _hasRest = false;
    engine::Drawable* _target = nullptr;
    Ref<engine::Drawable> _targetRef;
    Vec2 _restScale{1, 1};
    float _restAngle = 0;
    Vec2 _restPosition{};
    Color _restColor = base::kWhite;
    bool _colorWritten = false;
    std::vector<int> _cueBuffer;
};

}  // namespace game
