// The portals of a boss's summons, and the pests that step out of them one after another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

struct BrekEnemy;

class BossPortals : public engine::Component {
public:
    using PestPicker = std::function<std::shared_ptr<BrekEnemy>()>;  // null leaves a portal empty

    FIELDS(_portalTemplate);

    // Draws from the pests that the player has met. A fire ant stands in for any whose code has one of these words.
    static PestPicker KnownPests(std::vector<std::string> replacedWords);
    static std::vector<Vec2> ScatteredWall();  // a point in every lane, not quite in line

    void Open(std::vector<Vec2> points);
    void Release(PestPicker pick);  // a pest from each of those opened last
    void CloseAll();                // after a while; those opened meanwhile go too

private:
    engine::Routine ReleaseAt(std::vector<Vec2> points, PestPicker pick);

    std::string _portalTemplate;

    std::vector<Vec2> _spawnMinionsPos;
    std::vector<Ref<Node>> _portals;
};

}  // namespace game
