// The push token's records, kept in the device-wide database. Nothing here throws: a failure is logged and answered
// as a failed read or a refused write.
#pragma once

#include "store/logic/push_token_store.h"

namespace game {

namespace AppMetaStore {

PushTokenRead<PushTokenDeviceRecord> ReadPushTokenDevice();
PushTokenRead<PushTokenAccountRecord> ReadPushTokenAccount(const std::string& accountKey);
PushTokenRead<std::vector<PushTokenAccountRecord>> ReadAllPushTokenAccounts();  // by account key
// All of it or none of it.
bool CommitPushToken(const std::optional<PushTokenDeviceRecord>& device,
                     const std::vector<PushTokenAccountOp>& accountOps);

}  // namespace AppMetaStore

class AppMetaPushTokenStore : public IPushTokenStore {
public:
    PushTokenRead<PushTokenDeviceRecord> ReadDevice() override { return AppMetaStore::ReadPushTokenDevice(); }
    PushTokenRead<PushTokenAccountRecord> ReadAccount(const std::string& accountKey) override {
        return AppMetaStore::ReadPushTokenAccount(accountKey);
    }
    PushTokenRead<std::vector<PushTokenAccountRecord>> ReadAllAccounts() override {
        return AppMetaStore::ReadAllPushTokenAccounts();
    }
    bool Commit(const PushTokenWrite& write) override {
        return AppMetaStore::CommitPushToken(write.Device, write.AccountOps);
    }
};

}  // namespace game
