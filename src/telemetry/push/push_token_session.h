// What the accounts tell the machine that keeps the device's push token registered (push_token_host.h). An account's
// key is the name of its database; the path says how it came about, for the log. Nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace game::PushTokenSession {

void NotifyFirebaseReady();
void TokenReceived(std::string_view token);
std::string LastFetchedToken();  // empty for none

void Started(std::string_view accountKey, std::string_view userCode, bool isGuest, std::string_view path);
void SessionTokenRefreshed(std::string_view accountKey, std::string_view path);
void SessionTokenRefreshedFor(std::string_view externalId, std::string_view userType, std::string_view path);
void AccountRekeyed(std::string_view oldAccountKey, std::string_view newAccountKey);
void LoggingOut(std::string_view accountKey, std::string_view path);
void AccountDeleted(std::string_view accountKey, std::string_view path);
void EnvironmentReset(std::string_view path);

}  // namespace game::PushTokenSession
