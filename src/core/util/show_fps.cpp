/*
 * Smooths the real frame time on each update, flag or no flag, and turns it into a rate about
 * twice a second. The readout node is made once the flag is seen and destroyed when it goes.
 */
#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"

namespace game {

// Shows the frame rate to testers whose account has the flag.
class ShowFps : public RunLongManager<ShowFps> {
public:
    void Update() override {
        Measure(engine::RealDeltaTime());
        // No manager counts as no flag.
        const auto flags = BrekDataManager::Instance() ? BrekDataManager::Instance()->GetFeatureFlags() : nullptr;
        if (flags && flags->displayGamePlayTowerAttackIndex) {
            if (!_readout) _readout = engine::Instantiate("FpsReadout", GetNode());
            _readout->GetInChildren<engine::Label>()->SetPlainText(fmt::format("FPS: {}", base::RoundHalfAway(_fps)));
        } else if (_readout) {
            _readout->Destroy();
        }
    }

private:
    static constexpr float kUpdateInterval = 0.5f;  // real seconds
    static constexpr float kSmoothing = 0.1f;

    void Measure(float frameSeconds) {
        // Moves a tenth of the way to the new time: from 0.020 s, a frame of 0.030 s gives 0.021
        // s.
        _deltaTime += (frameSeconds - _deltaTime) * kSmoothing;
        _timer += frameSeconds;
        if (_timer < kUpdateInterval) return;
        _fps = 1 / _deltaTime;
        _deltaTime = _timer = 0;
    }

    Ref<Node> _readout;
    float _deltaTime = 0;
    float _timer = 0;
    float _fps = 0;
};

REGISTER_COMPONENT(ShowFps);

}  // namespace game
