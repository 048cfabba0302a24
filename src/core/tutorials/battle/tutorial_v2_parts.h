// What the battle lessons' manager shares between its files: the replay test, step names and the guard on a part.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "base/named_enum.h"
#include "core/player/data_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"

namespace game::tutorial_v2_parts {

inline bool IsReplayingOldLevel() {
    return BrekDataManager::IsReplayOldLevel();
}

inline std::optional<ETutorialV2Code> CodeOfName(std::string_view name) {
    return name.empty() ? std::nullopt : base::ParseEnum<ETutorialV2Code>(name);
}

// Runs a part of a lesson and logs what it throws, so that a lesson never throws to the screen that called it.
template <class F>
bool Caught(F&& work, const std::function<void(const std::exception&)>& log) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        log(error);
        return false;
    }
}

}  // namespace game::tutorial_v2_parts
