/*
 * Puts a shared-damage effect on one pest and checks who gets a part of the wounds. SetUp lays out
 * a head with two neighbours, a pest out of reach and a nest, then runs a few frames so that the
 * chain has formed before the first blow. The tests follow it to its expiry, through a reused body
 * and past the death of its head; in the last one a boss is the head.
 */
#include "../bosses/boss_test.h"
#include "../towers/tower_test.h"
#include "battle/power_ups/chain/linking_chain_component.h"
#include "battle/power_ups/chain/linking_chain_vfx.h"

namespace game {
namespace {

class LinkingChainTest : public TowerTest {
protected:
    void SetUp() override {
        StartBattle();
        head = Dummy(4, 2);
        near = Dummy(5, 2);
        other = Dummy(4, 3);
        far = Dummy(8, 2);
        nest = Dummy(3, 2, "ENEMY_WASP_NEST");
        head->TakeEffect(MakeEffect<ShareDamage>(5.0f, "", "chain", 2.0f));
        Frames(4);
    }

    std::vector<float> AllWounds() const {
        return {Wounds(head), Wounds(near), Wounds(other), Wounds(far), Wounds(nest)};
    }
    int Lines() const {
        const auto* lines = head->Get<LinkingChainVFX>();
        return lines ? lines->LineCount() : 0;
    }

    EnemyRef head, near, other, far, nest;
};

TEST_F(LinkingChainTest, PassesOnAQuarterOnceUntilItExpires) {
    EXPECT_EQ(Lines(), 2);
    near->TakeDamage(100);
    // A blow of 100 on one member gives 25 to each of the others, and what is passed on is not
    // passed on again: near has 100, head and other 25.
    EXPECT_EQ(AllWounds(), (std::vector<float>{25, 100, 25, 0, 0}));
    head->TakeDamage(100);
    EXPECT_EQ(AllWounds(), (std::vector<float>{125, 125, 50, 0, 0}));
    head->TakeDamage(100, false, false, false, false, /*doLink=*/false);
    EXPECT_EQ(AllWounds(), (std::vector<float>{225, 125, 50, 0, 0}));

    Wait(5.5f);
    EXPECT_EQ(Lines(), 0);
    head->TakeDamage(100);
    near->TakeDamage(100);
    EXPECT_EQ(AllWounds(), (std::vector<float>{325, 225, 50, 0, 0}));
}

TEST_F(LinkingChainTest, AReusedBodyIsOnNoChain) {
    near->RecycleToPool();
    const EnemyRef newcomer = Dummy(5, 2);
    Frames(4);
    // Standing in the same cell does not link the newcomer; only the line to other is left.
    EXPECT_EQ(Lines(), 1);
    head->TakeDamage(100);
    EXPECT_EQ(Wounds(newcomer), 0);
    newcomer->TakeDamage(100);
    EXPECT_EQ(Wounds(head), 100);
}

TEST_F(LinkingChainTest, EndsWithItsHead) {
    head->Data()->hp = 1;
    head->TakeDamage(100);
    Frames(2);
    EXPECT_EQ(Lines(), 0);
    Until([&] { return !head->GetNode()->IsActive(); });  // the effect expires with the chain already gone

    const float before = Wounds(other);
    near->TakeDamage(100);
    EXPECT_EQ(Wounds(other), before);
}

class ChainedBossTest : public BossTest {};

TEST_F(ChainedBossTest, PassesItsWoundsOnButNotToItself) {
    Meet("BossBeetleKing");
    const EnemyRef pest = Spawn("ENEMY_APHID", 7, 2);
    body->TakeEffect(MakeEffect<ShareDamage>(5.0f, "", "chain", 3.0f));
    body->TakeDamage(80);
    EXPECT_EQ(Wounds(), 80);
    // A quarter of 80 reaches the pest, while the boss keeps exactly its own 80.
    EXPECT_EQ(pest->HpDefault - pest->Data()->hp, 20);
}

}  // namespace
}  // namespace game
