// Repairs saved towers whose type, owned or for rent, is not the catalog's.
#pragma once

namespace game::TowerTypeHealer {

// Answers how many it repaired. Never throws.
int HealTypesFromCatalog();

}  // namespace game::TowerTypeHealer
