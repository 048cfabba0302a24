/*
 * Turns a pest into an elite and stages its arrival and death. Promote stores the verdict and
 * scales the pest's numbers; the getters then derive speed, tint, sorting and bar height from that
 * stored verdict, and fall back to neutral values without one. Demote clears the verdict, which
 * has to happen before the body serves an ordinary pest. The shakes, flashes and multipliers come
 * from the active tuning, while the looks of the affixes are in a table here.
 */
#include "battle/enemies/unit/enemy_elite.h"

#include "battle/core/bounty/elite_bounty_presenter.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/tuning/tuning_assets.h"
#include "battle/core/tuning/tuning_loaders.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/unit/enemy_look.h"
#include "battle/enemies/unit/hit_stop.h"
#include "battle/hud/game_play_top_view.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "offline/logic/elite_bounty.h"
#include "offline/rewards/elite_bounty_service.h"

namespace game {
namespace {

struct AffixLook {
    Color tint;
    std::string_view aura;
};

// By affix.
constexpr AffixLook kAffixLooks[] = {
    {{1.0f, 0.82f, 0.3f}, "EliteAuraStandard"},
    {{0.42f, 0.95f, 0.45f}, "EliteAuraJuggernaut"},
    {{1.0f, 0.34f, 0.26f}, "EliteAuraBerserker"},
    {{0.42f, 0.72f, 1.0f}, "EliteAuraSwift"},
};

constexpr Vec2 kAuraOffset{0, -0.35f};
constexpr float kAuraScale = 1.8f;
constexpr Vec2 kLightningOffset{0, 0.6f};
constexpr Vec2 kBurstOffset{0, 0.3f};
constexpr float kBurstScale = 0.5f;
constexpr float kFallDelaySeconds = 0.03f;  // after the hit stop

// An affix outside the table gets the first look; a negative one turns into a huge index and ends
// there too.
const AffixLook& LookOf(EliteAffix affix) {
    const auto index = static_cast<std::size_t>(affix);
    return kAffixLooks[index < std::size(kAffixLooks) ? index : 0];
}

void ShakeCamera(float seconds, float strength) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->Shake(seconds, strength);
}

}  // namespace

REGISTER_COMPONENT(EnemyElite);

// Scales data in place, and Demote does not scale it back, so promoting the same data twice would
// multiply it twice. A verdict that is not elite leaves the stored one as it was.
void EnemyElite::Promote(const EliteVerdict& verdict, BrekEnemy& data) {
    if (!verdict.IsElite) return;
    _verdict = verdict;
    data.hp *= verdict.HpMult;
    data.damagePoint *= verdict.DmgMult;
    // EnemyWalk multiplies the walk's duration by movingSpeed, so a larger value means a slower
    // pest. That is why a plain product like the others would not read as a speed here.
    data.movingSpeed = EliteDecider::ApplySpeed(data.movingSpeed, verdict.SpeedMult);
    data.attackInterval *= verdict.AttackIntervalMult;
}

void EnemyElite::Demote() {
    // Clearing the verdict afterwards also clears ReservedSlot, so a second call does not release
    // the slot again.
    if (_verdict.ReservedSlot) EliteRuntimeState::Session().ReleaseSlot();
    _verdict = {};
}

bool EnemyElite::IsSlowImmune() const {
    return IsElite() && EliteTuning::IsSlowImmuneAffix(Affix(), EliteTuning::Active().SwiftIgnoresSlow);
}

float EnemyElite::ClipSpeed() const {
    return IsElite() ? EliteTuning::Active().SkeletonSpeedMultForAffix(Affix()) : 1;
}

float EnemyElite::AttackClipSpeed() const {
    return IsElite() ? EliteTuning::Active().AttackAnimSpeedMultForAffix(Affix()) : 1;
}

float EnemyElite::HealthBarY(float authoredY) const {
    return IsElite() ? EliteTuning::Active().HealthBarYForBodyScale(authoredY, BodyScale()) : authoredY;
}

int EnemyElite::SortingBoost() const {
    return IsElite() ? EliteTuning::Active().SortingOrderBoost : 0;
}

Color EnemyElite::Tint() const {
    return IsElite() ? LookOf(Affix()).tint : base::kWhite;
}

void EnemyElite::ShowArrival() {
    if (!IsElite()) return;
    const EliteTuning& tuning = EliteTuning::Active();
    const Vec2 position = Unit().Position();
    // An aura that is still attached is kept, so ReturnAura must run before the body takes on
    // another affix.
    if (!_aura) _aura = AttachEffect(LookOf(Affix()).aura, *GetNode(), kAuraOffset, BodyScale() * kAuraScale);
    SpawnEffect("EliteSpawnLightningStrike", position + kLightningOffset, BodyScale() * kBurstScale);
    SpawnEffect("EliteDeathBurst", position + kBurstOffset, BodyScale() * kBurstScale);
    ShakeCamera(tuning.SpawnShakeDuration, tuning.SpawnShakeStrength);
    Unit().Look().Glow(1 + tuning.SpawnFlashIntensity, tuning.SpawnFlashDuration);
    if (const auto config = EliteConfigLoader::Current()) PlaySfxAt(config->spawnSfx, GetNode());
}

// Does not check for an elite itself, and drops a bounty at each call, so call it once per death
// and only for an elite. With a hit stop of 0.1 seconds it returns 0.13.
float EnemyElite::ShowDeath() {
    const EliteTuning& tuning = EliteTuning::Active();
    SpawnEffect("EliteDeathBurst", Unit().Position(), tuning.ScaleMult * kBurstScale);
    ShakeCamera(tuning.DeathShakeDuration, tuning.DeathShakeStrength);
    StartHitStop(tuning.DeathHitStopScale, tuning.DeathHitStopDuration);
    DropBounty();
    return tuning.DeathHitStopDuration + kFallDelaySeconds;
}

void EnemyElite::ReturnAura() {
    ReleaseEffect(_aura);
}

void EnemyElite::DropBounty() const {
    // Both rolls are drawn before anything is decided, so each death takes two numbers from the
    // source, in this order, whatever the outcome.
    const float outcomeRoll = EliteRuntimeState::Session().RollSource();
    const float pickRoll = EliteRuntimeState::Session().RollSource();
    const GamePlayTopView* topBar = BrekGamePlayManager::Instance()->GamePlayTopUI();
    const auto equipped = topBar ? topBar->GetEquippedPowerUpCodes() : std::vector<std::string>();
    const EliteBountyResult bounty = EliteBountyDecider::Decide(EliteBountyTuning::Active().Enabled, outcomeRoll,
                                                                pickRoll, EliteBountyPool::BuildBuyablePool(equipped));
    if (!EliteBountyPays(bounty)) return;

    BrekEliteBountyPresenter* presenter = BrekEliteBountyPresenter::Instance();
    if (!presenter) {
        // With no presenter to show the bounty, it is paid at once rather than lost.
        PayEliteBounty(bounty);
    } else if (bounty.IsFlower()) {
        presenter->PresentFlower(bounty, Unit().Position());
    } else {
        presenter->PresentPowerUp(bounty, Unit().Position());
    }
}

}  // namespace game
