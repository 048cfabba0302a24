// Asks for leave to post notifications when the login buttons show: once a run, after the boot overlay has gone.
#pragma once

namespace game::LoginNotificationPrompt {

void Request(bool autoLoginRunning);

}  // namespace game::LoginNotificationPrompt
