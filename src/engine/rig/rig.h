// An animated figure, in the world or in a screen. It plays one clip at a time, fading from the one before, and its
// events and completions come on time whether or not anything is drawn.
//
// Its origin stands on the node. In a screen, a node that has a size gets the whole drawing fitted into it instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/rig/rig_data.h"
#include "engine/time/clock.h"

namespace engine {

class RigPose;

inline constexpr float kDefaultMixSeconds = 0.2f;

// One playing of a clip.
struct TrackEntry {
    const RigClip* clip = nullptr;
    bool loop = false;
    float mixDuration = kDefaultMixSeconds;  // of the fade from the clip before
    float timeScale = 1;
    double trackTime = 0;  // seconds of the clip played; it goes on counting over loops, and past the end
    Event<const TrackEntry&> onComplete;
};

class Rig : public Drawable {
public:
    // In a template "rig", "clip", "loop" and "skin" say how it starts. With no clip it stands as drawn.
    FIELDS_WITH_BASE(Drawable, _rig, _clip, _loop, _skin, timeScale, clock, flipX);

    float timeScale = 1;
    Clock clock = Clock::Game;
    bool flipX = false;

    // Raised during the frame's animation phase, in order of time. A handler may play another clip, which ends the old
    // one's notifications. Subscriptions outlast a change of rig.
    Event<const TrackEntry&, const RigEvent&> onEvent;
    Event<const TrackEntry&> onComplete;  // at the end of a clip, and of each of its loops

    // ---- The figure ----
    const std::string& RigName() const { return _rig; }
    const RigData* Data();               // null without a rig
    void SetRig(std::string_view name);  // stops the clip and wears the first skin; empty for none
    const std::string& Skin() const { return _skin; }
    void SetSkin(std::string_view name);  // a rig that has no skins at all ignores this

    // ---- Clips ----
    bool HasClip(std::string_view name);
    float ClipDuration(std::string_view name);  // seconds; 0 when it has none such
    // Starts the clip from its beginning and forgets the queue. A missing clip is reported and changes nothing; the
    // entry given then belongs to nothing. An entry lasts until another clip starts.
    TrackEntry& Play(std::string_view name, bool loop = false, float mixDuration = kDefaultMixSeconds);
    TrackEntry& Play(const RigClip& clip, bool loop = false, float mixDuration = kDefaultMixSeconds);
    // Plays it when what is playing, and what is queued before it, has come to its end once.
    void Queue(std::string_view name, bool loop = false, float mixDuration = kDefaultMixSeconds);
    void Stop();            // back to the figure as drawn
    void SkipMix();         // shows the current clip alone, at once
    TrackEntry* Current();  // null when nothing plays; a finished clip stays, holding its last pose
    std::string_view CurrentClip();

    // Moves the clip on by seconds of its clock, raising what falls due. The engine does this every frame.
    void Advance(float seconds);

    // ---- Places, in the space of Node::Position ----
    Vec2 BonePosition(std::string_view bone);  // of its pivot; the node's own for a bone that it lacks
    Rect WorldBounds();                        // of the drawing at rest

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    friend class RigSystem;

    struct Fading {
        const RigClip* clip = nullptr;
        bool loop = false;
        double trackTime = 0;
        float weight = 1;  // over those before it
    };

    void Bind();
    const RigClip* RequireClip(std::string_view name);
    void Begin(std::shared_ptr<TrackEntry> entry);
    void BeginQueued();
    float MixWeight() const;
    bool Notify(const std::shared_ptr<TrackEntry>& entry, double from, double to);
    void Pose(RigPose& pose) const;
    base::Transform DrawingToNode(float artScale) const;

    std::string _rig;
    std::string _clip;
    bool _loop = true;
    std::string _skin;

    bool _bound = false;
    bool _listed = false;
    const RigData* _data = nullptr;
    const RigSkin* _worn = nullptr;
    std::shared_ptr<TrackEntry> _current;
    std::vector<std::shared_ptr<TrackEntry>> _queue;
    std::vector<Fading> _fading;  // oldest first
    float _mixTime = 0;
    TrackEntry _refused;
};

}  // namespace engine
