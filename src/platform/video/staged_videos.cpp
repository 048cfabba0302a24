/*
 * Performs a film live as a video: a stage node is built under the caller's surface, and its end
 * and sound events are raised again as the video's own.
 */
#include "platform/video/staged_videos.h"

#include "engine/assets/content.h"
#include "engine/film/film_stage.h"

namespace platform {
namespace {

class StagedVideo final : public Video, public base::Tracked {
public:
    StagedVideo(engine::Film film, engine::Node& surface) : _film(std::move(film)) {
        engine::Node* node = engine::Node::Create("Film", &surface);
        node->SetAnchors({0, 0}, {1, 1});
        _stage = node->Add<engine::FilmStage>();
        _stage->onEnd.Subscribe(this, [this] { onEnd.Raise(); });
        _stage->onSound.Subscribe(this, [this](std::string_view sound) { onSoundCue.Raise(sound); });
    }

    ~StagedVideo() override {
        // The node hangs in the surface's tree, so it goes only if destroyed here; the test covers
        // a stage that is gone already.
        if (_stage) _stage->GetNode()->Destroy();
    }

    bool IsPrepared() const override { return true; }
    float Length() const override { return _film.Seconds(); }
    void Play() override { _stage->Play(_film); }

private:
    engine::Film _film;
    base::Ref<engine::FilmStage> _stage;
};

}  // namespace

std::unique_ptr<Video> StagedVideos::Prepare(const std::string& address, engine::Node& surface) {
    // Tested before anything is built, so an unknown address leaves the surface untouched.
    if (!engine::FindContent(engine::Film::kFolder, address)) return nullptr;
    return std::make_unique<StagedVideo>(engine::Film::Load(address), surface);
}

}  // namespace platform
