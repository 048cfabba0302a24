// A battle with a boss in it whose actions the test chooses.
#pragma once

#include <algorithm>
#include <string_view>

#include "battle/bosses/framework/base_boss.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/battle_test.h"

namespace game {

class BossTest : public support::BattleTest {
protected:
    using enum BossState;

    static constexpr float kSturdyHp = 5000;

    // It stands idle at (8, 2). All but the worm then do nothing until they are told.
    void Meet(std::string_view bossTemplate) {
        if (!BrekGamePlayManager::Instance()) StartBattle();
        boss = engine::Instantiate<BaseBoss>(bossTemplate);
        body = boss->Entity;
        for (Decision& band : body->Statistic->Data().Decisions) band.IntervalRange = {1e6f, 1e6f};
        UntilIn(Idle);
    }
    void UntilIn(BossState state) {
        Until([&] { return boss->CurrentState() == state; });
    }
    void Begin(BossState action) {
        UntilIn(Idle);
        body->CachedDecision = action;
        UntilIn(action);
    }
    void Perform(BossState action) {
        Begin(action);
        UntilIn(Idle);
    }

    // A tower that survives a few blows and harms nobody.
    static TowerRef Dummy(int x, int y) {
        BrekTower data = *BrekTower::Load("TOWER_CATERPILLAR");
        data.hp = kSturdyHp;
        data.defensePoint = 0;
        data.readyInterval = 1e6f;
        return Deploy(data, x, y);
    }
    static bool Stands(const TowerRef& tower) { return tower->GetNode()->IsActive() && tower->IsAlive(); }
    static float Wounds(const TowerRef& tower) { return tower->HpDefault - tower->Data()->hp; }
    static bool IsUnder(const TowerRef& tower, EffectType type) { return tower->Effects()->HasActiveEffect(type); }
    float Wounds() const { return body->Statistic->GetMaxHP() - body->Statistic->GetHP(); }

    // The shield or pillar.
    static BossAdapter* SideObject() {
        for (BossAdapter* part : engine::FindComponents<BossAdapter>()) {
            if (!part->HasBossEntity()) return part;
        }
        return nullptr;
    }
    int PortalCount() const {
        return static_cast<int>(std::ranges::count_if(body->BossRoot()->Children(), [](const Node* node) {
            return node->IsActive() && node->Name().find("Portal") != std::string::npos;
        }));
    }

    // Its summoning's pests come out after three whole clips and the call's moment in the fourth, not before.
    void ExpectBroodAtTheFourthCall(std::string_view rig) {
        const engine::RigClip* clip = engine::RigData::Find(rig)->FindClip("Minions");
        const auto call = std::ranges::find(clip->events, "Minions", &engine::RigEvent::name);
        ASSERT_NE(call, clip->events.end());
        body->CachedDecision = Summon;
        while (boss->CurrentState() != Summon) Frames();
        int frames = 0;
        for (; Enemies().empty() && frames < 6000; ++frames) Frames();
        EXPECT_NEAR(frames / 60.0f, 3 * clip->duration + call->time, 0.1f);
    }

    Ref<BaseBoss> boss;
    Ref<BaseBossEntity> body;
};

}  // namespace game
