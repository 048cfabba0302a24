// The services that hear how the game is played and how it fails, and that send it messages. Answers come on a later
// frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/event.h"
#include "base/named_enum.h"

namespace platform {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
           UnavailablePermission, UnavailableUpdating, UnavailableUpdateRequired, UnavailableOther);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct InstanceIdAnswer {
    enum class Outcome { Completed, Cancelled, Faulted };

    Outcome outcome = Outcome::Completed;
    std::string text;  // the id, or what went wrong
};

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;

    // Covers crash reports, messaging and remote configuration too.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void FetchInstanceId(std::function<void(InstanceIdAnswer)> answer) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeout(int minutes) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

class CrashReportPort {
public:
    virtual ~CrashReportPort() = default;

    // From here on, failures that nobody handled are reported, as ones that the game survived.
    virtual void ReportUncaughtAsNonFatal() = 0;
    virtual void Log(std::string_view text) = 0;
};

struct MessagingTokenAnswer {
    enum class Outcome { Completed, Cancelled, Faulted };

    Outcome outcome = Outcome::Completed;
    std::string text;  // the token, or what went wrong
};

class MessagingPort {
public:
    virtual ~MessagingPort() = default;

    // The device's token for messages to it; a fetch after a delete gives a new one. The token is a credential:
    // never log it whole.
    virtual void FetchToken(std::function<void(MessagingTokenAnswer)> answer) = 0;
    virtual void DeleteToken(std::function<void(MessagingTokenAnswer)> answer) = 0;  // no text when completed

    base::Event<const std::string&> onTokenReceived;    // empty when the event carries none
    base::Event<const std::string&> onMessageReceived;  // the sender
};

}  // namespace platform
