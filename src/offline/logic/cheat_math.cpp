/*
 * Compares the power-up rows a player holds with a list of codes, to find the codes still lacking
 * a row.
 */
#include "offline/logic/cheat_math.h"

namespace game::PowerupCheatMath {

std::map<std::string, UserPowerupLocal> SnapshotByCode(const std::vector<UserPowerupLocal>& rows) {
    std::map<std::string, UserPowerupLocal> byCode;
    for (const UserPowerupLocal& row : rows) {
        // Rows without a code are left out, and of two rows with the same code the later one wins.
        if (!row.PowerupCode.empty()) byCode[row.PowerupCode] = row;
    }
    return byCode;
}

std::vector<std::string> MissingCodes(std::vector<std::string> catalogCodes,
                                      const std::vector<UserPowerupLocal>& rows) {
    const auto held = SnapshotByCode(rows);
    // Empty codes are dropped too, so a catalog of A, an empty code and B with A held leaves B. A
    // code listed twice stays twice.
    std::erase_if(catalogCodes, [&](const std::string& code) { return code.empty() || held.contains(code); });
    return catalogCodes;
}

}  // namespace game::PowerupCheatMath
