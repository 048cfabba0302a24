// What the battle tutorial draws over the loadout and the battle: a text box with a tap catcher, a blocker that dims
// the screen, a ring and a finger on a named control or a place in the garden, the power-up badge, and a spotlight that
// lifts chosen towers above a dimmed garden. Screens register the controls that the steps point at, by key. While a
// popup such as the pause is open, the overlay steps aside: it stays, but cannot be seen or touched.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/fields.h"
#include "core/tutorials/logic/tutorial_codes.h"
#include "core/tutorials/logic/tutorial_input_gate.h"
#include "engine/text/label.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "engine/types.h"
#include "engine/widgets/button.h"

namespace engine {
class CanvasGroup;
class Drawable;
class Popup;
}  // namespace engine

namespace game {

class TutorialBattleHost;
class TutorialV2BaseStep;

class TutorialOverlay {
public:
    static constexpr float TextTapDwell = 0.35f;
    static constexpr float PopupClosedInputCooldown = 0.35f;
    static constexpr char SpotlightLayer[] = "PowerUp";
    static constexpr int SpotlightDimOrder = 10000;
    static constexpr int SpotlightTowerOrder = 10001;
    static constexpr char HighlightEffect[] = "TowerSpawnVFX_HighLight";

    static constexpr float DragPressSeconds = 0.35f;  // the finger's shown drag: pressing the card,
    static constexpr float DragMoveSeconds = 0.9f;    // carrying it,
    static constexpr float DragRestSeconds = 0.55f;   // and resting on the tile before it starts again

    FIELDS(content, dim, blockAllUI, tapToNext, box, txt, highlight, finger, pointer, btnSkip, unlockBadge,
           helpDamageArmor, tileGlow);

    // Where the lesson's finger points, in screen space: the control or place to tap, or the end of the drag that it
    // shows, which starts at `dragFrom`.
    struct Pointing {
        Vec2 at{};
        std::optional<Vec2> dragFrom;
    };
    std::optional<Pointing> PointedAt() const;
    // Where the lesson's words stand on the screen, while they show.
    std::optional<base::Rect> WordsOnScreen() const;
    // What the lesson points at: the control, the place of the garden whose tile it means, or both (the two ends of a
    // drag). The words never cover any of it.
    struct Aimed {
        const Node* control = nullptr;  // while it shows
        std::optional<Vec2> place;      // in the garden's units
    };
    Aimed AimedAt() const;
    Node* FingerNode() const { return finger.Get(); }

    // ---- Text ----
    void ShowText(const TutorialV2BaseStep& step, Action onNext);
    void HideText();
    void HideBox();
    void HideHighlight();
    void HideFinger();
    void ShowHelpDamageArmor(bool on);

    // ---- What the steps point at ----
    void RegisterTarget(std::string_view key, Node* target);  // null forgets the key
    Node* GetTarget(std::string_view key) const;
    void ShowHighlightAtTarget(ETutorialV2Code code, std::string_view key);
    void ShowHighlightAtTarget(ETutorialV2Code code, Node* target, Vec2 fingerOffset);
    void ShowFingerAtWorld(ETutorialV2Code code, Vec2 worldPosition);  // a place in the garden
    // A place in the garden that moves (a pest on its way): asked again every frame, the finger waiting out of sight
    // while the answer is none.
    void ShowFingerFollowing(ETutorialV2Code code, std::function<std::optional<Vec2>()> worldPosition);
    // The finger carries a card from the control to the cell of the garden, again and again, and the cell glows.
    void ShowDragToCell(ETutorialV2Code code, Node* from, Vec2 cellWorldPosition, Vec2 fingerOffset);

    // ---- The badge of a power-up unlocked; the callback runs once it has flown, never when killed ----
    void ShowUnlockPowerUp(Vec2 screenPosition, Action callback);
    void KillUnlockBadge();

    // ---- Towers lifted above the dimmed garden, by their place in the order they were placed ----
    void ShowTowerSpotlight(ETutorialV2Code code, const std::vector<int>& towerSlotIndices);
    void HideTowerSpotlight();

    // ---- The gate on the tutorial's own taps ----
    void ArmInputCooldown(float seconds);
    bool IsInputLocked();

protected:
    virtual ~TutorialOverlay() = default;
    virtual base::Owner OverlayOwner() = 0;
    virtual bool IsAnyStepRunning() const = 0;
    virtual void ReportStepCleanup(ETutorialV2Code code, Action action) = 0;
    virtual TutorialBattleHost* BattleForOverlay() const = 0;
    // Whether the control that a step points at is the only one that may be pressed (in the loadout, where a tap beside
    // it would spend something).
    virtual bool GuardsAroundTarget() const = 0;

    void HideAllOnCreate();
    void UpdatePopupYield();
    void FollowAim();  // the ring and finger stay on what they point at, as it moves or is laid out again
    void PlaceSkipButton(bool inBattle);  // where it covers nothing the player needs

    Ref<Node> content;
    Ref<Node> dim;
    Ref<Node> blockAllUI;
    Ref<engine::Button> tapToNext;
    Ref<Node> box;
    Ref<engine::Label> txt;
    Ref<Node> highlight;
    Ref<Node> finger;
    Ref<Node> pointer;
    Ref<engine::Button> btnSkip;
    Ref<Node> unlockBadge;
    Ref<Node> helpDamageArmor;
    Ref<Node> tileGlow;

private:
    void DarkenHud(bool darken);
    void ListenForTapAnywhere(Action onNext);
    void StopListeningForTapAnywhere();
    void ClearAim();

    // What the ring and finger point at: a control (with the finger's offset in its parent's space), a place of the
    // garden, or a drag from a control to a place.
    struct Aim {
        Ref<Node> target;
        Vec2 offset{};
        std::function<std::optional<Vec2>()> world;
        std::optional<Vec2> lastScreen;  // where the place of the garden was last seen
        std::optional<Vec2> pressAt;     // where the finger presses the control, as last laid out
        double dragStartedAt = 0;
        bool guarded = false;  // the screen around the control takes no taps
    };
    void PlaceGuard(std::optional<base::Rect> around);  // none: the guard goes
    void KeepWordsClear();                              // of what is aimed at and of Skip, from where the step put them
    std::vector<base::Rect> AimedAtOnScreen() const;    // the control, and the tile of the place
    std::optional<Aim> _aim;
    base::SubscriptionId _tapAnywhere{};
    Ref<Node> _guard;  // four clear strips round the one control that may be pressed  // as much as the spotlight's
                       // dim, or back as it was

    struct LitRenderer {
        Ref<engine::Drawable> drawable;
        std::string layer;
        int order = 0;
        float brightness = 1;
    };
    struct DimmedDrawable {
        Ref<engine::Drawable> drawable;
        float brightness = 1;
    };
    struct YieldedGroup {
        Ref<engine::CanvasGroup> group;
        float alpha = 1;
        bool blocksRaycasts = true;
    };

    std::map<std::string, Ref<Node>, std::less<>> _targets;
    TutorialInputGate _inputGate;
    engine::Job _badgeDelay;
    engine::Tween _badgeScale;
    engine::Tween _badgeMove;
    Ref<Node> _spotDim;
    std::vector<LitRenderer> _spotRenderers;
    std::vector<engine::Tween> _spotTweens;
    std::vector<Ref<Node>> _spotVfx;
    std::vector<DimmedDrawable> _spotHud;
    void SeatSkipButton(bool overPopup);
    bool _skipInBattle = false;
    std::optional<Vec2> _boxSize;    // as the content drew it, before a step made it narrower
    std::optional<Vec2> _wordsHome;  // the box's anchored position as the step put it
    bool _yieldingToPopup = false;
    std::vector<YieldedGroup> _yieldedGroups;
};

}  // namespace game
