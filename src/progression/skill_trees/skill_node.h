// One step of a skill tree (template SkillNode), and the strip under a tree that describes and sells the chosen step
// (template SkillOffer).
#pragma once

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "progression/logic/skill_picks.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

enum class SkillStatus { Locked, ForSale, Bought };

// The icon for an ability or a modifier, from the words in its name.
engine::Picture SkillIcon(std::string_view abilityName, SkillBranch branch);

class SkillNode : public engine::Component {
public:
    FIELDS(_background, _icon, _mark, _highlight);

    Action onClick;

    // The mark, on its corner, says what state it is in.
    void Show(SkillStatus status, engine::Picture background, engine::Picture icon, engine::Picture mark);
    void ToggleHighlight(bool on) { _highlight->SetActive(on); }
    void Celebrate(std::string_view effect);

    void OnCreate() override;

private:
    Ref<engine::Image> _background;
    Ref<engine::Image> _icon;
    Ref<engine::Image> _mark;
    Ref<Node> _highlight;
};

class SkillOffer : public engine::Component {
public:
    FIELDS(_name, _description, _price, upgrade);

    Ref<engine::Button> upgrade;

    void Show(const std::string& name, const std::string& description, int price, SkillStatus status);

private:
    Ref<engine::Label> _name;
    Ref<engine::Label> _description;
    Ref<engine::Label> _price;
};

}  // namespace game
