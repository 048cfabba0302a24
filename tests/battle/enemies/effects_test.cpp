/*
 * Drives timed effects on live pests and checks the numbers they change, how long they last and
 * which icons they show. Some tests go through the pest and let game time run; others talk to its
 * effect manager or icon row directly. They rest on the order of calls: what an effect does
 * depends on which entries are already active, so a bar, a first stun or a first heal has to go in
 * before the effect under test.
 */
#include "pest_test.h"

namespace game {
namespace {

TEST_F(PestTest, EffectsArriveRefreshAndExpire) {
    StartBattle();
    const EnemyRef pest = Walker("ENEMY_JAPANESE_BEETLE", 9);
    const BrekEnemy& data = *pest->Data();
    const auto speed = [&] { return SpeedOf(pest); };
    const struct {
        std::function<EffectPtr()> make;
        std::function<float()> measure;
        // The expected reading is the normal one times this. Flags are read negated, so they go
        // from 1 to 0; sharing damage leaves hp alone, so its factor is 1 and only the icon shows
        // that it arrived.
        float factor;
    } cases[] = {
        {[] { return MakeEffect<Stun>(1.0f); }, speed, 0},
        {[] { return MakeEffect<Frozen>(1.0f); }, speed, 0},
        {[] { return MakeEffect<Dance>(1.0f); }, speed, 0},
        {[] { return MakeEffect<DecreaseMovementSpeed>(1.0f, 30.0f); }, speed, 0.7f},
        {[] { return MakeEffect<DecreaseAttackSpeed>(1.0f, 50.0f); }, [&] { return data.attackInterval; }, 1.5f},
        {[] { return MakeEffect<DecreaseDamageDealt>(1.0f, 20.0f); }, [&] { return data.damagePoint; }, 0.8f},
        {[&] { return MakeEffect<DecreaseDefenseFlat>(1.0f, pest->DefenseDefault); }, [&] { return data.defensePoint; },
         0},
        {[] { return MakeEffect<RemoveAllBuff>(1.0f); }, [&] { return !data.isRemovingAllBuff; }, 0},
        {[] { return MakeEffect<RemoveAllDebuff>(1.0f); }, [&] { return !data.isRemovingAllDebuff; }, 0},
        {[] { return MakeEffect<ShareDamage>(1.0f, "", "chain", 1.0f); }, [&] { return data.hp; }, 1},
    };
    for (const auto& [make, measure, factor] : cases) {
        const EffectType type = make()->EffectType;
        SCOPED_TRACE(base::EnumName(type));
        const float normal = measure();
        // The second round tests the refresh. Measuring speed takes 0.5 s itself, so a speed
        // effect applied at 0 s is applied again at 0.7 s and its icon is looked at at 1.4 s, when
        // the first 1 s would be over. The refreshed second ends at 1.7 s, before the reading that
        // starts at 2.4 s.
        for (int application = 0; application < 2; ++application) {
            pest->TakeEffect(make());
            EXPECT_NEAR(measure(), normal * factor, 0.01f);
            Wait(0.2f);
            EXPECT_TRUE(pest->BuffIcons()->IsIconVisible(type));
        }
        Wait(1);
        EXPECT_NEAR(measure(), normal, 0.01f);
        EXPECT_FALSE(pest->BuffIcons()->IsIconVisible(type));
    }
}

TEST_F(PestTest, DamageOverTimeHurtsAtOnceAndHealOnlyOnRefreshAndExpiry) {
    StartBattle();
    const EnemyRef pest = Spawn("ENEMY_APHID", 8, 2);
    // It bites at 0, 0.5 and 1.0 s; the next bite would fall at 1.5 s, after the 1.3 s are over,
    // so 3 x 20 = 60.
    pest->TakeEffect(MakeEffect<DamageOverTime>(1.3f, 20.0f, 0.5f));
    EXPECT_EQ(Wounds(pest), 20);
    Wait(3);
    EXPECT_EQ(Wounds(pest), 60);

    // The first heal adds an entry and restores nothing yet. The second refreshes it and pays out
    // the entry's 40, not its own 1, so 60 falls to 20; expiry pays 40 again, and the wounds stop
    // at 0 because hp does not pass its maximum.
    pest->TakeEffect(MakeEffect<Heal>(1.0f, 40.0f));
    EXPECT_EQ(Wounds(pest), 60);
    pest->TakeEffect(MakeEffect<Heal>(1.0f, 1.0f));  // the entry keeps its strength
    EXPECT_EQ(Wounds(pest), 20);
    Wait(1.2f);
    EXPECT_EQ(Wounds(pest), 0);
}

// A hit that breaks armour lowers it by its value, or to its share of the pest's own, for its seconds; a poison bites
// at once and then every second, as many times as it was given.
TEST_F(PestTest, BrokenArmourAndPoisonTakeTheirMeasure) {
    StartBattle();
    const EnemyRef pest = Spawn("ENEMY_APHID", 8, 2);
    pest->TakeEffect(MakeEffect<Stun>(9999.0f, "test"));
    // Both hp values are set together because wounds are the difference between them; setting one
    // alone would start the count off zero.
    pest->HpDefault = pest->Data()->hp = 1000;
    pest->DefenseDefault = pest->Data()->defensePoint = 10;
    pest->SetReduceArmorWhenHit(4, 2);
    EXPECT_EQ(pest->Data()->defensePoint, 6);
    // The share is taken of the pest's own 10, giving 3. Taken of the already lowered 6 it would
    // be 1.8, so the two breaks do not multiply.
    pest->SetReduceArmorWhenHitByPercent(0.3f, 2);
    EXPECT_EQ(pest->Data()->defensePoint, 3);
    Wait(1.9f);
    EXPECT_EQ(pest->Data()->defensePoint, 3);
    Wait(0.2f);
    EXPECT_EQ(pest->Data()->defensePoint, 10);

    // With no defence, each bite of 7 costs exactly 7 hp: one at once, one after a second and one
    // after two. The last wait shows that three bites are the end of it.
    pest->DefenseDefault = pest->Data()->defensePoint = 0;
    pest->TakePoisonDamePerSecond(7, 3);
    EXPECT_EQ(Wounds(pest), 7);
    Wait(1.05f);
    EXPECT_EQ(Wounds(pest), 14);
    Wait(1);
    EXPECT_EQ(Wounds(pest), 21);
    Wait(3);
    EXPECT_EQ(Wounds(pest), 21);
}

TEST_F(PestTest, FreezeOutlastsAStunButASecondStunDoesNot) {
    StartBattle();
    const EnemyRef pest = Walker("ENEMY_APHID");
    pest->TakeEffect(MakeEffect<Stun>(0.5f));
    pest->TakeEffect(MakeEffect<Frozen>(2.0f));
    Wait(1);
    // The stun ran out at 0.5 s, so what still holds the pest here is the freeze, which also
    // counts as being stunned.
    EXPECT_TRUE(pest->IsStun());
    Wait(1.2f);
    pest->TakeEffect(MakeEffect<Stun>(0.5f, "A"));
    // B asks for 5 s while A's half second is running. A second later the pest is free, so a stun
    // from another source does not bring its own longer time.
    pest->TakeEffect(MakeEffect<Stun>(5.0f, "B"));
    Wait(1);
    EXPECT_FALSE(pest->IsStun());
}

TEST_F(PestTest, BarsRefuseEffectsButSpareUltimates) {
    StartBattle();
    EffectManager& effects = *Spawn("ENEMY_APHID", 8, 2)->Effects();
    // The bar goes in first, and the effect is accepted if it is active afterwards. An ultimate
    // source passes the bars on buffs and healing, but not the one on debuffs, as the last row
    // shows. Revive and the raised maximum hp pass without such a source.
    const struct {
        EffectPtr bar, effect;
        bool accepted;
    } cases[] = {
        {MakeEffect<RemoveAllBuff>(9.0f), MakeEffect<IncreaseDefense>(1.0f, 5.0f), false},
        {MakeEffect<RemoveAllBuff>(9.0f), MakeEffect<IncreaseDefense>(1.0f, 5.0f, kUltimateSource), true},
        {MakeEffect<RemoveAllBuff>(9.0f), MakeEffect<Revive>(1.0f), true},
        {MakeEffect<NoHeal>(9.0f), MakeEffect<Heal>(1.0f, 5.0f), false},
        {MakeEffect<NoHeal>(9.0f), MakeEffect<Heal>(1.0f, 5.0f, kUltimateSource), true},
        {MakeEffect<NoHeal>(9.0f), MakeEffect<IncreaseMaxHP>(1.0f, 5.0f), true},
        {MakeEffect<RemoveAllDebuff>(9.0f), MakeEffect<AntiRevive>(1.0f, kUltimateSource), false},
    };
    for (const auto& [bar, effect, accepted] : cases) {
        // One pest serves all rows, so the last row's bar has to go before the next is tried; nine
        // seconds would outlast the loop.
        effects.ResetEffects();
        effects.AddEffect(bar);
        effects.AddEffect(effect);
        EXPECT_EQ(effects.HasActiveEffect(effect->EffectType), accepted) << base::EnumName(effect->EffectType);
    }
}

TEST_F(PestTest, AnEndedEntryCanBeRefreshedAndDrainsAreTracked) {
    StartBattle();
    EffectManager& effects = *Spawn("ENEMY_APHID", 8, 2)->Effects();
    int expiries = 0;
    effects.OnEffectExpired.Subscribe(this, [&] { ++expiries; });
    effects.AddEffect(MakeEffect<Restricted>(9.0f, "A"));
    effects.AddEffect(MakeEffect<Restricted>(9.0f, 4.0f, "B"));
    EXPECT_EQ(effects.GetActiveEffect(EffectType::Restricted)->TowerCode, "B");

    // Removing the effect does not report an expiry by itself. A is added again before the manager
    // ticks, and the entry lives on with the new values; the count stays 0 until the reset, which
    // reports both entries.
    effects.RemoveEffect(EffectType::Restricted);
    effects.AddEffect(MakeEffect<Restricted>(2.0f, 5.0f, "A"));
    effects.Tick(1);
    EXPECT_EQ(expiries, 0);
    const EffectPtr strongest = effects.GetActiveEffect(EffectType::Restricted);
    EXPECT_EQ(strongest->TowerCode, "A");
    EXPECT_EQ(strongest->DrainApplicationId, 1);
    effects.ResetEffects();
    EXPECT_EQ(expiries, 2);
}

TEST_F(PestTest, IconRowShowsTheNewestThreeAndCountsGivers) {
    StartBattle();
    BrekIconBuffController& row = *Spawn("ENEMY_APHID", 8, 2)->BuffIcons();
    // Two givers, 1 and 2, stand behind one icon. The three newer icons then fill the row and push
    // it out of sight without dropping it, so it returns once the poison is gone.
    row.AddIndependenceBuffIcon(EffectType::IncreaseHP, 1, true);
    row.AddIndependenceBuffIcon(EffectType::IncreaseHP, 2, true);
    for (const EffectType type : {EffectType::Stun, EffectType::Poison, EffectType::Heal})
        row.AddRefreshBuffIcon(type, 9);
    EXPECT_FALSE(row.IsIconVisible(EffectType::IncreaseHP));

    row.AddRefreshBuffIcon(EffectType::Poison, 3);  // shorter, and runs out while the pest hides the row
    Wait(3.1f);
    EXPECT_FALSE(row.IsIconVisible(EffectType::Poison));
    EXPECT_TRUE(row.IsIconVisible(EffectType::IncreaseHP));
    // One giver leaves and the other still holds the icon, so the count falls from 2 to 1.
    row.RemoveIndependenceBuffIcon(EffectType::IncreaseHP, 1);
    EXPECT_EQ(row.IconCount(EffectType::IncreaseHP), 1);
}

}  // namespace
}  // namespace game
