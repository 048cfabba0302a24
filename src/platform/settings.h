// How this copy of the game is set up: which back end, which mode, which kind of device. The defaults here are the
// shipped settings; a JSON file given with --settings overrides any of them. What the player chooses in the game is
// not here but in the preferences.
#pragma once

#include <map>
#include <string>

#include "base/fields.h"
#include "platform/device.h"

namespace platform {

NAMED_ENUM(Environment, DEV, QAT, PRODUCTION, LOCAL);
NAMED_ENUM(AdSupply, Fill, NoFill, Fail);

struct GameSettings {
    Environment environment = Environment::PRODUCTION;
    std::string host;               // the back end's scheme and host, with no trailing slash; empty for none
    std::string publicKey;          // the back end's RSA key, for the signature of requests
    std::string googleWebClientId;  // the game's registration with Google Sign-In
    bool offlineMode = true;        // the device is the authority on the player's state
    bool referralConfigCacheFlow = true;
    bool prefetchVersionCheck = true;

    Platform platform = Platform::Android;
    DeviceKind device = DeviceKind::Phone;
    bool networkReachable = true;

    AdSupply ads = AdSupply::Fill;
    bool simulatedStore = false;  // purchases skip the store and go straight to the back end, as in a development build
    std::map<std::string, std::string> adUnits;  // the ad accounts' ids, by names like "androidRewardedAdMobUnit"

    std::map<std::string, std::string> links;  // web addresses by name; a link that is not here leads nowhere

    FIELDS(environment, host, publicKey, googleWebClientId, offlineMode, referralConfigCacheFlow, prefetchVersionCheck,
           platform, device, networkReachable, ads, simulatedStore, adUnits, links);
};

// The settings of this run. The game only reads them.
GameSettings& Settings();

}  // namespace platform
