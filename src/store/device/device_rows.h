// The rows of the device-wide database. Times are Unix milliseconds (UTC) unless said; an empty text is "none".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"

namespace game {

struct ActiveSessionRow {
    static constexpr const char* kTable = "active_session";

    int Id = 1;
    std::string UserId;
    std::int64_t LastActiveAt = 0;
    std::string LastPushScheduledDate;
    std::string DbName;  // the save of the account signed in, which tells apart two accounts of one back-end user

    FIELDS(Id, UserId, LastActiveAt, LastPushScheduledDate, DbName);
};

// An account that has signed in on this device.
struct UserAccountRow {
    static constexpr const char* kTable = "user_account";

    std::string ExternalId;  // its id at its provider; for a guest, the device id
    std::string UserType;
    std::string DbName;
    std::string UserId;
    std::string UserCode;
    std::string NickName;
    std::string AvatarName;
    std::string CachedToken;  // never the plain token: see AppMetaStore::UnprotectToken
    std::optional<std::int64_t> TokenObtainedAt;
    std::optional<std::int64_t> LastLoginDate;
    std::string ReferralOwnCode;
    int StreakWin = 0;
    int StreakLoss = 0;
    int StreakPopupArmed = 0;
    int StreakPopupKind = 0;
    int ReferralFtueIconTapped = 0;
    int ReferralFtueShareTapped = 0;
    std::int64_t ReferralFtueNudgeAnchorAt = 0;  // Unix seconds
    int ReferralReferred = 0;
    int SaveMade = 0;  // 1 once the account's save has been made: a missing one is lost

    FIELDS(ExternalId, UserType, DbName, UserId, UserCode, NickName, AvatarName, CachedToken, TokenObtainedAt,
           LastLoginDate, ReferralOwnCode, StreakWin, StreakLoss, StreakPopupArmed, StreakPopupKind,
           ReferralFtueIconTapped, ReferralFtueShareTapped, ReferralFtueNudgeAnchorAt, ReferralReferred, SaveMade);
};

struct MetaOutboxRow {
    static constexpr const char* kTable = "meta_event_outbox";

    std::int64_t Seq = 0;
    int Kind = 0;
    std::string EventName;
    std::optional<double> ValueToSum;
    std::string Amount;  // decimal text
    std::string Currency;
    std::string ParamsJson;
    std::string OneTimeKey;
    std::int64_t CreatedAtMs = 0;
    int Attempts = 0;

    FIELDS(Seq, Kind, EventName, ValueToSum, Amount, Currency, ParamsJson, OneTimeKey, CreatedAtMs, Attempts);
};

struct StreakInviteState {
    int WinStreak = 0;
    int LossStreak = 0;
    bool PopupArmed = false;
    int ArmedKind = 0;

    bool operator==(const StreakInviteState&) const = default;
};

struct ReferralFtueRow {
    bool IconTapped = false;
    bool ShareTapped = false;
    std::int64_t NudgeAnchorUnixSeconds = 0;

    bool operator==(const ReferralFtueRow&) const = default;
};

struct InstallReferrerState {
    bool Consumed = false;
    int Attempts = 0;
};

}  // namespace game
