// Starting the ad network is heavy, so it waits until the game has settled and no tutorial is running.
#pragma once

namespace game::AdsInitDeferralPolicy {

inline constexpr float SettleSeconds = 5;
inline constexpr float HardCapSeconds = 20;

constexpr bool ShouldInitNow(float elapsedUnscaledSeconds, bool tutorialActive, bool adRequested) {
    return adRequested || elapsedUnscaledSeconds >= (tutorialActive ? HardCapSeconds : SettleSeconds);
}

}  // namespace game::AdsInitDeferralPolicy
