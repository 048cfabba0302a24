// What the battle tutorial draws over the loadout and the battle: a text box with a tap catcher, a blocker that dims
// the screen, a ring and a finger on a named control or a place in the garden, the power-up badge, and a spotlight that
// lifts chosen towers above a dimmed garden. Screens register the controls that the steps point at, by key. While a
// popup such as the pause is open, the overlay steps aside: it stays, but cannot be seen or touched.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    FIELDS(content, dim, blockAllUI, tapToNext, box, txt, highlight, finger, pointer, btnSkip, unlockBadge,
           helpDamageArmor);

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

    void HideAllOnCreate();
    void UpdatePopupYield();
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

private:
    void DarkenHud(bool darken);  // as much as the spotlight's dim, or back as it was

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
    std::optional<Vec2> _skipOverLoadout;  // where the content put it
    bool _yieldingToPopup = false;
    std::vector<YieldedGroup> _yieldedGroups;
    std::map<const engine::Popup*, bool> _popupYields;
};

}  // namespace game
