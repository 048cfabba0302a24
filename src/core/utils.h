// Small operations that screens, units and services all call: saved settings, the damage formulas, pollen drops, icons
// and the shape of the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/player/reward_list.h"
#include "engine/time/routine.h"
#include "engine/types.h"

namespace game {

class BossAdapter;
class BrekDynamicAnimation;
class BrekEnemyController;
class BrekTower;
class BrekTowerController;
struct BrekEnemy;

NAMED_ENUM(DeviceType, Phone, Tablet);

namespace BrekUtils {

// ---- Preferences. Every write is saved at once. ----
inline constexpr float kUnset = -1;
float GetFloatSave(std::string_view key);  // kUnset when absent
void SetFloatSave(std::string_view key, float value);
int GetIntValue(std::string_view key);
void SetIntValue(std::string_view key, int value);
std::string GetStringSave(std::string_view key);
void SetStringSave(std::string_view key, std::string_view content);

float GetGameSpeed();  // 1 or 2

// ---- Damage: never negative, and 0 against a target that is gone ----
// What is left of an attack after defence and armour, rounded half to even.
float DamageAfterArmor(float attack, float defense, int armorPercent);
float GetDamageFromTowerToEnemy(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDamageFromTowerToEnemy(float baseDamage, const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);
float GetDamageFromTowerToBoss(float baseDamage, const BrekTower& tower, const Ref<BossAdapter>& boss);
float GetDamageEnemyToTower(const BrekEnemy& enemy, const Ref<BrekTowerController>& tower);
float GetUltimateDamageFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetUltimateDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);  // without the flat bonus
float GetDpsFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDpsFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);

bool GetIsCritial(float percent);
float GetDamageCritial(float damage, float multiplier);
// The health that a hit steals: with the chance `percentSteal`, the share `percentPlus` of its damage. Both are
// fractions.
int AddChanceToStealPercentHpOnDamage(const BrekTower& tower, float damage, const Ref<BrekEnemyController>& enemy,
                                      float percentSteal, float percentPlus);
int AddChanceToStealPercentHpOnDamage(const BrekTower& tower, float damage, const Ref<BossAdapter>& boss,
                                      float percentSteal, float percentPlus);

// Both ends included. A range that holds only the excluded value gives that value.
int GetRandomInt(int min, int max, std::optional<int> exclude = std::nullopt);

// ---- Pollen ----
void InstantiatePollen(Node* parent);  // hops out of `parent`; none in the two random modes
void InstantiateAndAutoCollectPollen(Node* parent);
Node* DropPollen(Vec2 position, bool isFlashingAndAutoDestroy, bool randomY, Action callback = {});

// ---- Pictures, by name; empty for a value that has none ----
std::string GetIconByType(BrekConstant::CurrencyType currency);
std::string GetRewardRarity(BrekConstant::ItemRarity rarity);
std::string GetIconFromRewardList(RewardList reward);

// ---- The screen ----
float DeviceDiagonalSizeInInches();
DeviceType GetDeviceType();
float GetWidthToHeightRatio();
std::string GetAspectRatio();  // "16:9"; empty for an unusual shape
void EnableLandscapeAutoRotation();
void EnablePortraitLock();

// ---- Animation ----
float GetDuration(BrekDynamicAnimation& animation, BrekConstant::AnimationState state);
engine::Wait WaitAnimation(BrekDynamicAnimation& animation, BrekConstant::AnimationState state);

// ---- Where the main menu goes on to when it next opens ----
void SetShowLevelMap(bool isShowMap, bool isShowLevelDetail);
bool IsShowMap();
bool IsShowLevelDetail();

Node* InstantiateEffect(std::string_view templateName, Vec2 position);  // not pooled
std::string FormatTimerToString(float seconds);                         // "01:15"

template <base::NamedEnum E>
std::vector<std::string> GetListNameFromEnum() {
    std::vector<std::string> names;
    for (const auto& member : base::TableOf<E>().Members()) names.emplace_back(member.name);
    return names;
}

}  // namespace BrekUtils
}  // namespace game
