#include "battle/core/waves/wave_announcer.h"

#include <fmt/core.h>

#include "battle/hud/wave_status_view.h"
#include "core/audio/audio_manager.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/view.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

using BrekConstant::UIView;

constexpr char kProgressBarTag[] = "ProgressBar";
constexpr char kWaveLabelTag[] = "WaveText";
constexpr float kBannerSeconds = 2;        // real time
constexpr float kWordsLookSeconds = 0.2f;  // real time, between looks at a lesson's words that the banner waits for
// Real time: the news of a wave that has waited longer for a lesson's words is stale (the wave is on the lawn) and is
// not shown at all.
constexpr double kMostWordsWaitSeconds = 6;
constexpr float kPunchScale = 2.5f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 4;
constexpr AudioName kFanfares[] = {AudioName::WaveEnemy1, AudioName::WaveEnemy2, AudioName::WaveEnemy3,
                                   AudioName::WaveEnemy4, AudioName::WaveEnemy5};

template <class T>
T* FindTagged(std::string_view tag) {
    Node* node = engine::FindNodeWithTag(tag);
    return node ? node->Get<T>() : nullptr;
}

// A lesson's words are read before the news of a wave: the banner does not cross them.
bool WouldCrossLessonWords(const BrekUIViewLoaderManager& views, bool isFinal) {
    const TutorialV2Manager* lessons = TutorialV2Manager::Instance();
    const auto words = lessons ? lessons->WordsOnScreen() : std::nullopt;
    const engine::View* banner = views.GetView(UIView::WaveStatus);
    const Node* ribbon = banner ? banner->GetNode()->Find(isFinal ? "FinalStatus" : "Status") : nullptr;
    if (!words || !ribbon) return false;
    // Where it stands once it has sprung in, over the whole screen: hidden, the banner may be shrunk away.
    const Vec2 middle = engine::Screen::CanvasSize() * 0.5f + ribbon->AnchoredPosition();
    const Vec2 half = ribbon->Size() * 0.5f;
    return words->Overlaps({middle - half, middle + half});
}

}  // namespace

void WaveAnnouncer::ShowWaveStatus(int wave, bool isFinal) {
    BrekAudioManager* audio = BrekAudioManager::Instance();
    if (audio && wave >= 1 && wave <= std::ssize(kFanfares)) audio->PlaySfxCutScene(kFanfares[wave - 1]);
    ShowBanner(isFinal, engine::RealTime());
    PunchLabel(wave);
}

void WaveAnnouncer::ShowProgress(float share) {
    if (!_progressBar) _progressBar = FindTagged<engine::Slider>(kProgressBarTag);
    if (_progressBar) _progressBar->SetValue(share);
}

void WaveAnnouncer::ShowBanner(bool isFinal, double askedAt) {
    const Ref views = BrekUIViewLoaderManager::Existing();
    if (!views) return;
    views->HideView(UIView::GameCountDown);
    _hideBanner.Stop();
    if (WouldCrossLessonWords(*views, isFinal)) {
        if (engine::RealTime() - askedAt >= kMostWordsWaitSeconds) return;
        _hideBanner =
            engine::DelayedCall(_owner, kWordsLookSeconds, [this, isFinal, askedAt] { ShowBanner(isFinal, askedAt); });
        return;
    }
    views->ShowView(UIView::WaveStatus);
    if (auto* banner = FindTagged<WaveStatusView>(BrekConstant::WaveStatusView)) {
        isFinal ? banner->SetFinalWaveStatus(Tr("FINAL_WAVE")) : banner->SetStatus(Tr("A_HUGE_ARMY_OF_BUGS_COMING"));
    }
    _hideBanner = engine::DelayedCall(views, kBannerSeconds, [views] { views->HideView(UIView::WaveStatus); });
}

void WaveAnnouncer::PunchLabel(int wave) {
    auto* label = FindTagged<engine::Label>(kWaveLabelTag);
    if (!label) return;
    label->SetText(fmt::format("{} {}", Tr("WAVE"), wave));
    engine::CompleteTweens(label->GetNode());
    engine::PunchScale(label->GetNode(), Vec2(kPunchScale), kPunchSeconds, kPunchVibrato, 0);
}

}  // namespace game
