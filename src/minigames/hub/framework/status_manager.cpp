/*
 * Keeps a creature's timed statuses in one list and tells listeners, by type number, when one
 * starts, is renewed, nears its end or ends. HandleNewStatus adds or renews; Update counts down,
 * warns, announces the ends and then drops what has ended, while the Clear methods end statuses
 * early. Handlers run inside these calls and may start statuses themselves, which decides the
 * order of the steps.
 */
#include "minigames/hub/framework/status_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace game::minigame {

REGISTER_COMPONENT(StatusManager);

const StatModifier* StatusManager::Find(int type) const {
    const auto found = std::ranges::find_if(container, [type](const auto& status) { return status->Type() == type; });
    return found == container.end() ? nullptr : found->get();
}

StatModifier* StatusManager::Mutable(int type) {
    return const_cast<StatModifier*>(std::as_const(*this).Find(type));
}

// Takes ownership. With 3 s left, a new 5 s status sets the running object to 5 s and is itself
// thrown away; a new 2 s one is dropped with no event.
void StatusManager::HandleNewStatus(std::unique_ptr<StatModifier> newStatus) {
    if (!newStatus) return;
    const int type = newStatus->Type();
    if (StatModifier* running = Mutable(type)) {
        // A shorter or equal one neither shortens nor refreshes what runs.
        if (running->GetRemainingDuration() >= newStatus->Duration()) return;
        running->Reset(newStatus->Duration());
        OnStatusRenewed.Raise(type);
        return;
    }
    container.push_back(std::move(newStatus));
    OnStatusReceived.Raise(type);
}

bool StatusManager::IsStatusActive(int type) const {
    const StatModifier* status = Find(type);
    return status && status->IsValid();
}

void StatusManager::Update() {
    if (container.empty()) return;
    const bool running = !isRunning || isRunning();
    // By index, since a handler that starts a status grows the vector and would invalidate
    // iterators.
    for (size_t i = 0; i < container.size(); ++i) {
        StatModifier& status = *container[i];
        if (running) status.UpdateRemainingDuration(engine::DeltaTime());
        if (status.IsValid()) {
            if (status.GetRemainingDuration() < notifyExpiredThreshold && !status.DoNotifyExpired) {
                status.DoNotifyExpired = true;
                OnStatusAboutToExpire.Raise(status.Type());
            }
        } else {
            // A handler may start this type again here: the ended entry is then reset to the new
            // time and survives the erase below.
            OnStatusExpired.Raise(status.Type());
        }
    }
    std::erase_if(container, [](const auto& status) { return !status->IsValid(); });
}

void StatusManager::Clear() {
    // Emptied before the events, so a status that a handler starts goes into the fresh list and
    // stays.
    const auto ending = std::move(container);
    container.clear();
    for (const auto& status : ending) {
        if (status->IsValid()) OnStatusExpired.Raise(status->Type());
    }
}

void StatusManager::AddDuration(int type, float seconds) {
    StatModifier* running = Mutable(type);
    if (!running) return;
    running->Extend(seconds);
    OnStatusRenewed.Raise(type);
}

void StatusManager::ClearWhere(const std::function<bool(int)>& ends) {
    std::vector<int> ended;
    for (const auto& status : container) {
        if (status->IsValid() && ends(status->Type())) ended.push_back(status->Type());
    }
    // Erased before the events, so handlers find these types gone and can start them anew.
    std::erase_if(container,
                  [&](const auto& status) { return std::ranges::find(ended, status->Type()) != ended.end(); });
    for (const int type : ended) OnStatusExpired.Raise(type);
}

void StatusManager::ClearExcept(const std::vector<int>& types) {
    ClearWhere([&](int type) { return std::ranges::find(types, type) == types.end(); });
}

// An empty list ends nothing here, while in ClearExcept it ends everything.
void StatusManager::ClearOnly(const std::vector<int>& types) {
    ClearWhere([&](int type) { return std::ranges::find(types, type) != types.end(); });
}

void StatusManager::OnDestroy() {
    for (Event<int>* event : {&OnStatusReceived, &OnStatusExpired, &OnStatusRenewed, &OnStatusAboutToExpire}) {
        event->Clear();
    }
}

}  // namespace game::minigame
