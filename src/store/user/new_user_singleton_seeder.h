// What a new account starts with. Each seeder does nothing when its row exists or the store is closed.
#pragma once

#include <string>
#include <string_view>

namespace game::NewUserSingletonSeeder {

void SeedPropertyIfEmpty();
void SeedUserInfoIfEmpty();
void SeedLevelProgressionIfEmpty();
std::string ComputeGuestNickname(std::string_view deviceId);

}  // namespace game::NewUserSingletonSeeder
