// Which attack each kind gets: its own, when it has a trick, or else that of its pattern.
#include "battle/enemies/attacks/bites.h"
#include "battle/enemies/attacks/nest.h"
#include "battle/enemies/attacks/oil_beetle.h"
#include "battle/enemies/attacks/rushers.h"
#include "battle/enemies/attacks/shots.h"
#include "battle/enemies/attacks/sweeps.h"

namespace game {

// Adds exactly one attack component to the body and returns it. Kinds with a class of their own
// are settled by the first switch and never reach the second. The pattern in their rules can still
// matter: a hornet, for one, is an EnemySweep, which reads the pattern to choose its area.
BrekEnemyAttackController* BrekEnemyAttackController::AddFor(EnemyKind kind, Node& body) {
    switch (kind) {
        case EnemyKind::Tick: return body.Add<BrekEnemyTickController>();
        case EnemyKind::OilBeetle: return body.Add<BrekEnemyOilBeetleController>();
        case EnemyKind::Hornet: return body.Add<BrekEnemyHornetController>();
        case EnemyKind::TarnishedPlantBug: return body.Add<BrekEnemyTarnishedPlantBugController>();
        case EnemyKind::CucumberBeetle: return body.Add<BrekEnemyCucumberBeetleController>();
        case EnemyKind::CornEarworm: return body.Add<BrekEnemyCornEarwormController>();
        case EnemyKind::CabbageLooper: return body.Add<BrekEnemyCabbageLooperController>();
        case EnemyKind::SeedBeetles: return body.Add<BrekEnemySeedBeetleController>();
        case EnemyKind::CowKiller: return body.Add<BrekEnemyCowKillerController>();
        case EnemyKind::HawkMoth: return body.Add<BrekEnemyHawkmothController>();
        default: break;
    }
    // ColumnSweep and LaneSweep share a class because EnemySweep tells them apart at each swing. A
    // pattern without a case here ends up with the plain bite.
    switch (RulesOf(kind).pattern) {
        case AttackPattern::DoubleBite: return body.Add<EnemyDoubleBite>();
        case AttackPattern::ColumnSweep:
        case AttackPattern::LaneSweep: return body.Add<EnemySweep>();
        case AttackPattern::Shot: return body.Add<EnemyShot>();
        case AttackPattern::Nest: return body.Add<EnemyNest>();
        case AttackPattern::Bite: break;
    }
    // The base class is itself the plain bite, so Bite needs no subclass.
    return body.Add<BrekEnemyAttackController>();
}

}  // namespace game
