// One step of a battle tutorial: a text, what it points at, and what finishes it. Steps are content
// (content/tutorials/), shared for the whole battle and never changed by a run: what a run needs lives with the
// manager and dies when the step ends.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "base/named_enum.h"
#include "core/tutorials/logic/tutorial_codes.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "engine/types.h"

namespace game {

class TutorialV2Manager;

// Tap: the player taps the screen. Event: the manager is told the step's event id. Immediate: it ends as it starts.
NAMED_ENUM(TutorialCompletion, Tap, Event, Immediate);

class TutorialV2BaseStep {
public:
    virtual ~TutorialV2BaseStep() = default;

    FIELDS(base::As("class", kind), code, level, delayTriggerTime, textBoxPosition, textBoxAnchor, textBoxWidth,
           showTextBox, blockAllUI, completion, completionEventId, localizationKey);

    std::string kind;  // the class, as content names it
    ETutorialV2Code code = ETutorialV2Code::NONE;
    ETutorialLevel level = ETutorialLevel::L1;
    float delayTriggerTime = 0;  // real seconds between being triggered and entering
    Vec2 textBoxPosition{};      // anchored position of the text box
    // Where on the screen that position is taken from: (0, 0.5) keeps the box by the left edge, whatever the shape.
    Vec2 textBoxAnchor{0.5f, 0.5f};
    float textBoxWidth = 0;  // 0: the box's own; narrower where it must fit beside a panel at 4:3
    bool showTextBox = true;
    bool blockAllUI = false;
    TutorialCompletion completion = TutorialCompletion::Tap;
    std::string completionEventId;
    std::string localizationKey;  // empty: TUTORIAL_V2_ and the code's name

    std::string Name() const { return std::string(base::EnumName(code)); }
    std::string LocalizationKey() const;

    void Enter(TutorialV2Manager& manager);
    void Exit(TutorialV2Manager* manager, bool triggerNext);
    void Done(TutorialV2Manager& manager) { Exit(&manager, true); }
    void ForceComplete(TutorialV2Manager& manager) { Exit(&manager, true); }
    void ForceKill(TutorialV2Manager& manager) { Exit(&manager, false); }

    virtual void Subscribe(TutorialV2Manager& /*manager*/) {}
    virtual void Unsubscribe(TutorialV2Manager& /*manager*/) {}
    virtual void OnEnter(TutorialV2Manager& /*manager*/) {}
    virtual void OnExit(TutorialV2Manager& /*manager*/) {}

    virtual void Read(const base::Json& json) = 0;
    // The placed towers that the step lights, when it is a spotlight: the battle checks that they are there.
    virtual const std::vector<int>* SpotlightIndices() const { return nullptr; }

protected:
    // A handler for this run of the step; the manager drops it when the step ends.
    void Listen(TutorialV2Manager& manager, TutorialEventType type, std::function<void(const std::any&)> handler);
    // Done, when this step is still the active one.
    void DoneIfActive(TutorialV2Manager& manager);
};

// The step classes, by the name content gives them.
namespace TutorialStepKinds {

using Make = std::unique_ptr<TutorialV2BaseStep> (*)(const base::Json&);
bool Register(std::string_view name, Make make);
std::unique_ptr<TutorialV2BaseStep> Create(const base::Json& json);  // throws on an unknown class

template <class Step>
std::unique_ptr<TutorialV2BaseStep> MakeStep(const base::Json& json) {
    auto step = std::make_unique<Step>();
    step->Read(json);
    return step;
}

}  // namespace TutorialStepKinds

// Reads the fields of a step class strictly: an unknown field is a content error.
#define TUTORIAL_STEP_READ()                                   \
    void Read(const base::Json& json) override {               \
        base::ReadJson(json, *this, {base::JsonMode::Strict}); \
    }                                                          \
    static_assert(true)

#define REGISTER_TUTORIAL_STEP(Class)                       \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::game::TutorialStepKinds::Register(#Class, &::game::TutorialStepKinds::MakeStep<Class>)

}  // namespace game
