/*
 * Finds the row for the level being played, takes its music, and swaps the scene's garden for the
 * row's own if it names one. The lawn sprite found in that garden is then remembered with its
 * plain picture name, from which the blocked-lane pictures are named.
 */
#include "battle/core/map/background_manager.h"

#include "battle/core/session/level_played.h"
#include "core/units/background_data.h"
#include "core/units/enemy_wave_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(BrekBackgroundManager);

void BrekBackgroundManager::InitBackGround() {
    // The flag is set before the work, so OnCreate and SetBackgroundWithBlockedLane may both call
    // this in either order.
    if (std::exchange(_initBg, true)) return;
    const auto data = LoadAsset<BrekBackGroundData>(_backGroundData);
    const auto stage = std::ranges::find_if(
        data->ListBackGroundData, [](const BackGroundData& row) { return row.CheckLevel(LevelBeingPlayed()); });
    Node* garden = _backGroundParent.Get();
    if (stage != data->ListBackGroundData.end()) {
        _music = stage->BGM;
        if (!stage->BG.empty()) {
            for (Node* standIn : garden->Children()) standIn->SetActive(false);
            garden->DestroyChildren();
            garden = engine::Instantiate(stage->BG, garden);
        }
    }
    if (const Node* lawn = garden->Find("BG")) _lawn = lawn->Get<engine::Sprite>();
    if (_lawn) _plainLawn = _lawn->picture.Name();
}

void BrekBackgroundManager::SetBackgroundWithBlockedLane(const BrekEnemyWaveList* enemyWaveList) {
    InitBackGround();
    // Both outer lanes must be blocked for the lawn to change. If 2 and 4 are blocked as well, one
    // lane is left open, otherwise the picture for three is used.
    if (!enemyWaveList || !enemyWaveList->blockedLane1 || !enemyWaveList->blockedLane5) return;
    const bool onlyMiddleLane = enemyWaveList->blockedLane2 && enemyWaveList->blockedLane4;
    ShowLawn(onlyMiddleLane ? "_blocked1" : "_blocked3");
}

void BrekBackgroundManager::ShowLawn(std::string_view variant) {
    // Built from the plain name and not the current one, so suffixes don't pile up and an empty
    // variant brings the plain lawn back.
    if (_lawn) _lawn->picture = _plainLawn + std::string(variant);
}

}  // namespace game
