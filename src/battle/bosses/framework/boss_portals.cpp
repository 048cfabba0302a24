/*
 * Opens portals at given points, lets a pest out of each in turn, and shrinks the portals away
 * afterwards. Open comes first, because Release walks through the points that it stored; CloseAll
 * ends the round. What steps out is left to a picker function, and KnownPests builds one from the
 * player's progress.
 */
#include "battle/bosses/framework/boss_portals.h"

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "battle/bosses/framework/boss_arena.h"
#include "core/player/data_manager.h"
#include "core/player/enemy_data.h"
#include "core/player/user_data.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kScatter = 0.3f;
constexpr float kSecondsBetweenPests = 0.2f;
constexpr float kLingerSeconds = 2;  // real time
constexpr float kShrinkSeconds = 0.2f;

std::vector<std::string> CodesOfKnownPests() {
    const BrekDataManager& player = *BrekDataManager::Instance();
    std::vector<std::string> codes;
    for (const auto& config : player.GetEnemyData()->EnemyConfigs) {
        const bool isBoss = base::Contains(config->enemyCode, "KING") || base::Contains(config->enemyCode, "QUEEN");
        // The comparison is strict: a pest with level 5 joins the list once the player is at level
        // 6.
        if (!isBoss && config->unblockLevel < player.GetUserData()->CurrentLevel()) codes.push_back(config->enemyCode);
    }
    return codes;
}

}  // namespace

REGISTER_COMPONENT(BossPortals);

BossPortals::PestPicker BossPortals::KnownPests(std::vector<std::string> replacedWords) {
    // The codes are gathered once, when the picker is made, and each call then draws from that
    // same list.
    return [codes = CodesOfKnownPests(), words = std::move(replacedWords)]() -> std::shared_ptr<BrekEnemy> {
        if (codes.empty()) return nullptr;
        const std::string& code = base::Random().Pick(codes);
        const auto isInCode = [&](const std::string& word) { return base::ContainsIgnoreCase(code, word); };
        auto pest = std::ranges::any_of(words, isInCode) ? arena::PestByCode("ENEMY_FIRE_ANT") : nullptr;
        // Reached for an ordinary code, and also when the fire ant itself is not found, so the
        // drawn pest is the fallback.
        if (!pest) pest = arena::PestByCode(code);
        if (!pest) base::LogError("Could not find enemy config with code: {}", code);
        return pest;
    };
}

std::vector<Vec2> BossPortals::ScatteredWall() {
    std::vector<Vec2> points;
    // Each x falls around 7, between 6.7 and 7.3, and y is the lane's number.
    for (int lane = 0; lane < arena::kLanes; ++lane)
        points.emplace_back(arena::kPortalX + base::Random().Float(-kScatter, kScatter), lane);
    return points;
}

void BossPortals::Open(std::vector<Vec2> points) {
    // The points are replaced, while the portals are added to those still open, so that CloseAll
    // can find them all.
    _spawnMinionsPos = std::move(points);
    for (const Vec2 point : _spawnMinionsPos)
        _portals.emplace_back(arena::Place(_portalTemplate, point, GetNode()->Parent()));
}

void BossPortals::Release(PestPicker pick) {
    // The routine gets its own copy of the points, so a later Open does not disturb a release that
    // is still under way.
    Run(ReleaseAt(_spawnMinionsPos, std::move(pick)));
}

engine::Routine BossPortals::ReleaseAt(std::vector<Vec2> points, PestPicker pick) {
    for (const Vec2 point : points) {
        const auto pest = pick();
        // An empty portal costs no time: the pause follows a pest that was found.
        if (!pest) continue;
        arena::SummonGrowing(pest, point);
        co_await engine::GameSeconds(kSecondsBetweenPests);
    }
}

void BossPortals::CloseAll() {
    After(kLingerSeconds, [this] {
        // Takes the list and leaves it empty, so a second CloseAll does not shrink and destroy the
        // same portals again.
        for (const Ref<Node>& portal : std::exchange(_portals, {}))
            engine::TweenScale(portal, 0.0f, kShrinkSeconds).OnComplete(portal, [portal] { portal->Destroy(); });
    });
}

}  // namespace game
