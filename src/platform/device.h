// What the game knows of the device it runs on. It is made for phones, tablets and TV, so on the desktop it is told
// that it runs on one of those; the settings choose which.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace platform {

NAMED_ENUM(DeviceKind, Phone, Tablet, Tv);
NAMED_ENUM(Platform, Android, Ios);

struct DeviceFacts {
    Platform platform = Platform::Android;
    DeviceKind kind = DeviceKind::Phone;
    bool isNetworkReachable = true;
    std::optional<std::string> installReferrer;  // what the store handed over with the install; none when unread
    std::filesystem::path dataFolder;            // for saves, logs and downloads; exists while the game runs

    std::string uniqueId;                    // made once for each data folder
    std::string systemLanguage = "English";  // its English name; "Unknown" when it cannot be told
    std::string locale = "en-US";
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string processor = "unknown";
    int processorCount = 1;
    int memoryMegabytes = 4096;

    // Screen units to the inch: a virtual figure that makes any window measure like a device of this kind.
    float Dpi() const;
};

// Tests change the facts freely; the changes last for the run.
DeviceFacts& Device();

// Fills in language, operating system, processor and memory from the real machine.
void ProbeMachine(DeviceFacts& facts);

// The guests that the device's records know, the one played last first.
using KnownGuests = std::function<std::vector<std::string>()>;

// Takes the id kept in the data folder, making one at the first start. A guest signs in by it alone, so an id that is
// missing, damaged or unknown where the records know a guest gives way to that guest's, and is written again.
void LoadUniqueId(DeviceFacts& facts, const KnownGuests& knownGuests = {});

}  // namespace platform
