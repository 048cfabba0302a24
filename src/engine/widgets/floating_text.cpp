/*
 * Drives a short-lived text node from spawn to its own destruction. Spawn instantiates the
 * template, checks it and places it; Start then takes that position and scale as the base for the
 * whole life. LateUpdate advances the age, shifts the origin by the followed target's movement and
 * calls Pose, which works out position, scale and alpha afresh from the age, so no error builds
 * up.
 */
#include "engine/widgets/floating_text.h"

#include "base/random.h"
#include "engine/assets/content.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

// Shares of its life.
constexpr float kPopUntil = 0.25f;
constexpr float kFadeFrom = 0.65f;

}  // namespace

REGISTER_COMPONENT(FloatingText);

FloatingText* FloatingText::Spawn(std::string_view templateName, Vec2 position, Node* parent) {
    Node* node = Instantiate(templateName, parent);
    auto* text = node->Get<FloatingText>();
    // A template that lacks either part is destroyed again before the throw, so no half-built node
    // stays in the scene.
    if (!text || !node->GetInChildren<Label>()) {
        node->Destroy();
        throw ContentError("templates/" + std::string(templateName) + ": needs a FloatingText and a Label");
    }
    node->SetPosition(position);
    return text;
}

FloatingText* FloatingText::Spawn(std::string_view templateName, Vec2 position, std::int64_t number, Node* parent) {
    FloatingText* text = Spawn(templateName, position, parent);
    text->GetLabel().SetText(text->prefix + std::to_string(number));
    return text;
}

void FloatingText::WarmUp(std::string_view templateName) {
    CheckTemplate(templateName);
    Fonts::Instance().Shape("0");
}

Label& FloatingText::GetLabel() const {
    return *GetNode()->GetInChildren<Label>();
}

void FloatingText::Follow(Node* target) {
    _target = target;
    // Remembering where the target is now makes the first frame add just the movement since this
    // call, not the target's whole position.
    if (target) _targetWas = target->Position();
}

void FloatingText::Start() {
    if (!Get<CanvasGroup>()) GetNode()->Add<CanvasGroup>();
    // Pose overwrites position and scale from here on, so a position set from outside after Start
    // is lost at the next update.
    _origin = GetNode()->Position();
    _restScale = GetNode()->Scale();
    _stray = base::CosmeticRandom().Float(-scatter, scatter);
    Pose();
}

void FloatingText::LateUpdate() {
    _age += DeltaTime(clock);
    if (_age >= seconds) return GetNode()->Destroy();
    // A target that goes back to its pool will turn up somewhere else.
    if (_target && !_target->IsActive()) _target = nullptr;
    if (_target) _origin += _target->Position() - std::exchange(_targetWas, _target->Position());
    Pose();
}

void FloatingText::Pose() {
    const float life = base::InverseLerp(0, seconds, _age);
    GetNode()->SetPosition(_origin + Vec2(_stray, rise) * Eased(Ease::OutCubic, life));
    // With the defaults the scale falls from 1.4 times to its rest size by a life of 0.25, about
    // 0.23 of the 0.9 seconds.
    GetNode()->SetScale(_restScale * base::Lerp(popScale, 1, Eased(Ease::OutQuad, life / kPopUntil)));
    // The bounds run backwards so that alpha falls: 1 at a life of 0.65, 0.5 at 0.825, 0 at the
    // end.
    Get<CanvasGroup>()->alpha = base::InverseLerp(1, kFadeFrom, life);
}

}  // namespace engine
