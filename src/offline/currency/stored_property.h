// The property row of the local save as the running game holds it.
#pragma once

namespace game {

struct UserProperty;
struct UserPropertyLocal;

// A balance beyond 32 bits shows as the largest that fits.
UserProperty ToUserProperty(const UserPropertyLocal& row);

}  // namespace game
