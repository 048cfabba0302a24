// The overlay that walks the player through the menus: a finger that glides to a control, a frame round it, a text
// box, an invisible blocker that swallows taps, a see-through button over the one control that may be pressed, and
// Skip. Each scene that starts menu tutorials (the main menu, the world map, the battle's results) has one, listing
// the chains it may start; it goes with its scene, and Instance() is null while there is none.
#pragma once

#include <optional>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/player/mini_game_data.h"
#include "core/tutorials/logic/menu_tutorial_rules.h"
#include "core/tutorials/menu/tutorial_menu_data.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/types.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace game {

// What the overlay needs of the screens and services above it; tutorials/menu/ fills it in at start.
struct TutorialMenuServices {
    std::function<bool()> tutorialsEnabled;             // the remote switch
    std::function<void()> requestCheckAfterChainEnded;  // the main menu looks for its next stage
    std::function<void(int)> logFinished;               // a menu tutorial of that level is done
    std::function<void(int)> logSkipped;
    std::function<void()> onChainSkipped;  // the main menu may pay an owed check-in now
};

class TutorialMenu : public engine::Component {
public:
    static constexpr int FirstLaunchLevel = 1;
    static constexpr int ViewSortingOrder = 900;    // over the screens, under the popups
    static constexpr int PopupSortingOrder = 4000;  // over the popups
    static constexpr float PointerGlideSeconds = 0.5f;
    static constexpr float DescTailRoom = 8;  // between the tip of the text box's tail and what it stands over
    static constexpr float HighlightShrinkSeconds = 0.5f;
    static constexpr float HighlightMargin = 24;  // round the target, each side
    static constexpr float DescTypingSeconds = 0.01f;

    FIELDS(tutorialData, BtnBlockRaycast, pnlPointer, pnlDesc, pnlDescSifu, pnlHighlight, txtText, txtTextSifu, btnSkip,
           imgDesc, SprDesc, SprDescFlip, skipSeatView, skipSeatPopup, skipSeatLow, showResetGamePlay, pnlResetButtons,
           btnResetMainMenu, btnResetGamePlay);

    static TutorialMenu* Instance();  // the overlay of the scene on screen; null when it has none
    static void SetServices(TutorialMenuServices services);
    static TutorialSkipGeneration& SkipGeneration();
    static bool TutorialsEnabled();
    static void LogFinished(int level);  // a menu tutorial of that level is done

    // ---- What screens register for the steps to point at, by key ("MINI_GAME_CARD_MINI_HOOPGRUB") ----
    static void RegisterTarget(std::string_view key, Node* target);  // null forgets it
    static Node* FindTarget(std::string_view key);                   // null unless it is registered and alive
    static std::string MiniGameCardKey(BrekMiniGame game);           // a card of the mini-game hub

    // ---- Queries and start ----
    Node* PointerTransform() const { return pnlPointer.Get(); }
    int currentTutorialIndex() const;
    bool IsTutorialActive() const { return activeData != nullptr; }
    BrekTutorialMenuData* ActiveData() const { return activeData; }
    bool IsFirstLaunchChainAvailable(int currentStageLevel);
    bool CheckAvailableTutorial(int currentStageLevel, bool ignoreActiveData, bool replayOnly);
    void SyncProgress(int currentStageLevel);
    const std::vector<const BrekTutorialMenuData*>& Registry() const { return _registry; }

    // ---- Drawing ----
    void SetUpCanvasForView();
    void SetUpCanvasForPopup();
    void SeatSkipLow();  // in the bottom left corner, for a screen whose list or cards fill the rest
    void ShowDesc(std::string_view desc, bool useSifu);
    void HideDesc();
    void FlipDescPanel(bool flip);
    // While the finger points at something, the text box's tail is on the side of the box that faces it.
    void AimDescTail();
    // Until the words go, their tail faces this place (world units) rather than the finger: the top of what the
    // lesson speaks of, where the finger presses a button below it among look-alikes.
    void AimDescTailAt(Vec2 worldPoint) { _tailAim = worldPoint; }
    // The shown text box moved left, if it stands further right, until its left edge is at `x` (world units).
    void BringDescLeftTo(float x);
    // The text box shown, narrowed to `width`, just above the target with its tail over the target's left part: for a
    // target at a side of the screen, whose middle the box must leave clear.
    void SeatDescAbove(const Node& target, float width);
    void SeatDescBeside(const Node& target, float width);  // to its right, its foot level with the target's
    void SeatDescCorner(Vec2 corner, float width);         // its bottom left corner there, in world units
    // The text box shown with the words of `desc`, as wide as the room and as tall as they need, at the room's foot
    // with its tail just over the room's bottom edge; false, and the box left as it was, when the words would not fit
    // at their size.
    bool SeatDescWithin(const base::Rect& room, std::string_view desc);
    // Where the finger points, in screen space, once it has glided there; it stays on its control as that moves.
    std::optional<Vec2> PointedAt() const;
    // Where the words stand on the screen while they show, and the controls that the finger and the frame stand on.
    std::optional<base::Rect> WordsOnScreen() const;
    std::vector<const Node*> AimedAt() const;
    // What a tap there reaches through the blocker of words that any tap ends: a control of the screen below, as on
    // a finger's touch; none where the blocker takes the tap itself.
    const Node* ReachedThroughBlocker(Vec2 position);
    void ShowPointer(Node* target, Action onArrive = {});
    void ShowPointerAtPoint(Node* target, Action onArrive = {});
    void MovePointerTo(Vec2 worldPoint);
    void ShowPointers(const std::vector<Vec2>& worldPositions, bool reverse);
    void HidePointer();
    void HidePointerForHandoff();
    void ClearTempPointers();
    int TempPointerCount() const { return static_cast<int>(tempPointers.size()); }
    void ShowHighlight(Node* target);
    void MoveHighlightTo(Node* target);
    void HideHighlight();
    void ShowButtonPassthrough(Node* target, Action onClick);
    void ShowButtonPassthroughFollowing(Node* target, Action onClick);
    void HideButtonPassthrough();
    void ToggleButtonSkip(bool value);

    // ---- The blocker ----
    void RaiseBlocker(bool active);
    void ClearBlockerListeners();
    void AddBlockerListener(Action onTap);
    void SetBlockerInteractable(bool interactable);
    engine::Button* Blocker() const { return BtnBlockRaycast.Get(); }

    // ---- State and ending ----
    void SetActiveData(BrekTutorialMenuData* newData) { activeData = newData; }
    void ConfirmDone(BrekTutorialMenuData* data);
    const BrekTutorialMenuData* TrackedHeadOf(const BrekTutorialMenuData* step) const;
    std::string TrackCodeOf(const BrekTutorialMenuData* step) const;
    void FinishTrackedChain(BrekTutorialMenuData* lastStep, std::string_view trackCode);
    void OnClickSkipTutorial();
    void SetSkipOverride(Action handler) { _skipOverride = std::move(handler); }
    void ClearSkipOverride() { _skipOverride = {}; }
    void SetTrackedSkipHandler(std::function<bool(BrekTutorialMenuData*)> handler) {
        _trackedSkipHandler = std::move(handler);
    }
    void ClearTrackedSkipHandler() { _trackedSkipHandler = {}; }

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ResolveTrackedChains(int level, const BrekTutorialMenuData*& head);
    bool MayShowTrackedChain(std::string_view trackCode, int accountLevel);
    void SeatPassthrough(Node* target);
    void ApplyBackKey(BackButtonSuppressionGate::Transition transition);
    void TypeDesc(engine::Label& label, std::string_view key);
    void SeatSkip(const Ref<Node>& seat);
    void FollowTargets();
    void ShowTapAnywhere();  // where a tap anywhere goes on and nothing is pointed at, the words say so
    void LetThroughToWhatIsCovered(const engine::FingerPtr& finger);
    void CloseBlockerOnceLifted();
    void SetBlockerTakesTouches(bool takes);

    std::vector<std::string> tutorialData;  // chain files, in the order they are tried
    Ref<engine::Button> BtnBlockRaycast;
    Ref<Node> pnlPointer;
    Ref<Node> pnlDesc;
    Ref<Node> pnlDescSifu;
    Ref<Node> pnlHighlight;
    Ref<engine::Label> txtText;
    Ref<engine::Label> txtTextSifu;
    Ref<engine::Button> btnSkip;
    Ref<engine::Image> imgDesc;
    std::string SprDesc;  // pictures of the plain box and of its mirror, for a tail leaning left and right
    std::string SprDescFlip;
    Ref<Node> skipSeatView;  // where Skip stands over a screen, and over a popup, clear of the popups' own close
    Ref<Node> skipSeatPopup;
    Ref<Node> skipSeatLow;
    bool showResetGamePlay = false;  // for developers: the two buttons that start the lessons afresh
    Ref<Node> pnlResetButtons;
    Ref<engine::Button> btnResetMainMenu;
    Ref<engine::Button> btnResetGamePlay;

    std::vector<TutorialMenuChain> _chains;
    std::vector<const BrekTutorialMenuData*> _registry;  // the chains' heads
    BrekTutorialMenuData* activeData = nullptr;
    Ref<engine::Button> buttonPassthrough;
    Action buttonPassthroughAction;
    Ref<Node> buttonPassthroughFollow;
    std::optional<Vec2> _pointerAim;  // where the finger is going or stands, while it shows
    std::optional<Vec2> _tailAim;     // where the words' tail faces instead, while they show
    Ref<Node> _pointerTarget;         // the control it stands on, followed once it has arrived
    bool _pointerGliding = false;
    bool _tapsAnywhere = false;         // the blocker's words end at any tap, and nothing is pointed at
    engine::FingerPtr _blockerOpenFor;  // a finger that came down on a control the blocker covers, until it lifts
    Ref<Node> _highlightTarget;
    Vec2 _descSize{};  // the text box's own, which each step starts from
    std::vector<Ref<Node>> tempPointers;
    BackButtonSuppressionGate _backButtonGate;
    bool _backKeyWasEnabled = true;  // what the back key was before a step switched it off
    Action _skipOverride;
    std::function<bool(BrekTutorialMenuData*)> _trackedSkipHandler;
};

}  // namespace game
