#include "core/tutorials/battle/tutorial_overlay.h"

#include "base/log.h"
#include "core/constants.h"
#include "core/tutorials/battle/tutorial_hosts.h"
#include "core/tutorials/battle/tutorial_v2_base_step.h"
#include "core/tutorials/logic/tutorial_overlay_yield.h"
#include "core/tutorials/logic/words_placement.h"
#include "core/tutorials/text_box_tail_view.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"

namespace game {
namespace {

constexpr float kRingShrinkSeconds = 0.5f;
constexpr float kRingEndScale = 0.35f;
constexpr float kBadgeHoldSeconds = 2;
constexpr float kBadgeFlySeconds = 2;
constexpr Vec2 kBadgeStart{0, -200};
constexpr char kBadgeTextName[] = "UnlockBadgeText";
constexpr float kSpotBrightness = 1.2f;
constexpr float kSpotPulseBrightness = 1.4f;
constexpr float kSpotPulseSeconds = 0.6f;
constexpr float kEffectDrop = 0.3f;  // world units below the tower
constexpr float kEffectScale = 1.25f;
// The glow is drawn from above and laid on the ground: tipped back by 124 degrees, its height shrinks by the cosine.
constexpr float kEffectTiltSquash = 0.56f;
constexpr float kGlowPulseScale = 1.12f;
constexpr float kGlowPulseSeconds = 0.6f;
// The battle's display sits over the world, so the spotlight's dim cannot reach it: it is darkened by as much.
constexpr float kSpotHudBrightness = 0.42f;
// Where the skip button stands: a corner of the screen, which is also its pivot, and its offset from there.
struct SkipSeat {
    Vec2 corner;
    Vec2 offset;
};
// Over the loadout the skip button stands at the right, under the power-up slots and over the soil above the pests
// lined up there, clear of the balances, whose energy the player reads before Play; the lesson's words keep clear of
// it. Over a popup that a lesson opens there it goes to the top left, beside Back and over the level's ribbon, which
// the popup dims: the popup's close button, which a lesson may point at, reaches the top right corner on a wide
// screen. In the battle it stands on the fence, left of the power-ups and clear of the lanes, of the pests' way in and
// of the finger that points at a power-up.
constexpr SkipSeat kSkipOverLoadout{{1, 1}, {-16, -306}};
constexpr SkipSeat kSkipOverPopup{{0, 1}, {146, -8}};
constexpr SkipSeat kSkipInBattle{{1, 1}, {-560, -14}};

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

bool IsShown(const Ref<Node>& node) {
    return node && node->IsActive();
}

}  // namespace

void TutorialOverlay::HideAllOnCreate() {
    for (const Ref<Node>& node : {content, dim, blockAllUI, box, highlight, finger, pointer, unlockBadge, tileGlow}) {
        SetActive(node, false);
    }
    if (tapToNext) tapToNext->GetNode()->SetActive(false);
    // The box's tail turns to the ring on a control, or else to the finger on a place in the garden.
    if (auto* tail = box ? box->Get<TextBoxTailView>() : nullptr) tail->Follow({highlight, finger});
}

// ---- Text ----

void TutorialOverlay::ShowText(const TutorialV2BaseStep& step, Action onNext) {
    SetActive(content, true);
    SetActive(blockAllUI, step.blockAllUI);
    if (step.showTextBox && box) {
        box->SetActive(true);
        if (!_boxSize) _boxSize = box->Size();
        box->SetAnchors(step.textBoxAnchor, step.textBoxAnchor);
        box->SetSize({step.textBoxWidth > 0 ? step.textBoxWidth : _boxSize->x, _boxSize->y});
        box->SetAnchoredPosition(step.textBoxPosition);
        _wordsHome = step.textBoxPosition;
        if (txt) txt->SetKey(step.LocalizationKey());
        KeepWordsClear();
    } else {
        SetActive(box, false);
    }
    if (!tapToNext) return;
    tapToNext->onClick.Clear();
    StopListeningForTapAnywhere();
    if (step.completion != TutorialCompletion::Tap) {
        tapToNext->GetNode()->SetActive(false);
        return;
    }
    // The hint says so, and a finger that comes down anywhere but on a control goes on; it still reaches what it came
    // down on.
    tapToNext->GetNode()->SetActive(true);
    ArmInputCooldown(TextTapDwell);
    ListenForTapAnywhere(std::move(onNext));
}

void TutorialOverlay::ListenForTapAnywhere(Action onNext) {
    _tapAnywhere = engine::Input::Fingers().onDown.Subscribe(
        OverlayOwner(), [this, onNext = std::move(onNext)](const engine::FingerPtr& touch) {
            if (!touch || !onNext || _yieldingToPopup || !IsShown(content)) return;
            if (!tapToNext || !tapToNext->GetNode()->IsActive()) return;
            // A control of the screen (Pause, a card to drag, Skip) takes the tap as its own, and the text stays.
            const Node* receiver = engine::TapReceiver(touch->position);
            if (receiver && receiver != tapToNext->GetNode() && !receiver->IsInside(content.Get())) return;
            if (btnSkip && receiver && receiver->IsInside(btnSkip->GetNode())) return;
            if (!IsInputLocked()) onNext();  // a tap during the dwell is ignored, and the hint stays
        });
}

void TutorialOverlay::StopListeningForTapAnywhere() {
    if (_tapAnywhere) engine::Input::Fingers().onDown.UnsubscribeId(_tapAnywhere);
    _tapAnywhere = 0;
}

void TutorialOverlay::HideText() {
    StopListeningForTapAnywhere();
    if (tapToNext) {
        tapToNext->onClick.Clear();
        tapToNext->GetNode()->SetActive(false);
    }
    SetActive(box, false);
    SetActive(blockAllUI, false);
    if (!IsAnyStepRunning()) SetActive(content, false);
}

void TutorialOverlay::HideBox() {
    SetActive(box, false);
}

void TutorialOverlay::HideHighlight() {
    SetActive(highlight, false);
}

void TutorialOverlay::HideFinger() {
    SetActive(finger, false);
    SetActive(tileGlow, false);
}

void TutorialOverlay::ShowHelpDamageArmor(bool on) {
    SetActive(helpDamageArmor, on);
}

// ---- Targets ----

void TutorialOverlay::RegisterTarget(std::string_view key, Node* target) {
    if (key.empty()) return;
    if (!target) {
        if (const auto found = _targets.find(key); found != _targets.end()) _targets.erase(found);
        return;
    }
    _targets.insert_or_assign(std::string(key), Ref<Node>(target));
}

Node* TutorialOverlay::GetTarget(std::string_view key) const {
    if (key.empty()) return nullptr;
    const auto found = _targets.find(key);
    return found == _targets.end() ? nullptr : found->second.Get();
}

void TutorialOverlay::ShowHighlightAtTarget(ETutorialV2Code code, std::string_view key) {
    ShowHighlightAtTarget(code, GetTarget(key), {});
}

void TutorialOverlay::ShowHighlightAtTarget(ETutorialV2Code code, Node* target, Vec2 fingerOffset) {
    if (!target) return;
    Vec2 offset{};
    if (fingerOffset.x * fingerOffset.x + fingerOffset.y * fingerOffset.y >= 1e-10f) {
        const Node* parent = target->Parent();
        offset = parent ? parent->ToWorld(fingerOffset) - parent->ToWorld({}) : fingerOffset;
    }
    // Play ends the loadout's lessons: while it is pointed at, the loadout stays the player's.
    const bool isPlay = std::ranges::any_of(_targets, [target](const auto& entry) {
        return entry.first.ends_with("_PLAY_BUTTON") && entry.second.Get() == target;
    });
    _aim = Aim{.target = Ref(target), .offset = offset, .guarded = !isPlay && GuardsAroundTarget()};
    if (highlight) {
        engine::KillTweens(highlight.Get());
        highlight->SetActive(true);
        highlight->SetScale(1);
        engine::TweenScale(highlight, kRingEndScale, kRingShrinkSeconds).OnRealTime();
    }
    SetActive(finger, true);
    FollowAim();
    ReportStepCleanup(code, [this] {
        if (highlight) engine::KillTweens(highlight.Get());
        ClearAim();
        HideHighlight();
        HideFinger();
    });
}

void TutorialOverlay::ShowFingerAtWorld(ETutorialV2Code code, Vec2 worldPosition) {
    ShowFingerFollowing(code, [worldPosition] { return std::optional(worldPosition); });
}

void TutorialOverlay::ShowFingerFollowing(ETutorialV2Code code, std::function<std::optional<Vec2>()> worldPosition) {
    if (!finger) return;
    _aim = Aim{.world = std::move(worldPosition)};
    finger->SetActive(true);
    FollowAim();
    ReportStepCleanup(code, [this] {
        ClearAim();
        HideFinger();
    });
}

void TutorialOverlay::ShowDragToCell(ETutorialV2Code code, Node* from, Vec2 cellWorldPosition, Vec2 fingerOffset) {
    if (!from || !finger) return;
    ShowHighlightAtTarget(code, from, fingerOffset);
    _aim->guarded = false;
    _aim->world = [cellWorldPosition] { return std::optional(cellWorldPosition); };
    _aim->dragStartedAt = engine::RealTime();
    if (tileGlow) {
        engine::KillTweens(tileGlow.Get());
        tileGlow->SetActive(true);
        tileGlow->SetScale(1);
        engine::TweenScale(tileGlow, kGlowPulseScale, kGlowPulseSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kForever, engine::LoopType::Yoyo)
            .OnRealTime();
    }
    FollowAim();
}

void TutorialOverlay::ClearAim() {
    _aim.reset();
    PlaceGuard(std::nullopt);
    if (tileGlow) engine::KillTweens(tileGlow.Get());
}

void TutorialOverlay::FollowAim() {
    if (!_aim) {
        PlaceGuard(std::nullopt);
        return KeepWordsClear();
    }
    std::optional<Vec2> ring;
    std::optional<Vec2> control;  // where the finger presses it
    if (_aim->target) {
        // The ring closes in where the finger presses when that is on the control, so that the two leave the rest of
        // it in view; a finger that points at the control from beside it leaves the ring on the control's middle.
        const base::Rect rect = engine::ScreenRect(*_aim->target);
        control = rect.Center() + _aim->offset;
        ring = rect.Contains(*control) ? *control : rect.Center();
    }
    if (_aim->world) {
        const engine::Camera* camera = engine::Camera::Main();
        const auto place = _aim->world();
        if (!place && !_aim->target) _aim->lastScreen.reset();  // nothing there to point at yet
        if (place && camera) {
            _aim->lastScreen = camera->WorldToScreen(*place);
            if (tileGlow && tileGlow->IsActiveSelf()) {
                const Vec2 low = camera->WorldToScreen(*place - Vec2(0.5f));
                const Vec2 high = camera->WorldToScreen(*place + Vec2(0.5f));
                const Node* parent = tileGlow->Parent();
                const float scale = parent && parent->WorldScale().x != 0 ? parent->WorldScale().x : 1;
                tileGlow->SetSize(glm::abs(high - low) / scale);
                tileGlow->SetPosition(*_aim->lastScreen);
            }
        }
    }
    _aim->pressAt = control;
    PlaceGuard(_aim->guarded && _aim->target && _aim->target->IsActive() && !_yieldingToPopup
                   ? std::optional(engine::ScreenRect(*_aim->target))
                   : std::nullopt);
    if (highlight && ring) highlight->SetPosition(*ring);
    KeepWordsClear();
    if (!finger) return;
    if (!_aim->target) SetActive(finger, _aim->lastScreen.has_value());
    if (control && _aim->lastScreen) {  // a drag from the control to the place, shown again and again
        constexpr float kCycle = DragPressSeconds + DragMoveSeconds + DragRestSeconds;
        const float t = std::fmod(static_cast<float>(engine::RealTime() - _aim->dragStartedAt), kCycle);
        const float moved = base::Clamp01((t - DragPressSeconds) / DragMoveSeconds);
        finger->SetPosition(Lerp(*control, *_aim->lastScreen, EaseInOut(moved)));
    } else if (control) {
        finger->SetPosition(*control);
    } else if (_aim->lastScreen) {
        finger->SetPosition(*_aim->lastScreen);
    }
}

TutorialOverlay::Aimed TutorialOverlay::AimedAt() const {
    if (!_aim) return {};
    return {.control = _aim->target && _aim->target->IsActive() ? _aim->target.Get() : nullptr,
            .place = _aim->world ? _aim->world() : std::nullopt};
}

std::vector<base::Rect> TutorialOverlay::AimedAtOnScreen() const {
    std::vector<base::Rect> aimedAt;
    const Aimed aimed = AimedAt();
    if (aimed.control) aimedAt.push_back(engine::ScreenRect(*aimed.control));
    const engine::Camera* camera = engine::Camera::Main();
    if (aimed.place && camera) {  // the tile, a garden's unit wide
        const Vec2 low = camera->WorldToScreen(*aimed.place - Vec2(0.5f));
        const Vec2 high = camera->WorldToScreen(*aimed.place + Vec2(0.5f));
        aimedAt.push_back({glm::min(low, high), glm::max(low, high)});
    }
    return aimedAt;
}

// Each frame from where the step put them, so that they come back there once what they cleared has moved away. They
// keep clear of Skip as of what the lesson points at.
void TutorialOverlay::KeepWordsClear() {
    if (!box || !box->IsActiveSelf() || !_wordsHome) return;
    box->SetAnchoredPosition(*_wordsHome);
    std::vector<base::Rect> aimedAt = AimedAtOnScreen();
    if (btnSkip && btnSkip->GetNode()->IsActive()) aimedAt.push_back(engine::ScreenRect(*btnSkip->GetNode()));
    if (aimedAt.empty()) return;
    const base::Rect screen{{0, 0}, engine::Screen::CanvasSize()};
    const Vec2 move = WordsPlacement::ClearOf(engine::ScreenRect(*box), aimedAt, screen);
    if (move != Vec2{}) box->SetPosition(box->Position() + move);  // the overlay's canvas is the screen's space
}

void TutorialOverlay::PlaceGuard(std::optional<base::Rect> around) {
    if (!around) {
        SetActive(_guard, false);
        return;
    }
    if (!content) return;
    if (!_guard) {
        _guard = Node::Create("Guard", content.Get());
        for (int strip = 0; strip < 4; ++strip) {
            auto* image = Node::Create("Strip", _guard.Get())->Add<engine::Image>();
            image->solid = true;
            image->color = Color{0, 0, 0, 0};
        }
    }
    _guard->SetAsFirstSibling();  // under the text, Skip and the finger
    _guard->SetActive(true);
    const Vec2 canvas = engine::Screen::CanvasSize();
    const base::Rect r = *around;
    const base::Rect strips[] = {{{0, 0}, {r.min.x, canvas.y}},
                                 {{r.max.x, 0}, {canvas.x, canvas.y}},
                                 {{r.min.x, 0}, {r.max.x, r.min.y}},
                                 {{r.min.x, r.max.y}, {r.max.x, canvas.y}}};
    const float scale = content->WorldScale().x != 0 ? content->WorldScale().x : 1;
    for (int i = 0; i < 4; ++i) {
        Node* strip = _guard->Children()[i];
        strip->SetSize(glm::max(strips[i].Size(), Vec2(0)) / scale);
        strip->SetPosition(strips[i].Center());
    }
}

std::optional<TutorialOverlay::Pointing> TutorialOverlay::PointedAt() const {
    if (!IsShown(content) || _yieldingToPopup) return std::nullopt;
    // Where the finger is drawn, or the two ends of the drag it is drawn making.
    if (_aim && IsShown(finger)) {
        if (_aim->pressAt && _aim->lastScreen) return Pointing{*_aim->lastScreen, _aim->pressAt};
        return Pointing{engine::ScreenPosition(*finger), {}};
    }
    if (tapToNext && tapToNext->GetNode()->IsActive()) {
        return Pointing{engine::ScreenRect(*tapToNext->GetNode()).Center(), {}};
    }
    return std::nullopt;
}

std::optional<base::Rect> TutorialOverlay::WordsOnScreen() const {
    if (!IsShown(content) || !IsShown(box) || _yieldingToPopup) return std::nullopt;
    return engine::ScreenRect(*box);
}

// ---- The unlock badge ----

void TutorialOverlay::ShowUnlockPowerUp(Vec2 screenPosition, Action callback) {
    if (!unlockBadge) {
        if (callback) callback();
        return;
    }
    if (auto* rig = unlockBadge->GetInChildren<engine::Rig>(true)) {
        try {
            rig->SetSkin(BrekConstant::SKIN_POWER_UP);
            rig->Play(base::EnumName(BrekConstant::AnimationState::Appear), true);
        } catch (const std::exception& error) {
            base::LogWarning("[TutorialV2] unlock badge skin/anim failed: {}", error.what());
        }
    }
    unlockBadge->SetLocalPosition(kBadgeStart);
    unlockBadge->SetScale(1);
    unlockBadge->SetActive(true);
    if (Node* text = unlockBadge->FindIf([](Node& node) { return node.Name() == kBadgeTextName; })) {
        if (auto* label = text->Get<engine::Label>()) label->SetKey("POWER_UP");
        text->SetActive(true);
    }
    KillUnlockBadge();
    unlockBadge->SetActive(true);
    // The whole flight is on real time, like every delay of the tutorial: a paused game does not hold Play back.
    _badgeDelay = engine::DelayedCall(OverlayOwner(), kBadgeHoldSeconds, [this, screenPosition, callback] {
        _badgeDelay = {};
        _badgeScale = engine::TweenScale(unlockBadge, unlockBadge->Scale().x * 0.1f, kBadgeFlySeconds).OnRealTime();
        _badgeMove = engine::TweenMove(unlockBadge, screenPosition, kBadgeFlySeconds)
                         .OnRealTime()
                         .OnComplete(OverlayOwner(), [this, callback] {
                             _badgeScale = {};
                             _badgeMove = {};
                             SetActive(unlockBadge, false);
                             if (callback) callback();
                         });
    });
}

void TutorialOverlay::KillUnlockBadge() {
    const bool wasActive = _badgeDelay.IsRunning() || _badgeScale.IsActive() || _badgeMove.IsActive();
    _badgeDelay.Stop();
    _badgeScale.Kill();
    _badgeMove.Kill();
    _badgeDelay = {};
    _badgeScale = {};
    _badgeMove = {};
    if (wasActive) SetActive(unlockBadge, false);
}

// ---- The spotlight ----

void TutorialOverlay::ShowTowerSpotlight(ETutorialV2Code code, const std::vector<int>& towerSlotIndices) {
    TutorialBattleHost* battle = BattleForOverlay();
    if (!battle || towerSlotIndices.empty()) return;
    if (dim && !_spotDim) {
        Node* clone = engine::Clone(*dim);
        auto* canvas = clone->Get<engine::Canvas>() ? clone->Get<engine::Canvas>() : clone->Add<engine::Canvas>();
        canvas->space = engine::CanvasSpace::Camera;
        canvas->sortingLayer = SpotlightLayer;
        canvas->sortingOrder = SpotlightDimOrder;
        for (auto* image : clone->GetAllInChildren<engine::Image>(true)) image->blocks = false;
        clone->SetActive(true);
        canvas->SetEnabled(!_yieldingToPopup);
        _spotDim = clone;
    }
    for (const int index : towerSlotIndices) {
        Node* tower = battle->TryGetTowerTransformByIndex(index);
        auto* rig = tower ? tower->GetInChildren<engine::Rig>() : nullptr;
        if (!rig) continue;
        _spotRenderers.push_back(
            {Ref<engine::Drawable>(rig), rig->sortingLayer.Name(), rig->sortingOrder, rig->brightness});
        rig->sortingLayer = SpotlightLayer;
        rig->sortingOrder = SpotlightTowerOrder;
        rig->brightness = kSpotBrightness;
        _spotTweens.push_back(
            engine::TweenField(rig, &engine::Drawable::brightness, kSpotPulseBrightness, kSpotPulseSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(engine::kForever, engine::LoopType::Yoyo)
                .OnRealTime());
        if (Node* effect = battle->SpawnEffect(HighlightEffect, tower->Position() - Vec2(0, kEffectDrop), 0, 1)) {
            effect->SetScale(Vec2(kEffectScale, kEffectScale * kEffectTiltSquash));
            effect->SetParent(tower, true);
            _spotVfx.emplace_back(effect);
        }
    }
    if (Node* hud = battle->HudRoot(); hud && _spotHud.empty()) {
        for (auto* drawable : hud->GetAllInChildren<engine::Drawable>(true)) {
            _spotHud.push_back({Ref(drawable), drawable->brightness});
        }
        DarkenHud(!_yieldingToPopup);
    }
    ReportStepCleanup(code, [this] { HideTowerSpotlight(); });
}

void TutorialOverlay::HideTowerSpotlight() {
    TutorialBattleHost* battle = BattleForOverlay();
    for (const Ref<Node>& effect : _spotVfx) {
        if (effect && battle) battle->Despawn(effect.Get());
    }
    _spotVfx.clear();
    if (_spotDim) _spotDim->Destroy();
    _spotDim = {};
    for (engine::Tween& tween : _spotTweens) tween.Kill();
    _spotTweens.clear();
    for (const LitRenderer& lit : _spotRenderers) {
        if (!lit.drawable) continue;
        lit.drawable->sortingLayer = lit.layer;
        lit.drawable->sortingOrder = lit.order;
        lit.drawable->brightness = 1;
    }
    _spotRenderers.clear();
    DarkenHud(false);
    _spotHud.clear();
}

void TutorialOverlay::DarkenHud(bool darken) {
    for (const DimmedDrawable& dimmed : _spotHud) {
        if (dimmed.drawable) dimmed.drawable->brightness = dimmed.brightness * (darken ? kSpotHudBrightness : 1);
    }
}

// ---- The skip button ----

void TutorialOverlay::PlaceSkipButton(bool inBattle) {
    _skipInBattle = inBattle;
    SeatSkipButton(false);
}

void TutorialOverlay::SeatSkipButton(bool overPopup) {
    if (!btnSkip) return;
    Node* skip = btnSkip->GetNode();
    const SkipSeat& seat = _skipInBattle ? kSkipInBattle : overPopup ? kSkipOverPopup : kSkipOverLoadout;
    skip->SetAnchors(seat.corner, seat.corner);
    skip->SetPivot(seat.corner);
    skip->SetAnchoredPosition(seat.offset);
}

// ---- Input gate ----

void TutorialOverlay::ArmInputCooldown(float seconds) {
    _inputGate.Arm(engine::RealTime(), seconds);
}

bool TutorialOverlay::IsInputLocked() {
    return _inputGate.IsLocked(engine::RealTime());
}

// ---- Stepping aside for popups ----

void TutorialOverlay::UpdatePopupYield() {
    const bool overlayUp =
        (content && content->IsActiveSelf()) || (unlockBadge && unlockBadge->IsActiveSelf()) || _spotDim;
    if (!_yieldingToPopup && !overlayUp) return;
    bool shouldYield = false;
    bool popupShows = false;
    for (const engine::Popup* popup : engine::FindComponents<engine::Popup>()) {
        // By name each time: a popup gone may leave its address to another that does not yield.
        if (!popup->IsEnabled() || popup->IsHidden()) continue;
        popupShows = true;
        if (TutorialOverlayYield::YieldsFor(popup->GetNode()->Name())) {
            shouldYield = true;
            break;
        }
    }
    SeatSkipButton(popupShows);
    switch (TutorialOverlayYield::Reconcile(_yieldingToPopup, shouldYield)) {
        case TutorialOverlayYield::Transition::Hide:
            _yieldingToPopup = true;
            for (const Ref<Node>& node : {content, unlockBadge}) {
                if (!node) continue;
                auto* group = node->Get<engine::CanvasGroup>() ? node->Get<engine::CanvasGroup>()
                                                               : node->Add<engine::CanvasGroup>();
                _yieldedGroups.push_back({Ref(group), group->alpha, group->blocksRaycasts});
                group->alpha = 0;  // the badge fades too: a popup over it hides it as well
                group->blocksRaycasts = false;
            }
            if (_spotDim) _spotDim->Get<engine::Canvas>()->SetEnabled(false);
            DarkenHud(false);
            break;
        case TutorialOverlayYield::Transition::Restore:
            _yieldingToPopup = false;
            for (const YieldedGroup& yielded : _yieldedGroups) {
                if (!yielded.group) continue;
                yielded.group->alpha = yielded.alpha;
                yielded.group->blocksRaycasts = yielded.blocksRaycasts;
            }
            _yieldedGroups.clear();
            if (_spotDim) _spotDim->Get<engine::Canvas>()->SetEnabled(true);
            DarkenHud(true);
            ArmInputCooldown(PopupClosedInputCooldown);
            break;
        case TutorialOverlayYield::Transition::None: break;
    }
}

}  // namespace game
