/*
 * Merges the test-device answer stored for an environment with the one this launch's check brings.
 * LoadCached and TakeIn both pass what they learn through MetaDeviceTestStatusRule::Next into
 * _known, and Evaluate and ResolveAfter only read the gathered state. LoadCached has to come
 * before TakeIn, which stores the status under the _env set there.
 */
#include "store/device/meta_device_status.h"

#include "base/global.h"
#include "store/device/app_meta_store.h"

namespace game {

MetaDeviceStatus& MetaDeviceStatus::Current() {
    return base::Global<MetaDeviceStatus>();
}

MetaDeviceTestStatus MetaDeviceStatus::FromCode(int code) {
    if (code == AppMetaStore::MetaDeviceStatusTest) return MetaDeviceTestStatus::Test;
    if (code == AppMetaStore::MetaDeviceStatusNotTest) return MetaDeviceTestStatus::NotTest;
    return MetaDeviceTestStatus::Unknown;
}

std::optional<bool> MetaDeviceStatus::AsAnswer(MetaDeviceTestStatus status) {
    if (status == MetaDeviceTestStatus::Unknown) return std::nullopt;
    return status == MetaDeviceTestStatus::Test;
}

void MetaDeviceStatus::LoadCached(const std::string& env, double nowSeconds) {
    // Another environment's answers, failure mark and start time must not carry over; loading the
    // same one again keeps them.
    if (!_env.empty() && _env != env) *this = {};
    _env = env;
    if (!_loadedAtSeconds) _loadedAtSeconds = nowSeconds;
    _known = MetaDeviceTestStatusRule::Next(_known, AsAnswer(FromCode(AppMetaStore::GetMetaDeviceTestStatus(env))));
}

void MetaDeviceStatus::TakeIn(std::optional<bool> isTestDevice, std::int64_t atMs) {
    _answered = true;
    _lastAnswer = isTestDevice;
    _known = MetaDeviceTestStatusRule::Next(_known, isTestDevice);
    // No answer leaves the stored status alone. Otherwise the merged status is written, not the
    // raw answer.
    if (isTestDevice) AppMetaStore::SetMetaDeviceTestStatus(_env, static_cast<int>(_known), atMs);
}

MetaDeviceResolution MetaDeviceStatus::Evaluate(double nowSeconds) const {
    // Before any load the elapsed time is 0.
    return ResolveAfter(nowSeconds - _loadedAtSeconds.value_or(nowSeconds));
}

MetaDeviceResolution MetaDeviceStatus::ResolveAfter(double elapsedSeconds) const {
    return MetaDeviceTestStatusRule::Resolve(_answered, _lastAnswer, _failed, elapsedSeconds, _known);
}

}  // namespace game
