// One step of a menu tutorial. Steps are content (content/menu_tutorials/): a chain is a file whose steps follow one
// another, and each scene's overlay lists the chains it may start. The concrete steps live in tutorials/menu/; they
// find their target, point at it through the overlay and wait for the player's tap.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "core/tutorials/logic/menu_tutorial_rules.h"
#include "engine/time/timer.h"
#include "engine/types.h"

namespace engine {
class Button;
}

namespace game {

class TutorialMenu;

class BrekTutorialMenuData : public ITutorialMenuChainNode {
public:
    virtual ~BrekTutorialMenuData() = default;

    FIELDS(base::As("class", kind), RequiredLevel, Desc, PhoneDescPos, IpadDescPos, UseSifu, UseHighlight,
           FlipPanelDesc, AllowSkipping, IsFinal, blockRaycast);

    std::string kind;                              // the class, as content names it
    std::string name;                              // the chain's file and the step's place in it, for the log
    BrekTutorialMenuData* NextTutorial = nullptr;  // owned by the chain
    int RequiredLevel = 0;                         // the stage level at which the chain runs
    std::string Desc;                              // text key of the description; empty for none
    Vec2 PhoneDescPos{0, 81};                      // anchored position of the description box
    Vec2 IpadDescPos{0, 81};
    bool UseSifu = false;  // the box with the guide's portrait
    bool UseHighlight = false;
    bool FlipPanelDesc = false;
    bool AllowSkipping = true;
    bool IsFinal = false;  // the end of an untracked chain records the main-menu progress
    bool blockRaycast = false;

    // ---- The chain ----
    int ChainRequiredLevel() const override { return RequiredLevel; }
    std::vector<const ITutorialMenuChainNode*> Links() const override;
    virtual std::vector<BrekTutorialMenuData*> GetLinkedTutorials() const;
    virtual bool CanTriggerWhenReplayingOldLevel() const { return false; }
    virtual std::string TrackCode() const { return {}; }  // a code makes this the head of a tracked chain

    // ---- A run ----
    virtual bool Trigger(TutorialMenu& /*tutorial*/, int /*level*/) { return false; }  // true once on screen
    virtual void OnSkip(TutorialMenu& /*tutorial*/) {}
    virtual void OnConfirm(TutorialMenu& tutorial);  // the chain moves on

    virtual void Read(const base::Json& json) = 0;

protected:
    // Tests the requirement once a frame and then runs the action, on the overlay, so that a skip stops it.
    engine::Job WaitCorou(TutorialMenu& tutorial, std::function<bool()> requirement, Action action);
    // A delayed call on the overlay that does nothing once the chain has been skipped.
    engine::Job After(TutorialMenu& tutorial, int generation, float seconds, Action action);
    // Only a press on the target gets through; a target that is not on a screen lets any tap through.
    void BindExactTap(TutorialMenu& tutorial, Node* target, int generation, bool singleTap, Action onTap);
    // Any tap on the overlay presses the target, while it stands, and then runs the action (by default the chain
    // moves on).
    void PressOnAnyTap(TutorialMenu& tutorial, int generation, engine::Button* target, Action then = {});
    bool IsStale(int generation) const;
    int CaptureGeneration() const;
};

// The step classes, by the name content gives them.
namespace TutorialMenuStepKinds {

using Make = std::unique_ptr<BrekTutorialMenuData> (*)(const base::Json&);
bool Register(std::string_view name, Make make);
std::unique_ptr<BrekTutorialMenuData> Create(const base::Json& json);  // throws on an unknown class

template <class Step>
std::unique_ptr<BrekTutorialMenuData> MakeStep(const base::Json& json) {
    auto step = std::make_unique<Step>();
    step->Read(json);
    return step;
}

}  // namespace TutorialMenuStepKinds

// A chain file: its steps in order, each leading to the next.
struct TutorialMenuChain {
    std::string name;
    std::vector<std::unique_ptr<BrekTutorialMenuData>> steps;

    BrekTutorialMenuData* Head() const { return steps.empty() ? nullptr : steps.front().get(); }
    // Throws ContentError. Unlinked, the steps stand alone, for a guide that drives them itself.
    static TutorialMenuChain Load(std::string_view contentName, bool link = true);
};

#define MENU_TUTORIAL_STEP_READ()                              \
    void Read(const base::Json& json) override {               \
        base::ReadJson(json, *this, {base::JsonMode::Strict}); \
    }                                                          \
    static_assert(true)

#define REGISTER_MENU_TUTORIAL_STEP(Class)                      \
    [[maybe_unused]] static const bool kRegisteredMenu##Class = \
        ::game::TutorialMenuStepKinds::Register(#Class, &::game::TutorialMenuStepKinds::MakeStep<Class>)

}  // namespace game
