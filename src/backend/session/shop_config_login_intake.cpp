/*
 * Passes the steps of a sign-in on to the shop session, and keeps a failure there from stopping
 * the login. BeginLoginSession clears what the last login left and then loads the saved copy;
 * TakeIn replaces that with the answer's record, and CaptureLoginSnapshot keeps the result.
 * Answers are matched to their login by a generation number that both the begin and the end of a
 * login move on.
 */
#include "backend/session/shop_config_login_intake.h"

#include "backend/session/shop_promotion_runtime.h"
#include "base/global.h"
#include "base/log.h"

namespace game::ShopConfigLoginIntake {
namespace {

using ShopPromotionRuntime::Tag;

// Only exceptions derived from std::exception are caught and logged; what the step had done before
// it threw is not undone.
template <class Step>
void Guarded(std::string_view failure, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        base::LogWarning("{}{}{}", Tag, failure, error.what());
    }
}

struct ClickLock {
    bool locked = false;
};

}  // namespace

bool& ShopClickLock() {
    return base::Global<ClickLock>().locked;
}

std::int64_t LoginGeneration() {
    return ShopPromotionRuntime::LoginGeneration();
}

void BeginLoginSession() {
    ShopClickLock() = false;
    // Reset and load are guarded apart, so a failed reset does not skip the load. The order
    // matters: the load refuses while the session still counts a record as taken in.
    Guarded("Could not reset the shop config session, the login continues: ",
            [] { ShopPromotionRuntime::ResetForNewLogin(); });
    Guarded("Could not load the saved shop config, the login continues: ",
            [] { ShopPromotionRuntime::LoadSavedForLogin(); });
}

void EndLoginSession() {
    // The record stays until the next login's reset; only answers still on their way are made
    // stale.
    Guarded("Could not end the login session; the logout or account delete continues: ",
            [] { ShopPromotionRuntime::AdvanceLoginGeneration(); });
}

bool IsFromEarlierLogin(std::int64_t generation, std::string_view site) {
    if (generation == LoginGeneration()) return false;
    base::LogWarning("[Login] {}: the answer belongs to an earlier login and is ignored.", site);
    return true;
}

void TakeIn(const std::shared_ptr<ShopConfigDto>& config, std::optional<std::int64_t> expectedGeneration) {
    if (!config) return;
    // Without an expected generation the record is accepted for whichever login is current.
    if (expectedGeneration && *expectedGeneration != LoginGeneration()) {
        base::LogWarning("{}A login answer from an earlier login arrived late; its shop config is ignored.", Tag);
        return;
    }
    Guarded("Could not take in the login shop config, the login continues: ", [&] {
        if (!ShopPromotionRuntime::TakeIn(config))
            base::LogWarning("{}The login shop config has no usable serverTime and was not taken in.", Tag);
    });
}

void CaptureLoginSnapshot() {
    Guarded("Could not capture the login shop config, the login continues: ",
            [] { ShopPromotionRuntime::CaptureLoginSnapshot(); });
}

}  // namespace game::ShopConfigLoginIntake
