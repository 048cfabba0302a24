/*
 * Passes a component's requests on to the world and the scheduler. Routines and repeating calls
 * belong to a token made on demand for an active node, while delayed calls belong to the component
 * itself.
 */
#include "engine/scene/component.h"

#include "engine/scene/register.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::TypeName() const {
    const ComponentType* type = FindComponentType(*this);
    return std::string(type ? type->name : typeid(*this).name());
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) World::Current().SyncComponent(*this);
}

void Component::DestroyComponent() {
    World::Current().DestroyLater(*this);
}

// Null on an inactive node or a destroyed component; Run and Repeat hand that on as the owner.
Owner Component::ActiveSpell() {
    if (!_activeSpell && !_destroyed && _node->IsActive()) _activeSpell = std::make_unique<base::Tracked>();
    return _activeSpell.get();
}

Job Component::Run(Routine routine, std::source_location place) {
    return Spawn(ActiveSpell(), std::move(routine), place);
}

Job Component::Run(std::function<Routine()> body, std::source_location place) {
    return Spawn(ActiveSpell(), std::move(body), place);
}

Job Component::Repeat(float firstSeconds, float intervalSeconds, Action call, Clock clock, std::source_location place) {
    return RepeatingCall(ActiveSpell(), firstSeconds, intervalSeconds, std::move(call), clock, place);
}

// Dropping the token ends what it owns; the next Run or Repeat makes a new one.
void Component::StopRoutines() {
    _activeSpell.reset();
}

Job Component::After(float seconds, Action call, Clock clock, std::source_location place) {
    return DelayedCall(this, seconds, std::move(call), clock, place);
}

}  // namespace engine
