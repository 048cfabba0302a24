#include "engine/scene/register.h"

#include <set>
#include "core/player/data_manager.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"

namespace game {

// Keeps its node across scenes; of several with one name, only the first.
class DontDestroyScript : public engine::Component {
public:
    void OnCreate() override {
        if (base::Global<Kept>().names.insert(GetNode()->Name()).second) return GetNode()->KeepAcrossScenes();
        GetNode()->SetActive(false);
        GetNode()->Destroy();
    }

private:
    struct Kept {
        std::set<std::string> names;
    };
};

// Writes the frame rate into its label, for testers whose account has the flag.
class ShowFps : public engine::Component {
public:
    void Update() override {
        _deltaTime += (engine::RealDeltaTime() - _deltaTime) * kSmoothing;
        _timer += engine::RealDeltaTime();
        if (_timer < kUpdateInterval) return;
        const auto flags = BrekDataManager::Instance() ? BrekDataManager::Instance()->GetFeatureFlags() : nullptr;
        Get<engine::Label>()->SetPlainText(flags && flags->displayGamePlayTowerAttackIndex
                                               ? "FPS: " + std::to_string(base::RoundHalfAway(1 / _deltaTime))
                                               : "");
        _deltaTime = _timer = 0;
    }

private:
    static constexpr float kUpdateInterval = 0.5f;
    static constexpr float kSmoothing = 0.1f;

    float _deltaTime = 0;
    float _timer = 0;
};

REGISTER_COMPONENT(DontDestroyScript);
REGISTER_COMPONENT(ShowFps);

}  // namespace game
