// Giving the player a tower for good. Codes may come in any letter case. A row that is already there, such as a rent
// tower's, keeps its levels.
#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "store/user/pending_reward_dto.h"

namespace game {

NAMED_ENUM(TowerGrantCode, Granted, AlreadyOwned, UnknownTower, StoreClosed);

namespace TowerGrant {

// What GrantInTx would answer, without writing.
TowerGrantCode Classify(std::string_view itemCode);
TowerGrantCode GrantInTx(std::string_view itemCode);
TowerGrantCode GrantOwningInTx(std::string_view itemCode);  // also a tower that the catalog does not list
TowerGrantCode GrantCore(std::string_view itemCode, bool requireCatalogEntry);

}  // namespace TowerGrant

}  // namespace game
