// The pots that every account starts with: three open, nine still to be bought or won.
#pragma once

namespace game::AlchemyPotSeeder {

// Writes all of them or none, and only into an open store that has no pot at all.
void SeedIfEmpty();

}  // namespace game::AlchemyPotSeeder
