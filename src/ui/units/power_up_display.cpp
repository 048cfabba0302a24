/*
 * Turns a power-up's config and the player's record of it into what the cards show: icon, uses,
 * skill level, and a mark when a skill point is affordable. The free functions work on the record
 * and accept null, so the results of PowerUpRecord can be passed straight in. OwnedPowerUpComp
 * fills its PowerUpPortrait and hands itself to the callback when it is chosen.
 */
#include "ui/units/power_up_display.h"

#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/text/texts.h"
#include "core/units/power_up.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

constexpr int kMaxSkillTreeLevel = 9;
constexpr int kFullPrice = 100;  // percent
constexpr Color kNoUsesColor{1, 0, 0, 1};

}  // namespace

std::shared_ptr<PowerUpInfo> PowerUpRecord(const BrekPowerUp& powerUp) {
    return BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(powerUp.powerUpCode);
}

bool IsMaxSkillTree(const PowerUpInfo* info) {
    return info && info->totalSkillTree >= kMaxSkillTreeLevel;
}

std::string SkillTreeLevelText(const PowerUpInfo* info) {
    return !info || IsMaxSkillTree(info) ? Tr("MAX") : std::to_string(info->totalSkillTree);
}

// A missing record or a finished tree gives a null tree, and so false, without a lookup of the
// skill tree.
bool CanAffordSkillPoint(const PowerUpInfo* info) {
    const auto tree = info && !IsMaxSkillTree(info) ? PlayersPowerUpSkillTree(info->powerUpCode) : nullptr;
    return tree && tree->IsEnoughtResourceToUpgradePowerUpSkillTree();
}

int GetActualPrice(const PowerUpInfo* info) {
    if (!info || IsMaxSkillTree(info)) return 0;
    const float off = SumOfBoughtModifiers(info->powerUpCode, BrekPowerUpModifier::Kind::BrekPUReduceBaseCostInShop);
    // The cast drops the fraction of the discount: modifiers that add up to 15.7 take off 15 and
    // leave 85.
    return kFullPrice - static_cast<int>(off);
}

REGISTER_COMPONENT(PowerUpPortrait);

void PowerUpPortrait::Show(const BrekPowerUp& powerUp, int uses) {
    _imgIcon->picture = powerUp.avatar;
    _txtSkillTreeLevel->SetText(SkillTreeLevelText(PowerUpRecord(powerUp).get()));
    // A negative number of uses is shown as 0, in red like a true 0.
    _txtTurnsLeft->SetNumber(std::max(uses, 0));
    _txtTurnsLeft->color = uses > 0 ? Color{} : kNoUsesColor;
}

REGISTER_COMPONENT(OwnedPowerUpComp);

void OwnedPowerUpComp::Setup(std::shared_ptr<BrekPowerUp> config, Callback callBack) {
    // Has to be stored first, since PowerUpCode reads it for the node's name and the text key
    // below. Before Setup there is no config to read, so PowerUpCode must not be called.
    _config = std::move(config);
    _callBack = std::move(callBack);
    GetNode()->SetName(PowerUpCode());
    _portrait->Show(*_config, _config->numberOfUse);
    _icNoti->SetActive(CanAffordSkillPoint(PowerUpRecord(*_config).get()));
    if (_txtName) _txtName->SetKey(PowerUpCode() + "_NAME");
}

void OwnedPowerUpComp::DefaultSelected() {
    // Calls a copy, because the callback may set this card up again and so replace _callBack while
    // it is running.
    if (const Callback callBack = _callBack) callBack(*this);
}

const std::string& OwnedPowerUpComp::PowerUpCode() const {
    return _config->powerUpCode;
}

// Only a click makes the sound; code that calls DefaultSelected directly selects the card
// silently.
void OwnedPowerUpComp::OnClicked() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    DefaultSelected();
}

}  // namespace game
