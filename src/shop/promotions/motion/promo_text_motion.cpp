/*
 * Poses a label's glyph quads from a saved copy of their rest state. Sample reads the tracks for a
 * look and time, then Pose writes lift, fade and band colours over the rest quads. When the label
 * lays its text out anew, its event replaces the rest copy and, if a pose was on, lays it again
 * with the last sampled values. Poses start from the rest copy and not from the current quads, so
 * they do not add up from frame to frame.
 */
#include "shop/promotions/motion/promo_text_motion.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/register.h"
#include "shop/logic/promo_motion_library.h"
#include "shop/logic/text_shine.h"

namespace game {
namespace {

// Rounds a channel to a byte and clamps it: 0.5 becomes 128, and 1.2 becomes 255.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}

}  // namespace

REGISTER_COMPONENT(PromoTextMotion);

void PromoTextMotion::OnCreate() {
    shineSlope = TextShineBand::Slope;
    const Vec2 size = GetNode()->Size();
    // Tracks of all found presets are joined into one list; a missing name is reported and the
    // others still play.
    const auto gather = [&](const std::vector<std::string>& names, MotionTracks& into) {
        for (const std::string& name : names) {
            if (std::optional<MotionTracks> tracks = PromoMotionLibrary::Tracks(name, size.x, size.y)) {
                into.insert(into.end(), tracks->begin(), tracks->end());
            } else {
                base::ReportFailure(GetNode()->Path(), "no motion preset \"" + name + "\"");
            }
        }
    };
    gather(presets, _tracks);
    gather(glyphPresets, _glyphTracks);
    gather(shinePresets, _shineTracks);
}

void PromoTextMotion::OnDestroy() {
    if (_textRef) _text->onQuadsRebuilt.Unsubscribe(this);
}

void PromoTextMotion::CaptureRest() {
    _hasRest = true;
    engine::Label* label = Get<engine::Label>();
    if (!label) return;
    // Subscribes once for each label, and leaves the former label first if it still exists.
    if (label != _text) {
        if (_textRef) _text->onQuadsRebuilt.Unsubscribe(this);
        _text = label;
        _textRef = label;
        _text->onQuadsRebuilt.Subscribe(this, [this] { OnRegenerated(); });
    }
    // While a pose is on, the quads hold moved letters, and reading them would make the pose the
    // new rest.
    if (!_posed) {
        _text->Quads();
        Capture();
    }
}

void PromoTextMotion::Capture() {
    _rest = _text->Quads();
    _lifts.assign(_rest.size(), 0);
    _hasBounds = false;
    for (const engine::GlyphQuad& quad : _rest) {
        for (const Vec2& corner : quad.corners) {
            if (!_hasBounds) {
                _minX = _maxX = corner.x;
                _minY = _maxY = corner.y;
                _hasBounds = true;
            }
            _minX = std::min(_minX, corner.x);
            _maxX = std::max(_maxX, corner.x);
            _minY = std::min(_minY, corner.y);
            _maxY = std::max(_maxY, corner.y);
        }
    }
}

// Samples the glyph tracks for each letter at a time held back by its centre's place between the
// text's edges. The result is false when no letter is lifted, and Pose then ignores the stored
// lifts.
bool PromoTextMotion::Wave(LoginPromotionLook look, double t) {
    const bool plays =
        std::ranges::any_of(_glyphTracks, [&](const MotionTrack& track) { return track.AppliesTo(look); });
    if (!plays || _rest.empty()) return false;
    bool any = false;
    for (std::size_t q = 0; q < _rest.size(); ++q) {
        const auto& corners = _rest[q].corners;
        const double cx = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4.0;
        const double delay = TextWave::Delay(cx, _minX, _maxX, glyphSpanSeconds);
        _lifts[q] = static_cast<float>(MotionPose::Sample(_glyphTracks, look, t - delay).OffsetY);
        any = any || _lifts[q] != 0;
    }
    return any;
}

bool PromoTextMotion::MustPose() const {
    return _offsetY != 0 || _alpha < 1 || _waving || (_banded && _hasBounds);
}

bool PromoTextMotion::Matches() {
    return _text->Quads().size() == _rest.size();
}

void PromoTextMotion::Sample(LoginPromotionLook look, double t) {
    if (!_hasRest) CaptureRest();
    if (!_textRef) return;
    // The look, time and pose values are stored before Quads is called below, because a new layout
    // there runs OnRegenerated, which reads them.
    _sampled = true;
    _look = look;
    _t = t;
    const MotionPose pose = MotionPose::Sample(_tracks, look, t);
    _offsetY = static_cast<float>(pose.OffsetY);
    _alpha = pose.HasAlpha ? std::clamp(static_cast<float>(pose.Alpha()), 0.0f, 1.0f) : 1.0f;
    _bandProgress = 0;
    for (const MotionTrack& track : _shineTracks) {
        if (track.AppliesTo(look)) {
            _bandProgress = TextShineBand::Progress(&track, t);
            break;
        }
    }
    // The band is drawn only strictly between the ends of its sweep, so at 0 and 1 the letters
    // keep their own colours.
    _banded = _bandProgress > 0 && _bandProgress < 1;
    _tint = base::kWhite;
    for (const ShineTint& tint : _shineTints) {
        if (tint.look == look) {
            _tint = tint.tint;
            break;
        }
    }
    _text->Quads();  // lays the text out anew first if it must, which captures its rest
    _waving = Wave(look, t);
    const bool must = MustPose();
    // When nothing needs posing but the last pose is still on, the code goes on to one more Pose,
    // which writes the rest back.
    if (!must && !_posed) return;
    if (!_hasBounds || !Matches()) return;
    _posed = must;
    Pose();
}

void PromoTextMotion::Pose() {
    std::vector<engine::GlyphQuad>& quads = _text->Quads();
    const bool banded = _banded && _hasBounds;
    const double centre =
        banded ? TextShineBand::SweepCentre(_bandProgress, _minX, _minY, _maxX, _maxY, shineHalfWidth, shineSlope) : 0;
    const std::size_t count = std::min(quads.size(), _rest.size());
    for (std::size_t q = 0; q < count; ++q) {
        const engine::GlyphQuad& rest = _rest[q];
        engine::GlyphQuad& quad = quads[q];
        const float lift = _offsetY + (_waving ? _lifts[q] : 0);
        for (std::size_t v = 0; v < 4; ++v) {
            quad.corners[v] = rest.corners[v] + Vec2(0, lift);
            Color color = rest.colors[v];
            if (banded) {
                const double weight =
                    TextShineBand::Weight(rest.corners[v].x, rest.corners[v].y, centre, shineHalfWidth, shineSlope);
                color.r = TextShineBand::Blend(Byte(rest.colors[v].r), Byte(_tint.r), weight) / 255.0f;
                color.g = TextShineBand::Blend(Byte(rest.colors[v].g), Byte(_tint.g), weight) / 255.0f;
                color.b = TextShineBand::Blend(Byte(rest.colors[v].b), Byte(_tint.b), weight) / 255.0f;
            }
            // Rounds to a whole byte of alpha: a rest alpha of 201 at half fade gives 100.5, plus
            // 0.5 is 101.
            color.a = std::trunc(_alpha * Byte(rest.colors[v].a) + 0.5f) / 255.0f;
            quad.colors[v] = color;
        }
    }
}

void PromoTextMotion::OnRegenerated() {
    // Capture asks the label for its quads, which could raise this event again; the flag stops
    // that second entry.
    if (_writing) return;
    _writing = true;
    Capture();
    if (_posed && _sampled) {
        _waving = Wave(_look, _t);
        _posed = MustPose();
        if (_posed && _hasBounds) Pose();
    }
    _writing = false;
}

// Clears the pose values first, so the closing Pose writes plain rest quads. It is skipped if the
// label is gone or its quad count no longer fits the rest copy.
void PromoTextMotion::Restore() {
    const bool wasPosed = _posed;
    _posed = false;
    _waving = false;
    _banded = false;
    _sampled = false;
    _offsetY = 0;
    _alpha = 1;
    if (wasPosed && _textRef && _hasBounds && Matches()) Pose();
}

}  // namespace game
