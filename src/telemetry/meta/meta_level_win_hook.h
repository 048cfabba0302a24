// Where the battle reports a level's first clear as an app event. The game sends no app events, so this does nothing.
#pragma once

namespace game::MetaLevelWinHook {

inline void OnFirstClear(int /*level*/) {}

}  // namespace game::MetaLevelWinHook
