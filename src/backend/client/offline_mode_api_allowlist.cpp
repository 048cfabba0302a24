/*
 * Decides whether a request may leave while the offline-mode gate is on. ShouldProceed lets a URL
 * through when the gate is off, when it holds none of the configured hosts, or when it matches one
 * of two lists: the first by substring anywhere in the URL, the second by the end of the path
 * without its query. What is left is logged and blocked, and APIUtils then times the call out.
 */
#include "backend/client/offline_mode_api_allowlist.h"

#include <algorithm>

#include "backend/client/api_config.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/player/offline_mode_gate.h"

namespace game::OfflineModeApiAllowlist {
namespace {

using Path = RequestString;

// An entry also covers longer addresses that contain it: "/leaderboard" lets
// "/leaderboard/info/v3" through.
constexpr std::string_view AllowedSubstrings[] = {
    Path::LOGIN_V2,
    Path::ACTUATOR_INFO,
    Path::USER_STATE_SNAPSHOT,
    Path::USER_STATE_SAVE_SNAPSHOT,
    Path::USER_STATE_SAVE_SNAPSHOT_V2,
    Path::USER_STATE_SAVE_EVENTS,
    Path::PURCHASE_V5,
    Path::SHOP_ITEMS_V2,
    Path::SHOP_OFFER_CHECK_V1,
    Path::POST_FIREBASE_TOKEN,
    Path::LINK_ACCOUNT,
    Path::DELETEACCOUNT,
    Path::POST_LEADERBOARD_INFO_MAP,
    Path::POST_LEADERBOARD_SUBMIT_MISSION,
    Path::POST_LEADERBOARD_INFO_V3,
    Path::GET_LEADERBOARD_PENDING_REWARD_IDS,
    Path::GET_LEADERBOARD_INFO,
    Path::POST_LEADERBOARD_REWARD_CLAIM,
    Path::GET_UPDATE_APP_V2,
    Path::GET_UPDATE_APP_V3,
    Path::REFERRAL_ENTER_CODE,
    Path::REFERRAL_CONFIG_V2,
    Path::REFERRAL_JOIN_REWARDS_CLAIM,
    Path::REFERRAL_ACTIVITY_POINTS_CLAIM,
    Path::REFERRAL_INVITE_MISSIONS_CLAIM,
    Path::POST_ADS_TRACKING_UPDATE_STATUS,
};

// As substrings these would let through the longer paths that begin with them.
constexpr std::string_view AllowedExactPaths[] = {Path::GET_HOME, Path::POST_ADS_TRACKING_FIRST_REQUEST};

// A local server's addresses lack the context path; what matches with it also matches without.
std::string_view WithoutContext(std::string_view entry) {
    // Cuts by length alone, so an entry must begin with the context path: "/brek/home" gives
    // "/home".
    return entry.substr(APIConfig::API_CONTEXT_PATH.size());
}

}  // namespace

bool ShouldProceed(std::string_view url, std::string_view verb) {
    if (!BrekOfflineModeGate::IsEnabled() || !IsInternalUrl(url) || IsAllowed(url)) return true;
    base::LogWarning(
        "[OfflineModeApiAllowlist] {} BLOCKED — '{}' is an internal Brek endpoint not in offline-mode allowlist. Gate "
        "the caller before reaching APIUtils, or add the endpoint to APIConfig.RequestString + this allowlist if it "
        "must work under offline mode.",
        verb, url);
    return false;
}

bool IsInternalUrl(std::string_view url) {
    const APIConfig& config = *APIConfig::Instance();
    const std::string_view hosts[] = {config.DEV_HOST, config.QAT_HOST, config.PROD_HOST, config.LocalHost};
    // Unused environments have an empty host, and every string contains the empty one, so without
    // the check each URL would count as internal.
    return std::ranges::any_of(hosts, [url](auto host) { return !host.empty() && base::Contains(url, host); });
}

bool IsAllowed(std::string_view url) {
    const auto isInUrl = [url](auto entry) { return base::Contains(url, WithoutContext(entry)); };
    return std::ranges::any_of(AllowedSubstrings, isInUrl) || MatchesExactPath(url);
}

bool MatchesExactPath(std::string_view url) {
    const auto endsPath = [path = PathOf(url)](auto entry) { return EndsWithSegment(path, WithoutContext(entry)); };
    return std::ranges::any_of(AllowedExactPaths, endsPath);
}

std::string_view PathOf(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(std::min(url.find('/', scheme + 3), url.size()));
    }
    return url.substr(0, url.find_first_of("?#"));
}

bool EndsWithSegment(std::string_view path, std::string_view candidate) {
    // The leading slash ties the match to a whole segment: "/home" fits "/brek/home" but not
    // "/brek/my-home".
    return candidate.starts_with('/') && path.ends_with(candidate);
}

}  // namespace game::OfflineModeApiAllowlist
