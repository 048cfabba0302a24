/*
 * Turns a tower's data into picture names and translated text, and fills TowerPortrait with them.
 * Text keys and picture names are built from the tower's code and its attack type, so a new type
 * or tower needs matching texts and art. TowerDescription joins the raw texts and leaves headings
 * and colours to DressAbilities. Show is the portrait's one entry point and calls
 * ShowCounteredNest only where the template has a place for the nest.
 */
#include "ui/units/tower_display.h"

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "core/text/texts.h"
#include "core/units/logic/tower_order.h"
#include "core/units/logic/tower_stat_rules.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

constexpr int kTopTier = 6;

// As the tower texts are written, for a light ground.
constexpr char kHeadingInk[] = "#4C2721";
constexpr char kAbilityInk[] = "#952C15";

// Asks first whether the key exists, so a tower without such an ability adds nothing to its
// description.
std::string TextOrEmpty(const std::string& key) {
    return HasText(key) ? Tr(key) : "";
}

// The type's name in lower case completes the picture's name; a type without art of its own gets
// the counter icon.
engine::Picture AttackTypeIcon(TowerAttackType type) {
    const auto icon = SpriteManager::Instance()->FindSprite("img_attack_" + base::ToLower(base::EnumName(type)));
    return icon ? icon : "img_attack_counter";
}

}  // namespace

// Keeps the level within the tiers that have art: 0 gives 1, 4 gives 4 and 8 gives 6.
int TowerTier(const BrekTower& tower) {
    return std::clamp(tower.GetSkillTreeLevel(), 1, kTopTier);
}

bool IsObstacleConsumer(const BrekTower& tower) {
    return tower.attackType == TowerAttackType::ObstacleConsumer;
}

bool IsPredatorPlant(const BrekTower& tower) {
    return tower.towerCode == BrekConstant::TOWER_CODE_PREDATOR;
}

std::string SquareUnit(float count) {
    const Language language = TextLanguage();
    // Fractions above one count as plural, so 1.5 takes the ending and 1 or 0.5 does not. The
    // ending is a plain "s" after the translated word.
    const bool plural = count > 1 && (language == Language::English || language == Language::Portuguese);
    return Tr("SQUARE") + (plural ? "s" : "");
}

std::string RangeText(float range) {
    // Languages that hide the unit get the bare number, such as "(9)".
    if (BrekRangeUnitRule::HideRangeUnit(static_cast<int>(TextLanguage()))) return fmt::format("({})", range);
    return fmt::format("({} {})", range, SquareUnit(range));
}

std::string AttackTypeText(const BrekTower& tower) {
    using enum TowerAttackType;
    // Returns before the key is built, so this type needs no ATK_TYPE_ text and shows the
    // counter's word without a range.
    if (IsObstacleConsumer(tower)) return Tr("COUNTER");
    const std::string name = Tr("ATK_TYPE_" + base::ToUpper(base::EnumName(tower.attackType)));
    const bool hasRange = tower.attackType != Counter && tower.attackType != Resource && tower.attackType != Special;
    return hasRange ? name + " " + RangeText(tower.attackRange) : name;
}

std::string TowerDescription(const std::string& towerCode, std::string_view headingColor,
                             std::string_view abilityColor) {
    const std::string passive = TextOrEmpty("PAS_" + towerCode);
    const std::string ultimate = TextOrEmpty("ULT_" + towerCode);
    // The line break is there only when both abilities exist, so a single one leaves no empty line
    // between it and the gap before the description.
    const char* between = passive.empty() || ultimate.empty() ? "" : "\n";
    return DressAbilities(passive + between + ultimate + "\n\n" + Tr("DESC_" + towerCode), headingColor, abilityColor);
}

// Works by plain replacement, so it depends on the texts holding these exact words in capitals and
// the two ink colours exactly as spelled above. Headings are recoloured before abilities: a
// headingColor equal to kAbilityInk would be replaced again by the second pass.
std::string DressAbilities(std::string text, std::string_view headingColor, std::string_view abilityColor) {
    text = base::ReplaceAll(text, "ABILITY", Tr("ABILITY_LABEL"));
    text = base::ReplaceAll(text, "ULTIMATE", Tr("ULTIMATE_LABEL"));
    return base::ReplaceAll(base::ReplaceAll(text, kHeadingInk, headingColor), kAbilityInk, abilityColor);
}

REGISTER_COMPONENT(TowerPortrait);

void TowerPortrait::Show(const BrekTower& tower) {
    const int tier = TowerTier(tower);
    // The spelling "tire" is part of the picture's name and has to match the art.
    if (_imgBackgroundLevel) _imgBackgroundLevel->picture = fmt::format("bg_square_tire{}", tier);
    if (_imgForgroundLevel) _imgForgroundLevel->picture = fmt::format("img_square_tire{}_frame", tier);
    if (_imgAttackRange) _imgAttackRange->picture = AttackTypeIcon(tower.attackType);
    if (_txtPollen) {
        _txtPollen->SetNumber(tower.cost);
        // Set both ways, so a portrait that showed the predator gets its cost back when it is
        // given another tower.
        _txtPollen->GetNode()->SetActive(!IsPredatorPlant(tower));
    }
    if (_txtAttackType) _txtAttackType->SetText(AttackTypeText(tower));
    if (_imgAvatarEnemy) ShowCounteredNest(tower);

    // FindSprite keeps quiet about a missing picture, so the error below is the one logged, and it
    // names the tower. The avatar is used without a null test, so the template must have it.
    _imgAvatar->picture = SpriteManager::Instance()->FindSprite(tower.avatar);
    if (!_imgAvatar->picture) base::LogError("Sprite of {} not found", tower.towerName);
}

void TowerPortrait::ShowCounteredNest(const BrekTower& tower) {
    const auto counter = std::ranges::find(kNestCounters, tower.towerCode, &NestCounter::towerCode);
    // For a tower that is not in the table, counter is the end of the array and must not be read.
    const bool eatsNest = counter != std::end(kNestCounters);
    _imgAvatarEnemy->GetNode()->SetActive(eatsNest);
    if (eatsNest) _imgAvatarEnemy->picture = SpriteManager::Instance()->GetUISprite(base::ToLower(counter->nestCode));
}

}  // namespace game
