// How the screens of the login scene tell its flow that they are done.
#pragma once

#include "ui/messages.h"

namespace game::LoginSignals {

inline constexpr SignalId LoadingSuccess{"Login", "LoadingSuccess"};
inline constexpr SignalId ShowStory{"Login", "ShowStory"};
inline constexpr SignalId LoginSuccess{"Login", "LoginSuccess"};  // carries true

}  // namespace game::LoginSignals
