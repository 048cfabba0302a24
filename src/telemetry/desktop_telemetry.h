// The desktop forms of the telemetry services. They send nothing to anyone: events and crash logs become JSON lines in
// the data folder, the remote configuration is its optional remote_config.json (else the one that the game ships),
// and reminders wait in its reminders.json.
#pragma once

namespace game {

void ProvideDesktopTelemetry();

}  // namespace game
