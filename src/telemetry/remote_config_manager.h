// Switches and numbers that the operators can change without a release. Every getter has a built-in default, which
// holds while the service is unavailable or has no value.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace platform {
struct RemoteFetchInfo;
struct RemoteUpdate;
}  // namespace platform

namespace game {

class BrekRemoteConfigManager : public RunLongManager<BrekRemoteConfigManager> {
public:
    static constexpr char CONFIG_ENABLE_TUTORIAL[] = "config_enable_tutorial";
    static constexpr char CONFIG_ENABLE_ADS[] = "config_enable_ads";
    static constexpr char CONFIG_ENABLE_SKIP_DOWNLOAD_OPEN_STORY[] = "config_enable_skip_download_open_story";
    static constexpr char CONFIG_ENABLE_INTERSTITIAL_ADS[] = "config_enable_interstitial_ads";
    static constexpr char CONFIG_FPS_THRESHOLD[] = "brek_fps_threshold";
    static constexpr char CONFIG_FPS_DETECTION_SECONDS[] = "brek_fps_detection_seconds";
    static constexpr char CONFIG_FPS_POPUP_DISPLAY_SECONDS[] = "brek_fps_popup_display_seconds";
    static constexpr char CONFIG_FPS_SETTINGS_CLOSE_BUFFER_SECONDS[] = "brek_fps_settings_close_buffer_seconds";
    static constexpr char CONFIG_ANALYTICS_TEST_DEVICE_IDS[] = "brek_analytics_test_device_ids";
    static constexpr char CONFIG_ANALYTICS_TEST_DEVICES_ENABLED[] = "brek_analytics_test_devices_enabled";
    static constexpr char CONFIG_ENABLE_LOCAL_PUSH_NOTICE[] = "enable_local_push_notice";
    static constexpr char CONFIG_ENABLE_INTRO[] = "enable_intro";

    static constexpr float FPS_THRESHOLD_DEFAULT = 30;
    static constexpr float FPS_DETECTION_SECONDS_DEFAULT = 5;
    static constexpr float FPS_POPUP_DISPLAY_SECONDS_DEFAULT = 7;
    static constexpr float FPS_SETTINGS_CLOSE_BUFFER_SECONDS_DEFAULT = 30;
    static constexpr char TEST_DEVICE_IDS_DEFAULT[] = "";
    static constexpr bool TEST_DEVICES_ENABLED_DEFAULT = true;
    static constexpr bool ENABLE_LOCAL_PUSH_NOTICE_DEFAULT = false;
    static constexpr bool ENABLE_INTRO_DEFAULT = false;

    // Never null: where no scene has brought one, this makes it.
    static BrekRemoteConfigManager* Instance();
    static bool IsInit();  // the defaults are registered and the first fetch has been started
    static bool IsDevServer();
    static Event<>& OnConfigActivated();

    void Init();  // once the services are available
    void FectchDataAsync();

    bool IsTutorialEnabled() const;
    std::string GetAdsValue() const;
    bool IsInterstitialEnabled() const;
    bool IsSkipDownloadFromLoginScreen() const;
    float GetFpsThreshold() const;
    float GetFpsDetectionSeconds() const;
    float GetFpsPopupDisplaySeconds() const;
    float GetFpsSettingsCloseBufferSeconds() const;
    std::string GetTestDeviceIdsRaw() const;
    bool IsTestDevicesEnabled() const;
    bool IsLocalPushNoticeEnabled() const;
    bool IsIntroEnabled() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnFetched(const platform::RemoteFetchInfo& info);
    void OnUpdatePushed(const platform::RemoteUpdate& update);
    void AnnounceActivation();
    void PersistLocalPushFlagsToAppMeta();
    void LogActivatedRemoteConfigValues(std::string_view source) const;
    void ApplyLocalPushGate();

    engine::Job _retry;
};

}  // namespace game
