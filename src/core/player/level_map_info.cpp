/*
 * Looks up and replaces levels in the map, and converts reward amounts to and from JSON.
 * GetLevelInfoById derives each mission's listRewards from its reward, so the list is current only
 * after that call.
 */
#include "core/player/level_map_info.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/util/lists.h"

namespace game {

// The returned reference lasts only until the next currency is added, which may move the elements.
int& RewardAmounts::operator[](std::string_view currency) {
    for (auto& [name, amount] : *this) {
        if (name == currency) return amount;
    }
    return emplace_back(currency, 0).second;
}

void BrekLevelMapInfo::UpdateLevelDetail(std::shared_ptr<LevelDetail> levelDetail) {
    if (levelInfo.empty() || !levelDetail) return;
    for (auto& level : levelInfo) {
        if (!level || level->levelId != levelDetail->levelId) continue;
        level = std::move(levelDetail);
        // Leave at once: levelDetail has been moved from and is null now, and another pass would
        // dereference it.
        return;
    }
    levelInfo.push_back(std::move(levelDetail));
}

std::shared_ptr<LevelDetail> BrekLevelMapInfo::GetLevelInfoById(int levelId) {
    auto level = FindBy(levelInfo, &LevelDetail::levelId, levelId);
    if (!level) {
        base::LogError("Level: {} data is null", levelId);
        return nullptr;
    }
    for (MissionDetail& mission : level->missions) {
        // The level is shared and keeps its lists, so without the clear a second call would double
        // them. A reward of "flower": 10 becomes FLOWER, 10.
        mission.listRewards.clear();
        for (const auto& [currency, amount] : mission.reward) {
            mission.listRewards.push_back({base::ToUpper(currency), amount});
        }
    }
    return level;
}

}  // namespace game

void base::JsonCodec<game::RewardAmounts>::Read(const Json& json, game::RewardAmounts& value,
                                                const JsonReading& reading) {
    // Without this, currencies of the old value would survive the read.
    value.clear();
    for (const auto& member : detail::ExpectObject(json)) {
        detail::ReadMember(member.key(), member.value(), &value[member.key()], &detail::ReadErased<int>, reading);
    }
}

base::Json base::JsonCodec<game::RewardAmounts>::Write(const game::RewardAmounts& value) {
    JsonObject object;
    for (const auto& [currency, amount] : value) object[currency] = amount;
    return object;
}
