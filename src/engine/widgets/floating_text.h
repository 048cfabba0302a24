// A number or a word that pops up, drifts away and fades: damage, "Miss", "+25". Its looks and its
// movement come from a template, such as the kit's FloatingNumber.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Label;

class FloatingText : public Component {
public:
    FIELDS(prefix, seconds, rise, scatter, popScale, clock);

    std::string prefix;    // before a number
    float seconds = 0.9f;  // its whole life
    // In the units of its space: the world's, or a screen's.
    float rise = 0.7f;
    float scatter = 0.25f;  // the most that it strays to either side
    float popScale = 1.4f;
    Clock clock = Clock::Real;

    // At a position in the world, or on the screen that `parent` is part of. The first shows the template's own text.
    static FloatingText* Spawn(std::string_view templateName, Vec2 position, Node* parent = nullptr);
    static FloatingText* Spawn(std::string_view templateName, Vec2 position, std::int64_t number,
                               Node* parent = nullptr);
    // Reads the template and opens the font, so that the first hit of a battle does not stutter.
    static void WarmUp(std::string_view templateName);

    Label& GetLabel() const;
    void Follow(Node* target);  // it keeps its distance from the target for as long as that lasts

    void Start() override;
    void LateUpdate() override;

private:
    void Pose();

    float _age = 0;
    float _stray = 0;
    Vec2 _origin{};
    Vec2 _restScale{1, 1};
    Ref<Node> _target;
    Vec2 _targetWas{};
};

}  // namespace engine
