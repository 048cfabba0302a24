// Hides the app-update check behind the logo: the request goes out as the first logo of a run loads, and the loading
// screen's own, a moment later, is answered from it.
#pragma once

namespace game {

struct ApiCall;

namespace BootVersionPrefetchSeam {

// True when the call has been taken over: it will be answered on a later frame, and must not be sent.
bool TryServe(const ApiCall& call);

}  // namespace BootVersionPrefetchSeam
}  // namespace game
