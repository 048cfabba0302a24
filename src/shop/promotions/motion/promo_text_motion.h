// A moving text of the login promotion popup. It moves the letters the label has laid out, not the label: the whole
// text rises and fades, its letters ride a wave from left to right, and a tilted band of light sweeps across it. The
// label's own quads are posed, and posed again whenever the label lays them out anew (a changed multiplier).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "shop/logic/motion_track.h"

namespace game {

class PromoTextMotion : public engine::Component {
public:
    struct ShineTint {
        LoginPromotionLook look = LoginPromotionLook::Bonus;
        Color tint = base::kWhite;
    };

    FIELDS(presets, glyphPresets, glyphSpanSeconds, shinePresets, shineHalfWidth);

    std::vector<std::string> presets;       // whole-text tracks: offset Y lifts it, alpha fades it
    std::vector<std::string> glyphPresets;  // each letter's offset Y
    float glyphSpanSeconds = 0;             // the wave's delay from the left edge to the right
    std::vector<std::string> shinePresets;  // the first that plays in the look times the band
    float shineHalfWidth = 24;
    double shineSlope = 0;  // set to the band's tilt at creation

    MotionTracks& Tracks() { return _tracks; }
    MotionTracks& GlyphTracks() { return _glyphTracks; }
    MotionTracks& ShineTracks() { return _shineTracks; }
    std::vector<ShineTint>& ShineTints() { return _shineTints; }
    bool HasRest() const { return _hasRest; }
    bool IsPosed() const { return _posed; }

    void CaptureRest();
    void Sample(LoginPromotionLook look, double t);
    void Restore();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Capture();
    bool Wave(LoginPromotionLook look, double t);
    bool MustPose() const;
    bool Matches();
    void Pose();
    void OnRegenerated();

    engine::Label* _text = nullptr;
    Ref<engine::Label> _textRef;
    MotionTracks _tracks;
    MotionTracks _glyphTracks;
    MotionTracks _shineTracks;
    std::vector<ShineTint> _shineTints;

    bool _hasRest = false;
    std::vector<engine::GlyphQuad> _rest;
    std::vector<float> _lifts;
    bool _hasBounds = false;
    float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;

    bool _posed = false;
    float _offsetY = 0;
    float _alpha = 1;
    bool _waving = false;
    bool _banded = false;
    double _bandProgress = 0;
    Color _tint = base::kWhite;
    bool _sampled = false;
    LoginPromotionLook _look = LoginPromotionLook::Bonus;
    double _t = 0;
    bool _writing = false;
};

}  // namespace game
