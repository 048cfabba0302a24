#include "core/utils.h"

#include "base/global.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/preferences/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace Preferences = engine::Preferences;
namespace Screen = engine::Screen;

namespace {

constexpr float kLargestPhoneInches = 6.5f;

struct Navigation {
    bool isShowMap = false;
    bool isShowLevelDetail = false;
};

struct Shape {
    const char* label;
    std::vector<int> hundredths;  // of width over height
};

const Shape kShapes[] = {
    {"2:1", {188, 189, 200, 203, 206, 209}},
    {"19.5:9", {211, 212, 213, 214, 215, 216, 217, 218, 219, 220}},
    {"20:9", {222, 227, 228}},
    {"21:9", {237, 239, 244}},
    {"16:9", {167, 177, 178}},
    {"16:10", {156, 160}},
    {"3:2", {150}},
    {"4:3", {133}},
    {"5:4", {125}},
    {"2:3", {67}},
    {"9:16", {56}},
};

// Each in the order of its enumeration.
constexpr std::string_view kCurrencyIcons[] = {"ic_Daily_Flower", "ic_Daily_Nectar", "ic_Daily_Gene", "ic_Daily_Energy",
                                               "ic_Daily_Amber"};
constexpr std::string_view kRarityHolders[] = {"item_holder_uncommon", "item_holder_common", "item_holder_rare",
                                               "item_holder_super_rare"};
constexpr std::string_view kRewardIcons[] = {"ic_Daily_Nectar",     "ic_Daily_Gene",
                                             "ic_Daily_Amber",      "",
                                             "ic_Daily_Energy",     "ic_Daily_Flower",
                                             "img_Item_Result",     "ic_Item_3_Result",
                                             "img_lighting_strike", "img_heal",
                                             "img_freeze_machine",  "img_wind",
                                             "img_linking_chain",   "img_lemon_grass_smoke",
                                             "img_item_2_Result",   "ic_BOOST_Result"};

template <class E, size_t N>
std::string PictureOf(E value, const std::string_view (&pictures)[N], std::string_view what) {
    const auto index = static_cast<size_t>(value);
    if (index < N && !pictures[index].empty()) return std::string(pictures[index]);
    base::Log("No UI Sprite for this {}", what);
    return {};
}

}  // namespace

namespace BrekUtils {

float GetFloatSave(std::string_view key) {
    return Preferences::GetFloat(key, kUnset);
}

void SetFloatSave(std::string_view key, float value) {
    if (value == GetFloatSave(key)) return;
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

int GetIntValue(std::string_view key) {
    return Preferences::GetInt(key);
}

void SetIntValue(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

std::string GetStringSave(std::string_view key) {
    return Preferences::GetString(key);
}

void SetStringSave(std::string_view key, std::string_view content) {
    Preferences::SetString(key, content);
    Preferences::Save();
}

float GetGameSpeed() {
    return GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED) == 2 ? 2 : 1;
}

int GetRandomInt(int min, int max, std::optional<int> exclude) {
    for (;;) {
        const int drawn = base::Random().Int(min, max + 1);
        if (drawn != exclude || max <= min) return drawn;
    }
}

std::string GetIconByType(BrekConstant::CurrencyType currency) {
    std::string icon = PictureOf(currency, kCurrencyIcons, "currency type");
    if (icon.empty()) base::LogError("Invalid currency type {}", base::EnumName(currency));
    return icon;
}

std::string GetRewardRarity(BrekConstant::ItemRarity rarity) {
    std::string holder = PictureOf(rarity, kRarityHolders, "rarity");
    if (holder.empty()) base::LogError("Invalid rarity {}", static_cast<int>(rarity));
    return holder;
}

std::string GetIconFromRewardList(RewardList reward) {
    const std::string icon = PictureOf(reward, kRewardIcons, "currency type");
    return icon.empty() ? "img_heal" : icon;
}

float DeviceDiagonalSizeInInches() {
    return glm::length(Vec2(Screen::Width(), Screen::Height())) / Screen::Dpi();
}

DeviceType GetDeviceType() {
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    const int ratio = shortSide == 0 ? 0 : std::max(Screen::Width(), Screen::Height()) / shortSide;
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches && ratio < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

float GetWidthToHeightRatio() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

std::string GetAspectRatio() {
    base::Log("{:.2f}", GetWidthToHeightRatio());
    const int hundredths = base::RoundHalfAway(GetWidthToHeightRatio() * 100.0);
    for (const Shape& shape : kShapes) {
        if (std::ranges::count(shape.hundredths, hundredths)) return shape.label;
    }
    return {};
}

// The screen turns at once, so there is no turn to wait for.
void EnableLandscapeAutoRotation() {
    Screen::SetPortrait(false);
}

void EnablePortraitLock() {
    Screen::SetPortrait(true);
}

float GetDuration(BrekDynamicAnimation& animation, BrekConstant::AnimationState state) {
    return animation.GetDurationAnimation(state);
}

engine::Wait WaitAnimation(BrekDynamicAnimation& animation, BrekConstant::AnimationState state) {
    return engine::GameSeconds(GetDuration(animation, state));
}

void SetShowLevelMap(bool isShowMap, bool isShowLevelDetail) {
    base::Global<Navigation>() = {isShowMap, isShowLevelDetail};
}

bool IsShowMap() {
    return base::Global<Navigation>().isShowMap;
}

bool IsShowLevelDetail() {
    return base::Global<Navigation>().isShowLevelDetail;
}

Node* InstantiateEffect(std::string_view templateName, Vec2 position) {
    return engine::Instantiate(templateName, nullptr, [&](Node& effect) {
        effect.SetPosition(position);
        effect.SetActive(true);
    });
}

std::string FormatTimerToString(float seconds) {
    const int whole = base::TruncateToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace BrekUtils

}  // namespace game
