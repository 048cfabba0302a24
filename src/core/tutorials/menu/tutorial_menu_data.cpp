/*
 * Loads menu tutorial chains from JSON content and drives the hand-over from one step to the next.
 * A name-to-factory registry builds the steps, so a step class has to be registered before a chain
 * that uses it is loaded. Loading links each step to its follower by a raw pointer, and confirming
 * a step follows that pointer or closes the chain. Taps and delayed calls carry a skip generation
 * and check it again when they fire, so one left over from a skipped run does nothing.
 */
#include "core/tutorials/menu/tutorial_menu_data.h"

#include <map>

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/assets/content.h"
#include "engine/render/canvas.h"
#include "engine/time/routine.h"
#include "engine/widgets/button.h"

namespace game {
namespace {

// A function-local static is built on first use, so step classes can register from static
// initialisers in other source files, whatever order those run in. The transparent comparator lets
// a lookup take a string_view.
std::map<std::string, TutorialMenuStepKinds::Make, std::less<>>& Kinds() {
    static std::map<std::string, TutorialMenuStepKinds::Make, std::less<>> kinds;
    return kinds;
}

// Both callables are taken by value because they must live in the coroutine across its
// suspensions; references could dangle once the caller returns.
engine::Routine WaitThen(std::function<bool()> requirement, Action action) {
    co_await engine::Until(std::move(requirement));
    if (action) action();
}

}  // namespace

// ---- The chain ----

std::vector<const ITutorialMenuChainNode*> BrekTutorialMenuData::Links() const {
    const auto linked = GetLinkedTutorials();
    return {linked.begin(), linked.end()};
}

std::vector<BrekTutorialMenuData*> BrekTutorialMenuData::GetLinkedTutorials() const {
    if (!NextTutorial) return {};
    return {NextTutorial};
}

// The next step starts at this step's level, not the player's. When it cannot, the chain stops here and nothing of it
// stays on screen.
void BrekTutorialMenuData::OnConfirm(TutorialMenu& tutorial) {
    tutorial.HideButtonPassthrough();
    tutorial.RaiseBlocker(false);
    tutorial.ClearBlockerListeners();
    // With a step to follow, only the handoff variant runs here; the full hide comes further down,
    // if that step fails to start.
    NextTutorial ? tutorial.HidePointerForHandoff() : tutorial.HidePointer();
    tutorial.HideHighlight();
    if (NextTutorial) {
        bool started = false;
        try {
            started = NextTutorial->Trigger(tutorial, RequiredLevel);
        } catch (const std::exception& error) {
            // A throwing Trigger leaves started false, so it ends the chain in the same way as one
            // that refuses.
            base::LogError("[TutorialV2] {}: {}", NextTutorial->name, error.what());
        }
        if (started) {
            tutorial.SetActiveData(NextTutorial);
            return;
        }
        tutorial.HidePointer();
        tutorial.HideDesc();
        tutorial.ToggleButtonSkip(false);
        tutorial.SetActiveData(nullptr);
        return;
    }
    // Only a step without a follower gets this far. A tracked chain finishes here, so even with
    // IsFinal set it does not reach the main-menu save below.
    if (const std::string code = tutorial.TrackCodeOf(this); !code.empty()) {
        tutorial.FinishTrackedChain(this, code);
        return;
    }
    tutorial.ConfirmDone(this);
    tutorial.ToggleButtonSkip(false);  // the chain has ended on screen: there is nothing left to skip
    if (!IsFinal) return;
    if (BrekDataManager* data = BrekDataManager::Instance())
        data->SaveTutorialProgress(TutorialProgressType::MAIN_MENU, RequiredLevel, false);
    TutorialMenu::LogFinished(RequiredLevel);
}

// ---- What the steps share ----

int BrekTutorialMenuData::CaptureGeneration() const {
    return TutorialMenu::SkipGeneration().Current();
}

bool BrekTutorialMenuData::IsStale(int generation) const {
    return TutorialMenu::SkipGeneration().IsStale(generation);
}

engine::Job BrekTutorialMenuData::WaitCorou(TutorialMenu& tutorial, std::function<bool()> requirement, Action action) {
    return tutorial.Run(WaitThen(std::move(requirement), std::move(action)));
}

engine::Job BrekTutorialMenuData::After(TutorialMenu& tutorial, int generation, float seconds, Action action) {
    // The callback holds this step by raw pointer, so the step has to outlive the pending call.
    return tutorial.After(seconds, [this, generation, action = std::move(action)] {
        if (!IsStale(generation) && action) action();
    });
}

void BrekTutorialMenuData::BindExactTap(TutorialMenu& tutorial, Node* target, int generation, bool singleTap,
                                        Action onTap) {
    if (IsStale(generation)) return;
    tutorial.RaiseBlocker(true);
    tutorial.ClearBlockerListeners();
    Action handler = [this, &tutorial, generation, singleTap, onTap = std::move(onTap)] {
        if (IsStale(generation)) return;
        // The passthrough goes before the action runs, so whatever the action puts up in its place
        // is not hidden again.
        if (singleTap) tutorial.HideButtonPassthrough();
        if (onTap) onTap();
    };
    if (target && engine::IsInScreenSpace(*target)) {
        tutorial.ShowButtonPassthroughFollowing(target, std::move(handler));
        return;
    }
    // A null target or one outside screen space cannot be framed by a passthrough, so the whole
    // blocker takes the tap and the player is not stuck.
    base::LogWarning("[{}] finger target '{}' is not a UI rect; any tap proceeds.", name,
                     target ? target->Name() : std::string("null"));
    tutorial.AddBlockerListener(std::move(handler));
}

void BrekTutorialMenuData::PressOnAnyTap(TutorialMenu& tutorial, int generation, engine::Button* target, Action then) {
    tutorial.RaiseBlocker(true);
    tutorial.ClearBlockerListeners();
    // The button is held as a Ref and tested at tap time: if it is gone by then, the click is left
    // out but the chain still moves on.
    tutorial.AddBlockerListener([this, &tutorial, generation, target = Ref(target), then = std::move(then)] {
        if (IsStale(generation)) return;
        if (target) target->Click();
        then ? then() : OnConfirm(tutorial);
    });
}

// ---- Kinds and chains ----

namespace TutorialMenuStepKinds {

bool Register(std::string_view name, Make make) {
    // A second registration under the same name replaces the first. The constant true result lets
    // a static initialiser make the call.
    Kinds().insert_or_assign(std::string(name), make);
    return true;
}

std::unique_ptr<BrekTutorialMenuData> Create(const base::Json& json) {
    const auto* object = json.if_object();
    const auto* kind = object ? object->if_contains("class") : nullptr;
    if (!kind || !kind->is_string()) throw engine::ContentError("a step without its \"class\"");
    const auto found = Kinds().find(std::string_view(kind->as_string()));
    if (found == Kinds().end()) {
        throw engine::ContentError("unknown step class \"" + std::string(kind->as_string()) + "\"");
    }
    return found->second(json);
}

}  // namespace TutorialMenuStepKinds

TutorialMenuChain TutorialMenuChain::Load(std::string_view contentName, bool link) {
    TutorialMenuChain chain{.name = std::string(contentName)};
    try {
        const base::Json json = engine::ReadContentJson("menu_tutorials", contentName);
        // An object without "steps" gives an empty chain, whose Head is null; any other member is
        // an error.
        for (const auto& [key, value] : json.as_object()) {
            if (key != "steps") throw engine::ContentError("unknown member \"" + std::string(key) + "\"");
            for (const base::Json& step : value.as_array()) chain.steps.push_back(TutorialMenuStepKinds::Create(step));
        }
    } catch (const std::exception& error) {
        // Every standard exception, from reading to building a step, is rethrown with the
        // content's path in front.
        throw engine::ContentError("menu_tutorials/" + std::string(contentName) + ": " + error.what());
    }
    for (std::size_t i = 0; i < chain.steps.size(); ++i) {
        chain.steps[i]->name = chain.name + "/" + std::to_string(i + 1) + " " + chain.steps[i]->kind;
        // Of three steps, the first two get a follower and the last keeps null, which OnConfirm
        // takes as the end. The pointers survive moving the chain, since each step is its own heap
        // object.
        if (link && i + 1 < chain.steps.size()) chain.steps[i]->NextTutorial = chain.steps[i + 1].get();
    }
    return chain;
}

}  // namespace game
