// What the player sees and hears of the waves: the banner, its fanfare, and the top bar's label and progress bar.
#pragma once

#include "engine/time/timer.h"
#include "engine/types.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class WaveAnnouncer {
public:
    explicit WaveAnnouncer(base::Owner owner) : _owner(owner) {}

    void ShowWaveStatus(int wave, bool isFinal);  // counted from 1
    void ShowProgress(float share);

private:
    void ShowBanner(bool isFinal, double askedAt);  // real time
    void PunchLabel(int wave);

    base::Owner _owner;  // what the banner's waits die with
    Ref<engine::Slider> _progressBar;
    engine::Job _hideBanner;
};

}  // namespace game
