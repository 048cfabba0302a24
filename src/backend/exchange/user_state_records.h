// The messages in which the player's state, the queued events and the back end's debts travel.
#pragma once

#include <memory>

#include "backend/exchange/snapshot_sections.h"
#include "backend/records/referral_records.h"
#include "backend/records/shop_config_dto.h"
#include "core/player/feature_flags.h"

namespace game {

struct UserStatePushRequest {
    UserStateSectionsPush Sections;
    int SchemaVersion = 0;
    std::string DeviceId;
    std::string ClientUpdatedAt;
    std::vector<std::int64_t> AppliedIapTxIds;
    CAMEL_FIELDS(Sections, SchemaVersion, DeviceId, ClientUpdatedAt, AppliedIapTxIds);
};

struct UserStatePushV2Request : UserStatePushRequest {
    std::optional<bool> IncludeReferralConfig;  // true, or none
    FIELDS_WITH_BASE(UserStatePushRequest, base::As("includeReferralData", IncludeReferralConfig));
};

struct UserStatePushResponse {
    std::int64_t CurrentVersion = 0;
    CAMEL_FIELDS(CurrentVersion);
};

struct UserStatePushV2Response : UserStatePushResponse {
    std::vector<PendingRewardDto> PendingRewards;
    std::optional<ReferralConfigResponse> ReferralConfig;
    FIELDS_WITH_BASE(UserStatePushResponse, PendingRewards, ReferralConfig);
};

struct UserStateEvent {
    std::string EventId;
    std::string EventType;
    std::string EventPayload;          // JSON, as a text
    std::int64_t ClientTimestamp = 0;  // Unix milliseconds
    CAMEL_FIELDS(EventId, EventType, EventPayload, ClientTimestamp);
};

struct UserStateEventsBatchRequest {
    std::vector<UserStateEvent> Events;
    std::string DeviceId;
    CAMEL_FIELDS(Events, DeviceId);
};

struct UserStateEventsBatchResponse {
    std::string Status;  // "SUCCESS" when the batch was accepted
    CAMEL_FIELDS(Status);
};

// A store purchase that the back end has confirmed and no device has paid out yet.
struct PendingIapCredit {
    std::int64_t TxId = 0;
    std::string DeviceId;
    base::Json GrantedItems;  // amounts by item key: see IapService::ToGrantedList
    std::string CreateDate;
    CAMEL_FIELDS(TxId, DeviceId, GrantedItems, CreateDate);
};

struct UserStateSnapshotResponse {
    std::int64_t CurrentVersion = 0;
    std::optional<UserStateSectionsPull> SnapshotJson;
    int SchemaVersion = 0;
    std::string LastUpdateByDeviceId;
    std::string DeviceName;
    std::string DeviceModel;
    std::string ClientUpdatedAt;
    std::string UpdatedAt;
    std::vector<std::int64_t> IapInSnapshot;  // the purchases that the snapshot's balances include
    std::vector<PendingIapCredit> PendingIapCredits;
    std::vector<PendingRewardDto> PendingRewards;
    CAMEL_FIELDS(CurrentVersion, SnapshotJson, SchemaVersion, LastUpdateByDeviceId, DeviceName, DeviceModel,
                 ClientUpdatedAt, UpdatedAt, IapInSnapshot, PendingIapCredits, PendingRewards);
};

struct LoginV2Response {
    std::string Token;
    std::string UserCode;
    std::shared_ptr<game::FeatureFlags> FeatureFlags;
    std::optional<UserStateSnapshotResponse> Snapshot;
    std::shared_ptr<ShopConfigDto> ShopConfig;
    CAMEL_FIELDS(Token, UserCode, FeatureFlags, Snapshot, ShopConfig);
};

}  // namespace game
