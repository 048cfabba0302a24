// The small parts of the main menu's scene.
#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_events.h"
#include "core/config/config_manager.h"
#include "core/saved_values.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "platform/orientation_port.h"
#include "platform/ports.h"

namespace game {

class BrekMainMenuControll : public engine::Component {
public:
    // Waits for Start, and so asks for the music once in the component's life, not at each
    // enabling.
    void Start() override { BrekAudioManager::Instance()->PlayMusic(AudioName::MainMenu); }
};

// Shows the nickname that is kept on the device.
class PlayView : public engine::Component {
public:
    FIELDS(_txtNickName);
    // Read once: a nickname saved later does not reach this label by itself.
    void Start() override { _txtNickName->SetPlainText(BrekUtils::GetStringSave("NickName")); }

private:
    Ref<engine::Label> _txtNickName;
};

// Dresses its node's image for the season, where it has a picture for it.
class ChangeSpriteByEvents : public engine::Component {
public:
    // Either picture may be left empty, and that season is then passed over.
    FIELDS(_christmas, _tet);

    void OnCreate() override {
        const ConfigEvents& events = ConfigManager::Instance()->ConfigEvents();
        // Christmas goes first when both events are active. Without a Christmas picture the node
        // can still take the other one, and with neither the image stays as it was.
        if (_christmas && events.IsEventActive(EventType::CHRISTMAS)) {
            Get<engine::Image>()->picture = _christmas;
        } else if (_tet && events.IsEventActive(EventType::TET)) {
            Get<engine::Image>()->picture = _tet;
        }
    }

private:
    engine::Picture _christmas;
    engine::Picture _tet;
};

// Marks the map's node.
class MapView : public engine::Component {};

// Some devices stay upright after a mini-game, whatever they were told. This asks again until they turn.
class LandscapeGuard : public engine::Component {
public:
    void Update() override {
        // A square screen counts as landscape.
        if (engine::Screen::Height() <= engine::Screen::Width()) {
            // Once the screen has turned, sensor control is given back a single time, and only if
            // this guard had forced the turn.
            if (std::exchange(_nativeLandscapeForced, false)) Request(Orientation::SensorLandscape);
        } else if (engine::RealTime() - _lastOrientationForceTime >= kRetrySeconds) {
            // Noted before the request, so a failed one also waits a full second for its next try.
            _lastOrientationForceTime = engine::RealTime();
            _nativeLandscapeForced = true;
            Request(Orientation::Landscape);
        }
    }

private:
    using Orientation = platform::OrientationPort::Orientation;
    static constexpr double kRetrySeconds = 1;

    void Request(Orientation orientation) {
        try {
            // Where the platform offers no orientation port, nothing is requested.
            if (auto* port = platform::TryUse<platform::OrientationPort>()) port->Request(orientation);
        } catch (const std::exception& error) {
            // Only the first failure is logged; with a retry each second, the log would otherwise
            // fill up.
            if (std::exchange(_orientationForceWarned, true)) return;
            base::LogWarning("QVT-5856: native setRequestedOrientation({}) failed: {}", static_cast<int>(orientation),
                             error.what());
        }
    }

    // Starts at -1 so that even at real time 0 the difference is 1, which meets the retry delay,
    // and the first request goes out at once.
    double _lastOrientationForceTime = -1;
    // True from a forced turn until the screen is seen lying down again.
    bool _nativeLandscapeForced = false;
    bool _orientationForceWarned = false;
};

REGISTER_COMPONENT(BrekMainMenuControll);
REGISTER_COMPONENT(PlayView);
REGISTER_COMPONENT(ChangeSpriteByEvents);
REGISTER_COMPONENT(MapView);
REGISTER_COMPONENT(LandscapeGuard);

}  // namespace game
