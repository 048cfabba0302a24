/*
 * Runs the tutorial overlay of the menu: it loads the lesson chains, picks the one due at a stage
 * level, and draws its text box, pointer, highlight frame and tap blocker. CheckAvailableTutorial
 * offers the chain heads a start and keeps the first that accepts as the active step; ConfirmDone,
 * reached at a chain's end or through a skip, clears the drawing again. Update matches the back
 * key to whether a tutorial is active, and LateUpdate keeps the pointer, frame and see-through
 * button on their targets. The instance, the services and the registered targets live in function
 * statics, so static methods can reach them without an overlay.
 */
#include "core/tutorials/menu/tutorial_menu.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/text_box_tail_view.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/back_key.h"
#include "engine/widgets/blocker.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"

namespace game {
namespace {

constexpr char kSkipMessage[] = "MainMenuSkipTutorial";
constexpr float kHighlightStartScale = 2;  // the frame closes in on its target
constexpr Vec2 kTapHintInset{34, 14};      // from the text box's bottom right corner

Ref<TutorialMenu>& InstanceSlot() {
    static Ref<TutorialMenu> instance;
    return instance;
}

TutorialMenuServices& Services() {
    static TutorialMenuServices services;
    return services;
}

std::map<std::string, Ref<Node>, std::less<>>& Targets() {
    static std::map<std::string, Ref<Node>, std::less<>> targets;
    return targets;
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

Vec2 CentreOf(const Node& target) {
    return target.WorldRect().Center();
}

// Runs a step's own code; what it throws is logged, never passed on to the screen that asked.
template <class F>
bool Caught(std::string_view where, F&& work) {
    // The result says only whether something was thrown; callers take the work's own answer
    // through a captured variable, which keeps its initial value after a throw.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        base::LogError("[TutorialV2] {}: {}", where, error.what());
        return false;
    }
}

void ResetTutorialProgress(TutorialProgressType kind) {
    if (BrekDataManager* data = BrekDataManager::Instance()) data->ResetTutorialProgress(kind);
}

// The fallback covers the time before the data manager or its user exists.
int AccountLevelOr(int fallback) {
    const BrekDataManager* data = BrekDataManager::Instance();
    const auto user = data ? data->GetUserData() : nullptr;
    return user ? user->CurrentLevel() : fallback;
}

}  // namespace

REGISTER_COMPONENT(TutorialMenu);

// ---- Statics ----

TutorialMenu* TutorialMenu::Instance() {
    return InstanceSlot().Get();
}

void TutorialMenu::SetServices(TutorialMenuServices services) {
    Services() = std::move(services);
}

TutorialSkipGeneration& TutorialMenu::SkipGeneration() {
    static TutorialSkipGeneration generation;
    return generation;
}

bool TutorialMenu::TutorialsEnabled() {
    // Without a service to ask, tutorials count as enabled.
    return !Services().tutorialsEnabled || Services().tutorialsEnabled();
}

void TutorialMenu::LogFinished(int level) {
    if (Services().logFinished) Services().logFinished(level);
}

void TutorialMenu::RegisterTarget(std::string_view key, Node* target) {
    if (key.empty()) return;
    // A null target withdraws the key, while a second target under the same key replaces the
    // first.
    if (!target) {
        if (const auto found = Targets().find(key); found != Targets().end()) Targets().erase(found);
        return;
    }
    Targets().insert_or_assign(std::string(key), Ref<Node>(target));
}

// The key contains the enum value's name, so renaming a value changes the key that registration
// and lookup must agree on.
std::string TutorialMenu::MiniGameCardKey(BrekMiniGame game) {
    return "MINI_GAME_CARD_" + std::string(base::EnumName(game));
}

Node* TutorialMenu::FindTarget(std::string_view key) {
    const auto found = Targets().find(key);
    return found == Targets().end() ? nullptr : found->second.Get();
}

// ---- Life ----

void TutorialMenu::OnCreate() {
    InstanceSlot() = Ref(this);
    // A damaged lesson is left out, and its progress left as it stands; the others still run.
    for (const std::string& name : tutorialData) {
        try {
            _chains.push_back(TutorialMenuChain::Load(name));
        } catch (const engine::ContentError& error) {
            base::LogError("{}; the lesson is left out", error.what());
        }
    }
    // The heads are gathered after the loading loop, when _chains has stopped growing, so no
    // pointer is taken from a chain that a reallocation may still move.
    for (const TutorialMenuChain& chain : _chains) _registry.push_back(chain.Head());
    if (btnSkip) btnSkip->onClick.Subscribe(this, &TutorialMenu::OnClickSkipTutorial);
    engine::Input::Fingers().onDown.Subscribe(this, &TutorialMenu::LetThroughToWhatIsCovered);
    SetActive(pnlResetButtons, showResetGamePlay);
    if (showResetGamePlay && btnResetMainMenu) {
        btnResetMainMenu->onClick.Subscribe(this, [] { ResetTutorialProgress(TutorialProgressType::MAIN_MENU); });
    }
    if (showResetGamePlay && btnResetGamePlay) {
        btnResetGamePlay->onClick.Subscribe(this, [] { ResetTutorialProgress(TutorialProgressType::GAME_PLAY); });
    }
    // Kept because the Seat methods resize the text box; ShowDesc goes back to this size for the
    // next text.
    if (pnlDesc) _descSize = pnlDesc->Size();
    // Before any screen of the scene starts, since one may start a chain at once.
    HideDesc();
    HidePointer();
    HideHighlight();
    RaiseBlocker(false);
    ToggleButtonSkip(false);
}

void TutorialMenu::Update() {
    // Asked again each frame, so the key follows the tutorial's state however a step started or
    // ended.
    ApplyBackKey(_backButtonGate.Reconcile(IsTutorialActive()));
}

void TutorialMenu::LateUpdate() {
    if (buttonPassthroughFollow && buttonPassthrough && buttonPassthrough->GetNode()->IsActive()) {
        SeatPassthrough(buttonPassthroughFollow.Get());
    }
    // Runs before AimDescTail, which aims the text box's tail at the pointer position refreshed
    // here.
    FollowTargets();
    ShowTapAnywhere();
    CloseBlockerOnceLifted();
    AimDescTail();
}

void TutorialMenu::ShowTapAnywhere() {
    // A pointer, any of its copies or the see-through button means that one particular place is to
    // be pressed, so a tap elsewhere is not what the step waits for.
    const bool pointing = (pnlPointer && pnlPointer->IsActive()) || !tempPointers.empty() ||
                          (buttonPassthrough && buttonPassthrough->GetNode()->IsActive());
    // A raised blocker without a listener merely holds input back; a tap on it would do nothing,
    // so no hint is due.
    const bool anywhere = BtnBlockRaycast && BtnBlockRaycast->GetNode()->IsActive() &&
                          BtnBlockRaycast->onClick.HasSubscribers() && !pointing;
    Node* hint = GetNode()->Find("TapHint");
    if (!hint) return;
    const Ref<Node>& panel = pnlDescSifu && pnlDescSifu->IsActive() ? pnlDescSifu : pnlDesc;
    const bool shown = anywhere && panel && panel->IsActive();
    // Stored before the text box is considered, because the touch handling below needs it even
    // when no box is there to carry the hint.
    _tapsAnywhere = anywhere;
    hint->SetActive(shown);
    if (!shown) return;
    const base::Rect box = panel->WorldRect();
    // The hint stands inside the box, 34 left of its right edge and 14 above its bottom: a box
    // with its bottom right corner at (500, 100) puts it at (466, 114).
    hint->SetPosition(Vec2{box.max.x - kTapHintInset.x, box.min.y + kTapHintInset.y});
}

// Where any tap goes on, the blocker only stands for the empty screen: a finger that comes down on a control that it
// covers (a popup's OK, a tab, a list) reaches that control, as in a battle, and the words stay for a tap elsewhere.
void TutorialMenu::LetThroughToWhatIsCovered(const engine::FingerPtr& finger) {
    if (!finger || !_tapsAnywhere || !BtnBlockRaycast || !BtnBlockRaycast->GetNode()->IsActive()) return;
    // With the blocker in the way the hit test would find the blocker itself, so it steps aside
    // for the question.
    SetBlockerTakesTouches(false);
    const Node* receiver = engine::TapReceiver(finger->position);
    // A receiver that belongs to the overlay, such as the skip button, does not count as something
    // covered.
    const bool covered = receiver && !receiver->IsInside(GetNode());
    SetBlockerTakesTouches(!covered);
    // The finger is remembered so that the blocker stays open for the whole press; closing it
    // before the release could cut the control's tap in half.
    if (covered) _blockerOpenFor = finger;
}

// Puts the same question as LetThroughToWhatIsCovered for a point, without a finger: the blocker
// is opened just for the hit test, and no press is let through.
const Node* TutorialMenu::ReachedThroughBlocker(Vec2 position) {
    if (!_tapsAnywhere || !BtnBlockRaycast || !BtnBlockRaycast->GetNode()->IsActive()) return nullptr;
    SetBlockerTakesTouches(false);
    const Node* receiver = engine::TapReceiver(position);
    SetBlockerTakesTouches(true);
    return receiver && !receiver->IsInside(GetNode()) ? receiver : nullptr;
}

void TutorialMenu::CloseBlockerOnceLifted() {
    // Checked each frame in LateUpdate, since the blocker may close again only after the finger
    // has left the screen.
    if (!_blockerOpenFor || _blockerOpenFor->IsTouching()) return;
    _blockerOpenFor.reset();
    SetBlockerTakesTouches(true);
}

void TutorialMenu::SetBlockerTakesTouches(bool takes) {
    if (!BtnBlockRaycast) return;
    Node* blocker = BtnBlockRaycast->GetNode();
    // Either component can stop a touch, so both are switched together; a blocker may have just
    // one of them.
    if (auto* image = blocker->Get<engine::Image>()) image->blocks = takes;
    if (auto* unseen = blocker->Get<engine::Blocker>()) unseen->SetEnabled(takes);
}

// A control is laid out again as its texts arrive or its list scrolls: the finger and the frame go with it.
void TutorialMenu::FollowTargets() {
    // During a glide the tween owns the pointer's position, and setting it here would make it jump
    // to the target at once.
    if (pnlPointer && pnlPointer->IsActive() && _pointerTarget && !_pointerGliding) {
        _pointerAim = CentreOf(*_pointerTarget);
        pnlPointer->SetPosition(*_pointerAim);
    }
    if (pnlHighlight && pnlHighlight->IsActive() && _highlightTarget) {
        pnlHighlight->SetPosition(CentreOf(*_highlightTarget));
    }
}

std::optional<Vec2> TutorialMenu::PointedAt() const {
    // A gliding pointer is not pointing at anything yet, so there is no answer until it arrives.
    if (!pnlPointer || !pnlPointer->IsActive() || _pointerGliding || !_pointerAim) return std::nullopt;
    return engine::ScreenPosition(*pnlPointer);
}

std::optional<base::Rect> TutorialMenu::WordsOnScreen() const {
    for (const Ref<Node>& panel : {pnlDesc, pnlDescSifu}) {
        if (panel && panel->IsActive()) return engine::ScreenRect(*panel);
    }
    return std::nullopt;
}

std::vector<const Node*> TutorialMenu::AimedAt() const {
    std::vector<const Node*> aimedAt;
    // After MovePointerTo the pointer has a position but no target, so PointedAt gives a point
    // while nothing is added here.
    if (PointedAt() && _pointerTarget && _pointerTarget->IsActive()) aimedAt.push_back(_pointerTarget.Get());
    if (pnlHighlight && pnlHighlight->IsActive() && _highlightTarget && _highlightTarget->IsActive()) {
        aimedAt.push_back(_highlightTarget.Get());
    }
    return aimedAt;
}

void TutorialMenu::OnDisable() {
    // No Update runs while the overlay is disabled, so the back key has to be handed back here or
    // it would stay off.
    ApplyBackKey(_backButtonGate.Release());
}

// The screens that ask for the overlay find none once its scene has gone, and what the steps left pending ends with
// it.
void TutorialMenu::OnDestroy() {
    ApplyBackKey(_backButtonGate.Release());
    // Another overlay may already have taken the slot in its own OnCreate; clearing it without
    // this test would hide that one.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
    activeData = nullptr;
}

// The back key comes back as it was before the step, which may have been off already.
void TutorialMenu::ApplyBackKey(BackButtonSuppressionGate::Transition transition) {
    using enum BackButtonSuppressionGate::Transition;
    if (transition == Disable) {
        // The former state is read before the key is switched off, as it is what the Enable
        // transition brings back.
        _backKeyWasEnabled = engine::BackKey::IsEnabled();
        engine::BackKey::SetEnabled(false);
    }
    if (transition == Enable) engine::BackKey::SetEnabled(_backKeyWasEnabled);
}

// ---- Queries and start ----

int TutorialMenu::currentTutorialIndex() const {
    BrekDataManager* data = BrekDataManager::Instance();
    return data ? data->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU)
                : TutorialProgress::kNotStarted;
}

void TutorialMenu::SyncProgress(int currentStageLevel) {
    BrekDataManager* data = BrekDataManager::Instance();
    if (!data) return;
    // The cache is brought up to date first, because the data manager then refreshes its own
    // progress from it.
    data->GetGameCache().SyncMainMenuTutorialProgress(_registry, currentStageLevel);
    data->RefreshTutorialProgressFromGameCache();
}

bool TutorialMenu::IsFirstLaunchChainAvailable(int currentStageLevel) {
    if (!TutorialsEnabled() || currentStageLevel != FirstLaunchLevel || IsTutorialActive()) return false;
    // The index read on the next line is current only after this.
    SyncProgress(FirstLaunchLevel);
    // The index holds the highest level whose menu tutorial counts as past, so reaching the first
    // launch level closes its chain.
    if (currentTutorialIndex() >= FirstLaunchLevel) return false;
    return std::ranges::any_of(
        _registry, [](const BrekTutorialMenuData* entry) { return entry && entry->RequiredLevel == FirstLaunchLevel; });
}

bool TutorialMenu::CheckAvailableTutorial(int currentStageLevel, bool ignoreActiveData, bool replayOnly) {
    if (!TutorialsEnabled() || (!ignoreActiveData && IsTutorialActive())) return false;
    // Progress is synced before the tracked chains and the index are looked at, since both decide
    // what may start.
    SyncProgress(currentStageLevel);
    const BrekTutorialMenuData* head = nullptr;
    // Chains are remembered in two ways: a tracked chain by a record under its own code, the
    // others by a single progress index.
    const bool levelHasTrackedChain = ResolveTrackedChains(currentStageLevel, head);
    const int index = currentTutorialIndex();
    // An untracked level is due while the index is below it: at level 5 an index of 4 goes on and
    // an index of 5 stops here. A level with a tracked chain ignores the index and stops when no
    // tracked chain may be shown.
    if (!head && (levelHasTrackedChain || index >= currentStageLevel)) return false;
    for (const BrekTutorialMenuData* entry : _registry) {
        if (!entry || (replayOnly && !entry->CanTriggerWhenReplayingOldLevel())) continue;
        // On a level with a tracked chain just the resolved head may start, so an ordinary chain
        // cannot take its place.
        if (levelHasTrackedChain ? entry != head : index >= currentStageLevel) continue;
        auto* step = const_cast<BrekTutorialMenuData*>(entry);
        bool started = false;
        // A step that throws counts as not started, and the loop goes on to the next head.
        Caught(step->name, [&] { started = step->Trigger(*this, currentStageLevel); });
        if (!started) continue;
        activeData = step;
        ToggleButtonSkip(true);
        return true;
    }
    ToggleButtonSkip(false);
    return false;
}

bool TutorialMenu::ResolveTrackedChains(int level, const BrekTutorialMenuData*& head) {
    head = nullptr;
    // Whether a tracked chain is due depends on the account's level, which can be above the stage
    // level being checked.
    const int accountLevel = AccountLevelOr(level);
    bool levelHasTrackedChain = false;
    for (const BrekTutorialMenuData* entry : _registry) {
        if (!entry || entry->RequiredLevel > level) continue;
        const std::string code = entry->TrackCode();
        if (code.empty()) continue;
        // A tracked chain of a lower level can still become the head, but it does not make this
        // level a tracked one.
        levelHasTrackedChain |= entry->RequiredLevel == level;
        // Once a head is found the question is not asked again, which matters because asking can
        // write a record.
        if (!head && MayShowTrackedChain(code, accountLevel)) head = entry;
    }
    return levelHasTrackedChain;
}

bool TutorialMenu::MayShowTrackedChain(std::string_view trackCode, int accountLevel) {
    // The alchemist introduction is the one tracked chain with a rule here; any other code is
    // refused, as is a chain already recorded.
    if (trackCode != TutorialTrackKeys::MenuL19AlchemistIntro || TutorialTrack::Has(trackCode)) return false;
    const std::set<std::string> codes = TutorialTrack::Store()->All();
    switch (AlchemistIntroRule::Decide(&codes, accountLevel)) {
        case AlchemistIntroRule::AlchemistIntroAction::Show: return true;
        case AlchemistIntroRule::AlchemistIntroAction::WriteKeyAndHide:
            // The record makes the next check stop at the Has test above instead of going through
            // the rule again.
            TutorialTrack::Add(trackCode, TutorialTrackKeys::AutoSkip);
            return false;
        default: return false;
    }
}

// ---- Drawing ----

void TutorialMenu::SetUpCanvasForView() {
    if (auto* canvas = Get<engine::Canvas>()) canvas->sortingOrder = ViewSortingOrder;
    SeatSkip(skipSeatView);
}

void TutorialMenu::SetUpCanvasForPopup() {
    if (auto* canvas = Get<engine::Canvas>()) canvas->sortingOrder = PopupSortingOrder;
    SeatSkip(skipSeatPopup);
}

void TutorialMenu::SeatSkipLow() {
    SeatSkip(skipSeatLow);
}

void TutorialMenu::SeatSkip(const Ref<Node>& seat) {
    if (!seat || !btnSkip) return;
    Node* skip = btnSkip->GetNode();
    // Anchors and pivot go first, because the anchored position is measured from them.
    skip->SetAnchors(seat->AnchorMin(), seat->AnchorMax());
    skip->SetPivot(seat->Pivot());
    skip->SetAnchoredPosition(seat->AnchoredPosition());
}

void TutorialMenu::ShowDesc(std::string_view desc, bool useSifu) {
    // A key without text leaves the overlay untouched, so a text box already on screen keeps its
    // words.
    if (desc.empty() || !HasText(desc) || Tr(desc).empty()) return;
    _tailAim.reset();
    const Ref<Node>& panel = useSifu ? pnlDescSifu : pnlDesc;
    engine::Label* label = useSifu ? txtTextSifu.Get() : txtText.Get();
    // The other box is hidden first, so at most one of the two is shown, which the methods that
    // look for the active panel count on.
    SetActive(useSifu ? pnlDesc : pnlDescSifu, false);
    if (!panel) return;
    panel->SetActive(true);
    // Undoes the size that a Seat method gave the box for an earlier text.
    if (_descSize.x > 0) panel->SetSize(_descSize);
    if (activeData) {
        const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
        panel->SetAnchoredPosition(isTablet ? activeData->IpadDescPos : activeData->PhoneDescPos);
    }
    if (imgDesc) imgDesc->picture = SprDesc;
    // The old tail aim is dropped; AimDescTail sets a new one in LateUpdate if a pointer is up.
    if (auto* tail = panel->Get<TextBoxTailView>()) tail->Aim(std::nullopt);
    if (label) TypeDesc(*label, desc);
}

// The text is typed in from empty, and ends as its key, so that it follows a change of language.
void TutorialMenu::TypeDesc(engine::Label& label, std::string_view key) {
    // An earlier text may still be typing itself in, and two tweens would write to the same label.
    engine::KillTweens(&label);
    label.SetText("");
    engine::TweenText(&label, Tr(key), DescTypingSeconds)
        .SetEase(engine::Ease::Linear)
        .OnRealTime()
        .OnComplete(this, [label = Ref(&label), key = std::string(key)] {
            // The label may have gone by the time the typing ends.
            if (label) label->SetKey(key);
        });
}

void TutorialMenu::HideDesc() {
    _tailAim.reset();
    SetActive(pnlDesc, false);
    SetActive(pnlDescSifu, false);
}

void TutorialMenu::FlipDescPanel(bool flip) {
    if (imgDesc) imgDesc->picture = flip ? SprDescFlip : SprDesc;
    for (const Ref<Node>& panel : {pnlDesc, pnlDescSifu}) {
        auto* tail = panel ? panel->Get<TextBoxTailView>() : nullptr;
        if (tail) tail->Show(flip ? TextBoxTail::Side::BottomRight : TextBoxTail::Side::BottomLeft);
    }
}

void TutorialMenu::SeatDescAbove(const Node& target, float width) {
    const base::Rect below = target.WorldRect();
    // The box starts at the target's left edge and stands DescTailRoom above its top, which leaves
    // space for the tail between them.
    SeatDescCorner(Vec2{below.min.x, below.max.y + DescTailRoom}, width);
}

void TutorialMenu::SeatDescBeside(const Node& target, float width) {
    const base::Rect beside = target.WorldRect();
    SeatDescCorner(Vec2{beside.max.x + DescTailRoom, beside.min.y}, width);
}

// Fits the shown box into a room given in world units, using the room's full width and just the
// height its words need. When the words need more height than the room has, the box gets its
// former size back and the answer is false, so the caller can try another place.
bool TutorialMenu::SeatDescWithin(const base::Rect& room, std::string_view desc) {
    const Ref<Node>& panel = pnlDescSifu && pnlDescSifu->IsActive() ? pnlDescSifu : pnlDesc;
    engine::Label* label = panel == pnlDescSifu ? txtTextSifu.Get() : txtText.Get();
    if (!panel || !panel->IsActive() || !label) return false;
    const Vec2 size = panel->Size();
    const base::Rect placed = panel->WorldRect();
    // A panel 400 wide that covers 200 in the world gives 0.5, so a room 300 wide becomes 600 in
    // the panel's own units, in which sizes and text are measured.
    const float scale = placed.Size().x > 0 ? placed.Size().x / size.x : 1;  // world units per unit of the panel
    const Vec2 roomSize = room.Size() / scale;
    if (roomSize.x <= 0 || roomSize.y <= 0) return false;
    // The new width is laid out before the margins are measured, since they are the difference
    // between the box and its label as they stand at that width.
    panel->SetSize({roomSize.x, size.y});
    engine::RebuildLayout(*panel);
    // The box's margins about its words.
    const Vec2 around = (panel->WorldRect().Size() - label->GetNode()->WorldRect().Size()) / scale;
    // Measured whole, though it is still being typed in.
    const std::string typed = label->Text();
    // The label briefly takes the whole text so that its full height can be measured, and then
    // gets back the part typed so far.
    label->SetText(Tr(desc));
    const float needed = label->PreferredSize(roomSize.x - around.x).y + around.y;
    label->SetText(typed);
    if (needed > roomSize.y) {
        panel->SetSize(size);
        engine::RebuildLayout(*panel);
        return false;
    }
    panel->SetSize({roomSize.x, needed});
    engine::RebuildLayout(*panel);
    // Taken after the final layout: a node is positioned by its pivot, so the distance from the
    // box's bottom left corner to the pivot depends on its size.
    const Vec2 pivotOffset = panel->Position() - panel->WorldRect().min;
    panel->SetPosition(room.min + Vec2{0, DescTailRoom} + pivotOffset);
    return true;
}

void TutorialMenu::BringDescLeftTo(float x) {
    for (const Ref<Node>& panel : {pnlDesc, pnlDescSifu}) {
        if (!panel || !panel->IsActive()) continue;
        const float over = panel->WorldRect().min.x - x;
        // Moves leftwards only: with x at 220 a box whose left edge is at 300 shifts by 80, while
        // one already at 200 stays.
        if (over > 0) panel->SetPosition(panel->Position() - Vec2{over, 0});
    }
}

// The shown text box, this wide, with its bottom left corner there.
void TutorialMenu::SeatDescCorner(Vec2 corner, float width) {
    for (const Ref<Node>& panel : {pnlDesc, pnlDescSifu}) {
        if (!panel || !panel->IsActive()) continue;
        // The width is set before the offset is read, as it moves the corner relative to the
        // pivot. With a centred pivot and no scaling, a box of 400 by 100 has its position (200,
        // 50) from its corner.
        panel->SetSize({width, panel->Size().y});
        const Vec2 pivotOffset = panel->Position() - panel->WorldRect().min;
        panel->SetPosition(corner + pivotOffset);
    }
}

void TutorialMenu::AimDescTail() {
    if (!_pointerAim || !pnlPointer || !pnlPointer->IsActive()) return;
    // A separately set tail aim wins over the pointer's own position.
    const Vec2 aim = _tailAim.value_or(*_pointerAim);
    for (const Ref<Node>& panel : {pnlDesc, pnlDescSifu}) {
        if (!panel || !panel->IsActive()) continue;
        if (auto* box = panel->Get<engine::Image>()) {
            // The picture is flipped when the aim lies right of the box's centre.
            box->picture = aim.x > panel->WorldRect().Center().x ? SprDescFlip : SprDesc;
        }
        if (auto* tail = panel->Get<TextBoxTailView>()) tail->Aim(aim);
    }
}

// Glides the pointer to the target and calls onArrive at the end. Until then the gliding flag
// keeps FollowTargets from moving it and PointedAt from reporting it.
void TutorialMenu::ShowPointer(Node* target, Action onArrive) {
    if (!pnlPointer || !target) return;
    engine::KillTweens(pnlPointer.Get());
    pnlPointer->SetActive(true);
    _pointerAim = CentreOf(*target);
    _pointerTarget = Ref(target);
    _pointerGliding = true;
    // The glide's goal is fixed here; if the target moves meanwhile, FollowTargets corrects the
    // position after arrival.
    engine::TweenMove(pnlPointer, *_pointerAim, PointerGlideSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnRealTime()
        .OnComplete(this, [this, onArrive = std::move(onArrive)] {
            _pointerGliding = false;
            if (onArrive) onArrive();
        });
}

void TutorialMenu::ShowPointerAtPoint(Node* target, Action onArrive) {
    if (!pnlPointer || !target) return;
    engine::KillTweens(pnlPointer.Get());
    pnlPointer->SetActive(true);
    _pointerAim = CentreOf(*target);
    _pointerTarget = Ref(target);
    // There is no glide to wait for, so the pointer follows its target from the next LateUpdate,
    // and onArrive runs before this method returns.
    _pointerGliding = false;
    pnlPointer->SetPosition(*_pointerAim);
    if (onArrive) onArrive();
}

void TutorialMenu::MovePointerTo(Vec2 worldPoint) {
    if (!pnlPointer || !pnlPointer->IsActive()) return;
    engine::KillTweens(pnlPointer.Get());
    // The target is let go, or FollowTargets would pull the pointer back to it in the next
    // LateUpdate.
    _pointerTarget = {};
    _pointerGliding = false;
    _pointerAim = worldPoint;
    pnlPointer->SetPosition(worldPoint);
}

void TutorialMenu::ShowPointers(const std::vector<Vec2>& worldPositions, bool reverse) {
    // Stops the main pointer's glide and removes the copies of an earlier call before new ones are
    // made.
    HidePointer();
    if (!pnlPointer) return;
    for (const Vec2 position : worldPositions) {
        Node* copy = engine::Clone(*pnlPointer, GetNode());
        copy->SetPosition(position);
        // HidePointer has just switched the original off, so its copies have to be switched on.
        copy->SetActive(true);
        if (reverse) copy->SetScale({-1, 1});
        tempPointers.emplace_back(copy);
    }
}

void TutorialMenu::HidePointer() {
    HidePointerForHandoff();
    // The pointer returns to its anchor, so the next glide starts from there.
    // HidePointerForHandoff leaves it in place instead, and the next glide sets out from the last
    // target.
    if (pnlPointer) pnlPointer->SetAnchoredPosition({});
}

void TutorialMenu::HidePointerForHandoff() {
    _pointerAim.reset();
    _pointerTarget = {};
    _pointerGliding = false;
    if (pnlPointer) {
        engine::KillTweens(pnlPointer.Get());
        pnlPointer->SetActive(false);
    }
    ClearTempPointers();
}

void TutorialMenu::ClearTempPointers() {
    for (const Ref<Node>& copy : tempPointers) {
        if (copy) copy->Destroy();
    }
    tempPointers.clear();
}

// The frame is laid round the target, drawn twice its size and closing in to it.
void TutorialMenu::ShowHighlight(Node* target) {
    if (!pnlHighlight || !target) return;
    engine::KillTweens(pnlHighlight.Get());
    // The frame must be active before MoveHighlightTo is called, which ignores a hidden one.
    pnlHighlight->SetActive(true);
    _highlightTarget = Ref(target);
    MoveHighlightTo(target);
    const Node* parent = pnlHighlight->Parent();
    const float scale = parent ? parent->WorldScale().x : 1;
    const base::Rect rect = target->WorldRect();
    // The target's rectangle is in world units, while the size is in the parent's: under a parent
    // scaled by 2, a target of 200 by 100 gives 100 by 50, plus the margin on both sides. A scale
    // of 0 is taken as 1 to avoid dividing by it.
    pnlHighlight->SetSize(rect.Size() / (scale == 0 ? 1 : scale) + Vec2(2 * HighlightMargin));
    pnlHighlight->SetScale(kHighlightStartScale);
    engine::TweenScale(pnlHighlight, 1, HighlightShrinkSeconds).SetEase(engine::Ease::OutSine).OnRealTime();
}

void TutorialMenu::MoveHighlightTo(Node* target) {
    // Only the position changes; the frame keeps the size that ShowHighlight gave it for its first
    // target.
    if (!pnlHighlight || !pnlHighlight->IsActive() || !target) return;
    _highlightTarget = Ref(target);
    pnlHighlight->SetPosition(CentreOf(*target));
}

void TutorialMenu::HideHighlight() {
    if (!pnlHighlight) return;
    engine::KillTweens(pnlHighlight.Get());
    pnlHighlight->SetActive(false);
    _highlightTarget = {};
}

// ---- The see-through button over the one control that may be pressed ----

void TutorialMenu::ShowButtonPassthrough(Node* target, Action onClick) {
    // Cleared first, so a plain call ends the following that an earlier call began.
    buttonPassthroughFollow = {};
    if (!onClick || !target || !engine::IsInScreenSpace(*target)) return;
    // The button is made once, on first need, and reused for later targets.
    if (!buttonPassthrough) {
        Node* node = Node::Create("ButtonPassthrough", GetNode());
        node->SetLayer(GetNode()->Layer());
        auto* image = node->Add<engine::Image>();
        image->solid = true;
        // Alpha 0 keeps the button unseen, so the real control shows through beneath it.
        image->color = Color{1, 1, 1, 0};
        auto* button = node->Add<engine::Button>();
        button->pressScale = 1;
        buttonPassthrough = Ref(button);
        node->SetActive(false);
    }
    buttonPassthroughAction = std::move(onClick);
    // Without this the subscriptions of earlier calls would remain, and one press would run the
    // action several times.
    buttonPassthrough->onClick.Clear();
    buttonPassthrough->onClick.Subscribe(this, [this] {
        // The action is copied before it runs, because it may hide the button or show it for the
        // next step, and both replace the stored function while it would still be executing.
        if (const Action action = buttonPassthroughAction) action();
    });
    Node* node = buttonPassthrough->GetNode();
    node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->SetPivot({0.5f, 0.5f});
    node->SetRotation(0);
    node->SetScale(1);
    SeatPassthrough(target);
    node->SetActive(true);
    // The last sibling is drawn on top, so the button lies over the rest of the overlay.
    node->SetAsLastSibling();
}

void TutorialMenu::ShowButtonPassthroughFollowing(Node* target, Action onClick) {
    // Noted before the move below, after which onClick can no longer be relied on to tell.
    const bool follows = static_cast<bool>(onClick);
    ShowButtonPassthrough(target, std::move(onClick));
    // Set after the call, which clears the followed target; from then on LateUpdate seats the
    // button anew each frame.
    if (follows && buttonPassthrough && buttonPassthrough->GetNode()->IsActive()) buttonPassthroughFollow = Ref(target);
}

void TutorialMenu::SeatPassthrough(Node* target) {
    Node* node = buttonPassthrough->GetNode();
    const Node* parent = node->Parent();
    const float scale = parent ? parent->WorldScale().x : 1;
    const base::Rect rect = target->WorldRect();
    Vec2 size = rect.Size() / (scale == 0 ? 1 : scale);
    // A target whose world rectangle is empty, or a parent with a negative scale, gives no usable
    // size, so the target's own size stands in.
    if (size.x <= 0 || size.y <= 0) size = target->Size();
    node->SetSize({std::abs(size.x), std::abs(size.y)});
    node->SetPosition(rect.Center());
}

void TutorialMenu::HideButtonPassthrough() {
    buttonPassthroughFollow = {};
    buttonPassthroughAction = {};
    if (!buttonPassthrough) return;
    buttonPassthrough->onClick.Clear();
    buttonPassthrough->GetNode()->SetActive(false);
}

void TutorialMenu::ToggleButtonSkip(bool value) {
    if (btnSkip) btnSkip->GetNode()->SetActive(value);
}

// ---- The blocker ----

void TutorialMenu::RaiseBlocker(bool active) {
    if (BtnBlockRaycast) BtnBlockRaycast->GetNode()->SetActive(active);
}

void TutorialMenu::ClearBlockerListeners() {
    if (BtnBlockRaycast) BtnBlockRaycast->onClick.Clear();
}

void TutorialMenu::AddBlockerListener(Action onTap) {
    // Listeners add up, so a step that wants just its own must call ClearBlockerListeners first.
    if (BtnBlockRaycast) BtnBlockRaycast->onClick.Subscribe(this, std::move(onTap));
}

void TutorialMenu::SetBlockerInteractable(bool interactable) {
    if (BtnBlockRaycast) BtnBlockRaycast->SetInteractable(interactable);
}

// ---- Ending ----

void TutorialMenu::ConfirmDone(BrekTutorialMenuData* /*data*/) {
    activeData = nullptr;
    HideDesc();
    HidePointer();
    HideHighlight();
    HideButtonPassthrough();
    RaiseBlocker(false);
    ClearBlockerListeners();
    // Comes last, because the check it asks for may start another chain, whose drawing the lines
    // above would otherwise wipe out.
    if (Services().requestCheckAfterChainEnded) Services().requestCheckAfterChainEnded();
}

const BrekTutorialMenuData* TutorialMenu::TrackedHeadOf(const BrekTutorialMenuData* step) const {
    // The search works on the base type, so the heads are copied into a list of base pointers; the
    // casts back hold because the nodes of these chains are BrekTutorialMenuData.
    const std::vector<const ITutorialMenuChainNode*> registry(_registry.begin(), _registry.end());
    const auto* head = TutorialMenuTrackedChain::FindHead(registry, step, [](const ITutorialMenuChainNode& node) {
        return static_cast<const BrekTutorialMenuData&>(node).TrackCode();
    });
    return static_cast<const BrekTutorialMenuData*>(head);
}

std::string TutorialMenu::TrackCodeOf(const BrekTutorialMenuData* step) const {
    const BrekTutorialMenuData* head = TrackedHeadOf(step);
    return head ? head->TrackCode() : std::string();
}

void TutorialMenu::FinishTrackedChain(BrekTutorialMenuData* lastStep, std::string_view trackCode) {
    // Add also gives false when the code is already recorded, which is no failure; the warning is
    // due only when no record exists afterwards.
    if (!TutorialTrack::Add(trackCode, TutorialTrackKeys::Finished) && !TutorialTrack::Has(trackCode)) {
        base::LogWarning("[TutorialTrack] {} could not be stored; the chain will show again.", trackCode);
    }
    ConfirmDone(lastStep);
    ToggleButtonSkip(false);
    if (lastStep) LogFinished(lastStep->RequiredLevel);
}

void TutorialMenu::OnClickSkipTutorial() {
    // The override serves the skip button while no menu chain is active; an active chain takes
    // precedence.
    if (_skipOverride && !activeData) return _skipOverride();
    BrekTutorialMenuData* active = activeData;
    if (!active || !active->AllowSkipping) return;
    if (_trackedSkipHandler) {
        bool taken = false;
        // If the handler throws, `taken` stays false and the ordinary skip below goes ahead.
        Caught("tracked skip", [&] { taken = _trackedSkipHandler(active); });
        if (taken) return;
    }
    // Copied now, for the saving and logging further down.
    const int level = active->RequiredLevel;
    const BrekTutorialMenuData* head = TrackedHeadOf(active);
    // A tracked chain is closed by its own record and leaves the shared progress index alone; any
    // other chain moves that index to its level.
    if (head) {
        TutorialTrack::Add(head->TrackCode(), TutorialTrackKeys::Skipped);
    } else if (BrekDataManager* data = BrekDataManager::Instance()) {
        data->SaveTutorialProgress(TutorialProgressType::MAIN_MENU, level, false);
    }
    // Bumped before the steps' OnSkip runs, so code called from there already finds the new
    // generation.
    SkipGeneration().Bump();

    // Skipping a tracked chain touches that chain alone, while an ordinary skip gathers the steps
    // from all the registered heads.
    std::vector<const ITutorialMenuChainNode*> roots;
    if (head) {
        roots.push_back(head);
    } else {
        roots.assign(_registry.begin(), _registry.end());
    }
    const auto collected = TutorialMenuChainCollector::Collect(roots, head ? head->RequiredLevel : level);
    for (const ITutorialMenuChainNode* node : collected) {
        auto* step = const_cast<BrekTutorialMenuData*>(static_cast<const BrekTutorialMenuData*>(node));
        // Each step is guarded on its own, so one that throws does not keep the others from being
        // told.
        Caught(step->name, [&] { step->OnSkip(*this); });
    }
    // The active step may lie outside what was collected; this makes sure it is told too, and the
    // test keeps it from being told twice.
    if (std::ranges::find(collected, static_cast<const ITutorialMenuChainNode*>(active)) == collected.end()) {
        Caught(active->name, [&] { active->OnSkip(*this); });
    }
    ConfirmDone(active);
    ToggleButtonSkip(false);
    engine::SendMessage(kSkipMessage);
    // Routines are stopped after the steps have had their OnSkip and the overlay is cleared.
    StopRoutines();
    if (Services().logSkipped) Services().logSkipped(level);
    LogFinished(level);
    if (Services().onChainSkipped) Services().onChainSkipped();
}

}  // namespace game
