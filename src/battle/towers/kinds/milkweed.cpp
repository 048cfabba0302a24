// The four milkweeds, which never attack but puff out pollen. They differ only in their data: how much, and how often.
#include "battle/core/pollen_drops.h"
#include "battle/towers/tower_attack_controller.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

// Only the first harvest waits this long; the later ones follow at the tower's attackInterval.
constexpr float kFirstHarvestSeconds = 10;  // game time
constexpr int kUltimateYield = 2;           // harvests

}  // namespace

class BrekMilkweedController final : public BrekTowerAttackController {
public:
    bool HasGentleUltimate() const override { return true; }

    // The instant pollen comes in whole harvests: a value of 2 with a pollenNumber of 3 gives 6 at
    // once, in addition to the regular harvests.
    void CheckSpawnPollenAfterDeploying() override {
        if (Data().instantSpawnAPollenAfterDeploying) {
            for (int i = 0; i < Data().instantSpawnPollenAfterDeployingValue; ++i) SpawnPollen(Data().pollenNumber);
        }
        // The data is read at each harvest, so a changed pollenNumber counts from the next one.
        InvokeRepeating(kFirstHarvestSeconds, Data().attackInterval,
                        [this] { Bloom(Data().pollenNumber, engine::kDefaultMixSeconds, false); });
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
        // One clip length serves both as the mix time of the bloom and as the delay before the
        // ultimate ends.
        const float seconds = ClipSeconds(Clip::CreateProducts);
        PlaySfx(Data().sfxUltimate);
        // The butterfly milkweed's bloom loops; its idle on the first completion ends it all the same.
        Bloom(UltimatePollen(), seconds, Data().type == TowerKind::ButterflyMilkweed);
        // The end is timed here and not taken from the clip's completion, which only returns the
        // tower to idle.
        After(seconds, [this] { EndUltimate(); });
    }

    // A single ordinary harvest, without the ultimate's yield or bonus.
    void InstantSpawnANectarAfterDying() override { SpawnPollen(Data().pollenNumber); }

private:
    // Only the bonus is rounded, with halves going away from zero. A pollenNumber of 3 gives 6,
    // and 25 percent of that is 1.5, rounded to 2, so 8 come out.
    int UltimatePollen() const {
        const int count = kUltimateYield * Data().pollenNumber;
        if (!Data().increaseSpawnPollensWhenUsingPowerUpMedicine) return count;
        const float bonus = Data().increaseSpawnPollensWhenUsingPowerUpMedicinePercent / 100;
        return count + base::RoundHalfAway(bonus * static_cast<float>(count));
    }

    // The pollen is spawned from one of the clip's callbacks, not as the clip starts, with the
    // count fixed when the bloom was asked for.
    void Bloom(int count, float mixSeconds, bool loop) {
        Animation().SetAnimation(
            Clip::CreateProducts, loop, [this] { PlayIdle(); }, {}, {}, [this, count] { SpawnPollen(count); }, 1,
            mixSeconds);
    }

    // The sound plays once for the whole harvest, however many pollens it holds.
    void SpawnPollen(int count) {
        PlaySfx(Data().sfxSpawnPollen);
        for (int i = 0; i < count; ++i) {
            if (Data().autoCollectPollen) {
                BrekUtils::InstantiateAndAutoCollectPollen(GetNode());
            } else {
                BrekUtils::InstantiatePollen(GetNode());
            }
        }
    }
};

REGISTER_TOWER_KIND(ButterflyMilkweed, BrekMilkweedController);
REGISTER_TOWER_KIND(ButterflyMilkweedx2, BrekMilkweedController);
REGISTER_TOWER_KIND(WhiteMilkweed, BrekMilkweedController);
REGISTER_TOWER_KIND(PurpleMilkweed, BrekMilkweedController);

}  // namespace game
