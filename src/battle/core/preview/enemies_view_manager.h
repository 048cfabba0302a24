// While the player picks a loadout, the lanes show the pests that the level holds, or its boss. The figures come one by
// one, so that the scene's first frames stay smooth, and go when the battle begins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/core/preview/level_roster.h"
#include "core/singleton.h"
#include "engine/tween/ease.h"

namespace game {

class BrekEnemyPreviewView;
enum class BrekCoreGamePlay;

class BrekEnemiesViewManager : public RunLongManager<BrekEnemiesViewManager> {
public:
    FIELDS(_cameraMap, _lanes, _contentBoss, _figureTemplate, _tuning);

    bool creatEnemy = false;  // the preview has been built

    void OnCreate() override;

    void StartCreatEnemy();
    void ClearEnemiesView();

    const LevelRoster::Kinds& GetListObstacles() const { return _roster.obstacles; }
    int GetTotalEnemyTypeInLevel() const { return static_cast<int>(_roster.all.size()); }
    BrekCoreGamePlay GetCoreGamePlay() const;
    bool IsBossLevel() const;

private:
    // Times are real.
    struct Tuning {
        int initialDelayFrames = 8;
        float initialDelaySeconds = 0.5f;
        float spawnDelaySeconds = 0.1f;
        float stableFrameThresholdMs = 28;  // a longer frame holds the next figure back...
        int maxStableFrameWait = 30;        // ...but for no more frames than this
        float scale = 0.52f;
        int prewarmCount = 16;
        float slideOffsetX = 2.5f;
        float slideDuration = 0.25f;
        engine::Ease slideEase = engine::Ease::OutCubic;
        FIELDS(initialDelayFrames, initialDelaySeconds, spawnDelaySeconds, stableFrameThresholdMs, maxStableFrameWait,
               scale, prewarmCount, slideOffsetX, slideDuration, slideEase);
    };

    struct Seat {
        Ref<Node> slot;
        int index = 0;  // counted lane by lane within a column, from the nearest column
        std::shared_ptr<BrekEnemy> enemy;
    };

    void SpreadSlotsForTablet();
    std::vector<Seat> UsableSeats() const;
    void ChooseFigures(std::vector<Seat>& seats) const;
    engine::Routine Prewarm();
    engine::Routine Build();
    engine::Routine WaitFrames(int count);
    engine::Routine WaitForCalmFrame();
    BrekEnemyPreviewView& MakeFigure();
    void SpawnFigure(const Seat& seat);

    Ref<Node> _cameraMap;
    std::vector<Ref<Node>> _lanes;  // each holds its slots, from left to right
    Ref<Node> _contentBoss;
    std::string _figureTemplate;
    Tuning _tuning;

    std::shared_ptr<BrekEnemyWaveList> _level;
    LevelRoster _roster;
    std::vector<Ref<BrekEnemyPreviewView>> _figures;  // an inactive one is free
    engine::Job _build;
};

}  // namespace game
