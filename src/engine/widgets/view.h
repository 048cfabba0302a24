// A screen, or a large part of one, that stays in its scene and is shown and hidden. Its node is active exactly while
// it is on screen: one that starts hidden is marked "active": false.
#pragma once

#include <string>

#include "engine/widgets/container.h"

namespace engine {

class View : public Container {
public:
    FIELDS_WITH_BASE(Container, category, _name);

    std::string category;
    // Its node's name unless it was given another.
    const std::string& Name() const { return _name.empty() ? GetNode()->Name() : _name; }

    void OnEnable() override;

private:
    std::string _name;
};

}  // namespace engine
