// How a push token and an account appear in the log: never whole. Only a token's hash and tail are ever stored.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace game {

namespace PushTokenHash {
// 64 lower-case hexadecimal digits of the SHA-256 of the token; empty for a blank token.
std::string Of(std::string_view token);
}  // namespace PushTokenHash

namespace PushTokenRedaction {
inline constexpr char None[] = "none";
inline constexpr char Masked[] = "masked";
inline constexpr std::size_t MinRevealLength = 12;
inline constexpr std::size_t TailLength = 6;
// "...abcdef len=152"; "none" when blank, "masked" when too short to show any of it.
std::string Tail(std::string_view token);
}  // namespace PushTokenRedaction

namespace PushTokenLogText {
inline constexpr std::size_t AccountTailLength = 8;
inline constexpr char DbSuffix[] = ".db";
std::string Show(std::string_view value);   // "none" when blank
std::string Account(std::string_view key);  // "...ab12cd34" without its ".db"
inline std::string Flag(bool value) {
    return value ? "1" : "0";
}
std::string Call(std::string_view what, std::string_view path, std::string_view accountKey);
std::string Fault(const std::exception& error);  // the short name of its type
}  // namespace PushTokenLogText

}  // namespace game
