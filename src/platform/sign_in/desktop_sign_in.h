// The desktop has none of the sign-in services. Their forms here say so: every sign-in fails, and nothing is sent.
#pragma once

#include "base/event.h"

namespace platform {

using NextFrameCall = void (*)(base::Action call);

void ProvideDesktopSignIn(NextFrameCall later);

}  // namespace platform
