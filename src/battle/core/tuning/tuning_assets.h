// The tuning files. Each is written with the field names of its rules' own records, and copied over the active record
// at the start of a battle: what a file leaves out takes the built-in value, an empty list leaves the rules' list in
// place, except a list of exclusions, which always replaces theirs ("" in it stands for none).
#pragma once

#include <string>

#include "battle/core/logic/difficulty/dda_tuning.h"
#include "battle/core/logic/difficulty/elite_drop.h"
#include "battle/core/logic/difficulty/elite_tuning.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "offline/logic/elite_bounty.h"

namespace game {

struct DdaConfig : DdaTuning {
    void Apply(DdaTuning& tuning) const;
};

// One file for the elites, their bounty and the drops they leave.
struct EliteConfig {
    EliteTuning elite;
    EliteBountyTuning bounty;
    EliteDropTuning drop;
    std::string spawnSfx;          // may be empty
    std::string eliteBadgeSprite;  // may be empty

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        elite.VisitFields(visitor);
        bounty.VisitFields(visitor);
        drop.VisitFields(visitor);
        visitor("spawnSfx", spawnSfx);
        visitor("eliteBadgeSprite", eliteBadgeSprite);
    }

    void Apply(EliteTuning& tuning) const;
    void ApplyBounty(EliteBountyTuning& tuning) const;
    void ApplyDrop(EliteDropTuning& tuning) const;
};

struct CombatPopupConfig : CombatPopupTuning {
    void Apply(CombatPopupTuning& tuning) const;
};

}  // namespace game
