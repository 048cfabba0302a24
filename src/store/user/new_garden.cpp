#include "store/user/new_garden.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/log.h"
#include "platform/device.h"
#include "store/logic/tower_catalog.h"
#include "store/sql/sql_connection.h"
#include "store/user/user_rows.h"

namespace game::NewGarden {
namespace {

// The starter pack.
constexpr int kFlower = 50;
constexpr int kNectar = 1000;
constexpr int kGenes = 50;
constexpr int kEnergy = 20;
constexpr int kTowerSlots = 5;

constexpr const char* kAvatar = "img_Bee_Nurse";
constexpr std::size_t kNicknameDigits = 5;
constexpr int kPots = 12;
constexpr int kOpenPots = 3;  // the others are bought with flower or won

constexpr StartingTower kTowers[] = {
    {TowerCatalog::PredatorPlantCode, TowerRowStatus::Owning, 0}, {"TOWER_CATERPILLAR", TowerRowStatus::Owning},
    {"TOWER_MATABELE_ANT_NURSE", TowerRowStatus::Rented},         {"TOWER_CRICKET_SINGER", TowerRowStatus::Unblocked},
    {"TOWER_SPIDER_WEAVER", TowerRowStatus::Unblocked},           {"TOWER_BEE_NURSE", TowerRowStatus::Unblocked},
    {"TOWER_BEETLE_TRUMPETER", TowerRowStatus::Unblocked},        {"TOWER_STINKBUG_CHEMIST", TowerRowStatus::Unblocked},
    {"TOWER_LADYBUG_DOCTOR", TowerRowStatus::Unblocked},          {"TOWER_CICADAS_DRUMMER", TowerRowStatus::Unblocked},
    {"TOWER_HAIRY_CATERPILLAR", TowerRowStatus::Unblocked},       {"TOWER_DRAGONFLY_PRIEST", TowerRowStatus::Unblocked},
    {"TOWER_MANTIS_DANCER", TowerRowStatus::Unblocked},           {"TOWER_MOTH_ALCHEMIST", TowerRowStatus::Unblocked},
};

// Each part is written with the columns of the save's first layout, which every save has, so that a save of any older
// layout can be given it as well as a new one; what later layouts added takes its default.

void PlantProperty(SqlConnection& save) {
    save.Execute(
        "INSERT INTO user_property_local (id, flower, nectar, genes, energy, tower_slots) VALUES (1, ?, ?, ?, ?, ?);",
        {kFlower, kNectar, kGenes, kEnergy, kTowerSlots});
    base::Log("[NewGarden] the starter pack: flower={} nectar={} genes={} energy={} towerSlots={}", kFlower, kNectar,
              kGenes, kEnergy, kTowerSlots);
}

// The first check-in is told by the date of none.
void PlantUserInfo(SqlConnection& save) {
    const std::string nickname = ComputeGuestNickname(platform::Device().uniqueId);
    save.Execute("INSERT INTO user_info_local (id, nick_name, avatar_name, last_open_app_date) VALUES (1, ?, ?, ?);",
                 {nickname, kAvatar, base::UnixNowMs()});
    base::Log("[NewGarden] the player: nick='{}' avatar='{}', no check-in yet", nickname, kAvatar);
}

void PlantLevelProgression(SqlConnection& save) {
    save.Execute("INSERT INTO user_level_progression_local (id) VALUES (1);");
    base::Log("[NewGarden] the first level: level=1 stage=1");
}

void PlantTowers(SqlConnection& save) {
    for (const StartingTower& tower : kTowers) {
        save.Execute("INSERT INTO user_tower_local (tower_code, type, current_level, status) VALUES (?, ?, ?, ?);",
                     {tower.code, TowerCatalog::GetType(tower.code), tower.level, tower.status});
    }
    base::Log("[NewGarden] the {} starting towers", std::size(kTowers));
}

void PlantPots(SqlConnection& save) {
    for (int potId = 1; potId <= kPots; ++potId) {
        save.Execute("INSERT INTO user_alchemy_pot_local (pot_id, status) VALUES (?, ?);",
                     {potId, potId <= kOpenPots ? PotRowStatus::Unblocked : PotRowStatus::Blocked});
    }
    base::Log("[NewGarden] the {} pots, {} of them open", kPots, kOpenPots);
}

struct Part {
    const char* table;
    void (*plant)(SqlConnection&);
};

constexpr Part kParts[] = {
    {UserPropertyLocal::kTable, PlantProperty},
    {UserInfoLocal::kTable, PlantUserInfo},
    {UserLevelProgressionLocal::kTable, PlantLevelProgression},
    {UserTowerLocal::kTable, PlantTowers},
    {UserAlchemyPotLocal::kTable, PlantPots},
};

// One revision for all that was given, which the next push sends the back end.
void RaiseTheRevision(SqlConnection& save) {
    save.Execute(
        "INSERT INTO snapshot_meta (id, local_rev) VALUES (1, 1) ON CONFLICT(id) DO UPDATE SET local_rev = local_rev + "
        "1;");
}

bool HoldsARow(SqlConnection& save, const char* table) {
    return save.Scalar(fmt::format("SELECT EXISTS (SELECT 1 FROM {});", table)).AsInt() != 0;
}

}  // namespace

std::span<const StartingTower> StartingTowers() {
    return kTowers;
}

void Plant(SqlConnection& save) {
    // All of the garden or none: a disk that refuses it makes no save. What the garden is to the player, the sign-in
    // that makes it tells (SchemaBootstrap::OpenUserDb).
    save.RunInTransaction(WriteKind::Aside, [&] {
        for (const Part& part : kParts) part.plant(save);
        RaiseTheRevision(save);
    });
}

void PlantWhatAnOlderBuildLeft(SqlConnection& save) {
    bool planted = false;
    for (const Part& part : kParts) {
        if (HoldsARow(save, part.table)) continue;
        part.plant(save);
        planted = true;
    }
    if (planted) RaiseTheRevision(save);
}

std::string ComputeGuestNickname(std::string_view deviceId) {
    const size_t tail = std::min(deviceId.size(), kNicknameDigits);
    return std::string("Guest-").append(deviceId.substr(deviceId.size() - tail));
}

}  // namespace game::NewGarden
