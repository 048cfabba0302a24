// The device's record of the battle tutorial sets that are done, one JSON text in the preferences. Older devices kept
// done steps instead; they are turned into sets once.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace game {

class TutorialV2Cache {
public:
    static constexpr char DefaultKey[] = "TUTORIAL_V2_CACHE";
    static constexpr int LegacySchema = 0;
    static constexpr int SetsSchema = 2;

    using Migration = std::function<std::vector<std::string>(std::span<const std::string> legacyDoneStepNames)>;

    FIELDS(completedCodes, completedSets, schema);

    void SetUserScope(std::string_view userId) { _scope = userId; }
    std::string Key() const;

    void Load();
    bool MigrateIfNeeded(const Migration& migrate);  // true when it converted
    bool IsSetDone(std::string_view setId) const;
    void MarkSetDone(std::string_view setId);  // and saves at once
    void Save() const;
    void Clear();

    const std::vector<std::string>& DoneSetIds() const { return completedSets; }
    const std::vector<std::string>& LegacyCompletedCodes() const { return completedCodes; }
    int Schema() const { return schema; }

    static void ClearPersisted();
    // What the login knows of the account replaces what the device held.
    static void ResetPersisted(std::span<const std::string> setIds);

private:
    std::vector<std::string> completedCodes;  // done step names, read only to convert them
    std::vector<std::string> completedSets;   // in the order they became done
    int schema = LegacySchema;
    std::string _scope;
};

}  // namespace game
