// What the accounts tell the machine that keeps the device's push token registered. An account's key is the name of its
// database; the path says how it came about, for the log. With no push messages yet, nobody listens.
#pragma once

#include <string>
#include <string_view>

namespace game::PushTokenSession {

inline void NotifyFirebaseReady() {}
inline void TokenReceived(std::string_view /*token*/) {}
inline std::string LastFetchedToken() {
    return {};
}

inline void Started(std::string_view /*accountKey*/, std::string_view /*userCode*/, bool /*isGuest*/,
                    std::string_view /*path*/) {}
inline void SessionTokenRefreshedFor(std::string_view /*externalId*/, std::string_view /*userType*/,
                                     std::string_view /*path*/) {}
inline void AccountRekeyed(std::string_view /*oldAccountKey*/, std::string_view /*newAccountKey*/) {}
inline void LoggingOut(std::string_view /*accountKey*/, std::string_view /*path*/) {}
inline void AccountDeleted(std::string_view /*accountKey*/, std::string_view /*path*/) {}
inline void EnvironmentReset(std::string_view /*path*/) {}

}  // namespace game::PushTokenSession
