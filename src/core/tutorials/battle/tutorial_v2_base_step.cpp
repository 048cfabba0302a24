#include "core/tutorials/battle/tutorial_v2_base_step.h"

#include "base/global.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/assets/content.h"

namespace game {
namespace {

struct StepKindTable {
    std::map<std::string, TutorialStepKinds::Make, std::less<>> makers;
};

StepKindTable& Kinds() {
    static StepKindTable table;  // filled before main, by the step files
    return table;
}

}  // namespace

std::string TutorialV2BaseStep::LocalizationKey() const {
    return localizationKey.empty() ? "TUTORIAL_V2_" + Name() : localizationKey;
}

void TutorialV2BaseStep::Enter(TutorialV2Manager& manager) {
    manager.ShowText(*this, [this, &manager] { Done(manager); });
    OnEnter(manager);
    if (completion == TutorialCompletion::Immediate) Done(manager);
}

void TutorialV2BaseStep::Exit(TutorialV2Manager* manager, bool triggerNext) {
    if (!manager || !manager->IsRunning(code)) return;
    // It stops listening before its drawings go, and the manager hears of the end only after its own exit ran.
    manager->DropSubscriptions(code);
    Unsubscribe(*manager);
    OnExit(*manager);
    manager->EndStep(*this);
    if (triggerNext) manager->AdvanceFrom(*this);
}

void TutorialV2BaseStep::Listen(TutorialV2Manager& manager, TutorialEventType type,
                                std::function<void(const std::any&)> handler) {
    manager.AddSubscription(code, type, TutorialEventBus::Subscribe(type, &manager, std::move(handler)));
}

void TutorialV2BaseStep::DoneIfActive(TutorialV2Manager& manager) {
    if (TutorialV2Manager::Instance() == &manager && manager.IsStepActive(code)) Done(manager);
}

bool TutorialStepKinds::Register(std::string_view name, Make make) {
    Kinds().makers.insert_or_assign(std::string(name), make);
    return true;
}

std::unique_ptr<TutorialV2BaseStep> TutorialStepKinds::Create(const base::Json& json) {
    const auto* kind = json.is_object() ? json.as_object().if_contains("class") : nullptr;
    const std::string name = kind && kind->is_string() ? std::string(kind->as_string()) : std::string();
    const auto found = Kinds().makers.find(name);
    if (found == Kinds().makers.end()) throw engine::ContentError("no tutorial step class \"" + name + "\"");
    return found->second(json);
}

}  // namespace game
