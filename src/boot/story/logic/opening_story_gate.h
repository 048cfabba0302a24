// Whether a player gets the opening story: once, on the first level, and only while the operators have it switched on.
#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "base/strings.h"

namespace game {

NAMED_ENUM(OpeningGateDecision, Play, AlreadySeen, NotFirstLevel, DisabledRemotely);

namespace OpeningCinematicGate {

inline constexpr int FirstLevel = 1;

constexpr OpeningGateDecision Evaluate(bool hasSeenOpening, int currentLevel, bool introEnabledRemotely) {
    if (hasSeenOpening) return OpeningGateDecision::AlreadySeen;
    if (currentLevel != FirstLevel) return OpeningGateDecision::NotFirstLevel;
    return introEnabledRemotely ? OpeningGateDecision::Play : OpeningGateDecision::DisabledRemotely;
}

}  // namespace OpeningCinematicGate

// Who has seen it on this device, as one saved text of "[userCode_loginBy]" marks.
namespace OpeningStorySeenMarks {

inline std::string TokenPrefix(std::string_view userCode) {
    return "[" + std::string(userCode) + "_";
}

inline std::string FormatMark(std::string_view userCode, std::string_view loginBy) {
    return TokenPrefix(userCode).append(loginBy).append("]");
}

inline bool HasSeen(std::string_view savedBlob, std::string_view userCode) {
    return !base::IsBlank(userCode) && base::Contains(savedBlob, TokenPrefix(userCode));
}

inline std::string AppendMark(std::string savedBlob, std::string_view userCode, std::string_view loginBy) {
    if (base::IsBlank(userCode) || HasSeen(savedBlob, userCode)) return savedBlob;
    return savedBlob + FormatMark(userCode, loginBy);
}

}  // namespace OpeningStorySeenMarks

}  // namespace game
