// The predator plants at the head of the lanes, and the one chance a lane has to get a lost plant back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/types.h"

namespace game {

class BrekPredatorController;

class PredatorLine {
public:
    FIELDS(_anchors, _plantTemplate, _reviveTemplate);

    void PlantAll(int lanes, int scale);
    void Plant(int lane);
    void OfferRevive(int lane);
    int CountUntriggered() const;
    bool IsIntact() const;  // a revived lane still counts as lost

private:
    std::vector<Ref<Node>> _anchors;  // by lane
    std::string _plantTemplate;
    std::string _reviveTemplate;

    int _scale = 1;
    std::vector<Ref<BrekPredatorController>> _plants;
    std::map<int, bool> _reviveOffered;  // by lane
};

}  // namespace game
