// Giving the player a tower for good. Codes may come in any letter case. A row that is already there, such as a rent
// tower's, keeps its levels.
#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "base/written.h"
#include "store/user/pending_reward_dto.h"

namespace game {

NAMED_ENUM(TowerGrantCode, Granted, AlreadyOwned, UnknownTower, StoreClosed);

namespace TowerGrant {

// What GrantInTx would answer, without writing.
TowerGrantCode Classify(std::string_view itemCode);
// As a write of this kind, or of the kind of the transaction that it is part of.
TowerGrantCode GrantInTx(base::WriteKind kind, std::string_view itemCode);
TowerGrantCode GrantOwningInTx(base::WriteKind kind,
                               std::string_view itemCode);  // also a tower the catalog does not list
TowerGrantCode GrantCore(base::WriteKind kind, std::string_view itemCode, bool requireCatalogEntry);

}  // namespace TowerGrant

}  // namespace game
