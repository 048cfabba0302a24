// Some beetles bind the pests nearest to them into a group of up to four, which splits every hit among its members
// and shrugs a fifth of it off.
#pragma once

#include <vector>

#include "battle/enemies/unit/enemy_part.h"

namespace engine {
class Line;
}

namespace game {

class EnemyDamageGroup : public EnemyPart {
public:
    FIELDS(_linkTemplate);

    BrekEnemyController* Leader() const { return _leader.Get(); }  // null outside a group

    void Tick(float deltaTime);
    bool Share(float damage, bool isCritical, bool skipDodge);  // false outside a group
    void Dissolve();                                            // the whole group that it is in
    void Reset();

private:
    using Members = std::vector<Ref<BrekEnemyController>>;
    static constexpr float kRegroupSeconds = 1;

    void Regroup();
    void DrawLinks(const Members& members);
    void HideLinks();

    std::string _linkTemplate;

    Ref<BrekEnemyController> _leader;
    Members _members;  // only the leader has them; it is one of them
    float _secondsToRegroup = kRegroupSeconds;
    std::vector<Ref<engine::Line>> _links;
    double _hideLinksAt = 0;  // game time
};

}  // namespace game
