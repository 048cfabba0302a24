/*
 * Keeps the record as JSON in the preferences, under a key that depends on the user scope, so the
 * scope must be set before Load. MigrateIfNeeded belongs after Load, since it reads the loaded
 * step names and schema. Marking a set and migrating write at once, while the two static functions
 * work on the unscoped key and leave live objects as they are.
 */
#include "core/tutorials/tutorial_v2_cache.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "engine/preferences/preferences.h"

namespace game {

// With the scope "42" the key is TUTORIAL_V2_CACHE_42.
std::string TutorialV2Cache::Key() const {
    return _scope.empty() ? std::string(DefaultKey) : std::string(DefaultKey) + "_" + _scope;
}

// Without a stored text the members stay as they are. A text that fails to parse is deleted as
// well, so the next start does not meet it again.
void TutorialV2Cache::Load() {
    if (engine::Preferences::HasKey(Key())) {
        try {
            base::ReadJson(base::ParseJson(engine::Preferences::GetString(Key())), *this);
        } catch (const std::exception& error) {
            base::LogError("[TutorialV2Cache] load failed, clearing: {}", error.what());
            Clear();
        }
    }
}

bool TutorialV2Cache::MigrateIfNeeded(const Migration& migrate) {
    // Without a function the schema stays old, so a later call can still convert.
    if (!migrate || schema >= SetsSchema) return false;
    for (const std::string& id : migrate(completedCodes)) {
        if (!id.empty() && std::ranges::find(completedSets, id) == completedSets.end()) completedSets.push_back(id);
    }
    schema = SetsSchema;
    Save();
    return true;
}

bool TutorialV2Cache::IsSetDone(std::string_view setId) const {
    return !setId.empty() && std::ranges::find(completedSets, setId) != completedSets.end();
}

void TutorialV2Cache::MarkSetDone(std::string_view setId) {
    if (setId.empty() || IsSetDone(setId)) return;
    completedSets.emplace_back(setId);
    Save();
}

void TutorialV2Cache::Save() const {
    engine::Preferences::SetString(Key(), base::ToJsonText(*this));
    engine::Preferences::Save();
}

void TutorialV2Cache::Clear() {
    completedCodes.clear();
    completedSets.clear();
    schema = LegacySchema;
    engine::Preferences::DeleteKey(Key());
}

void TutorialV2Cache::ClearPersisted() {
    engine::Preferences::DeleteKey(DefaultKey);
    engine::Preferences::Save();
}

void TutorialV2Cache::ResetPersisted(std::span<const std::string> setIds) {
    // It has no scope, so it is saved under DefaultKey, and its new schema keeps a later migration
    // from running.
    TutorialV2Cache fresh;
    for (const std::string& id : setIds) {
        if (!id.empty() && !fresh.IsSetDone(id)) fresh.completedSets.push_back(id);
    }
    fresh.schema = SetsSchema;
    fresh.Save();
}

}  // namespace game
