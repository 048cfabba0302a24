/*
 * Dresses one stone from the data it is given and opens the level's details on a click. SetupData
 * comes first, since it stores the level and the lock that the click handler reads. ActiveLevel
 * must follow it, because SetupData would put back the locked or won picture.
 */
#include "menus/world_map/level_comp.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/util/lists.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menus/menu_common.h"

namespace game {
namespace {

constexpr float kNumberSize = 60;
constexpr float kThreeDigitSize = 50;

}  // namespace

REGISTER_COMPONENT(LevelComp);

void LevelComp::SetupData(const PosComp& data, bool isLocked, const LevelDetail* levelDetail) {
    _data = data;
    _isLevelLocked = isLocked;
    for (const auto& number : {txtLevel, txtLevelLocked}) {
        number->SetNumber(data.Level);
        // Level 99 is still drawn at size 60; level 100 drops to 50 to fit its third digit.
        number->size = data.Level < 100 ? kNumberSize : kThreeDigitSize;
    }
    txtLevel->GetNode()->SetActive(!isLocked);
    txtLevelLocked->GetNode()->SetActive(isLocked);
    imgLevel->picture = isLocked ? _locked : _won;
    // SetupData can run again on the same stone, and without this one click would call the handler
    // twice.
    btnLevel->onClick.Clear();
    btnLevel->onClick.Subscribe(this, &LevelComp::OnClickedLevel);
    CheckMissionCompleted(levelDetail);
}

// The first mission is winning the level, which has no mark.
void LevelComp::CheckMissionCompleted(const LevelDetail* levelDetail) {
    if (!levelDetail) return;
    base::Guarded("LevelComp/CheckMissionCompleted", [&] {
        for (size_t mission = 1; mission < levelDetail->missions.size(); ++mission) {
            // Mission 1 uses mark 0, mission 2 mark 1. A mark is lit once its task is no longer to
            // be completed; at throws if there are too few marks.
            imgMissionCompleted.at(mission - 1)->SetActive(!levelDetail->missions[mission].taskToComplete);
        }
    });
}

void LevelComp::ActiveLevel() {
    _isLevelLocked = false;
    imgLevel->picture = _current;
}

void LevelComp::OnClickedLevel() {
    const auto map = BrekDataManager::Instance()->GetBrekLevelMapInfo();
    // A level without an entry in the map's info ignores the click.
    if (FindBy(map->levelInfo, &LevelDetail::levelId, Level())) Menus::ShowLevelDetail(Level(), _isLevelLocked);
}

}  // namespace game
