/*
 * Draws the referral data on scene nodes: reward cells, mission rows, the chest ladder with its
 * shared tooltip, the claim celebration and the copy toast. Nodes are reused, so a bind must undo
 * what the last one left: click handlers, tweens and surplus cells. The ladder keeps its own copy
 * of the tab, binds chests by position, and on a tap either asks for a claim or moves the single
 * tooltip to that chest. Highlight, pulse and steady glow on a chest depend on one another and are
 * updated in a fixed order. Many node references are optional and are tested before use.
 */
#include "referral/referral_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/reward_icons.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/time/timer.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/layout.h"
#include "referral/logic/referral_keys.h"
#include "referral/referral_texts.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// The floor for an icon's scale, so an entry with scale 0 is drawn at 0.01 and its node never
// collapses to zero or flips.
constexpr float kLeastIconScale = 0.01f;

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// Reuses the child at index, or adds one from the template. Callers go up from 0, so that a new
// cell lands at the index asked for. Null means that the existing child has no T, or that no
// template is available to grow the container.
template <class T>
T* CellAt(Node& container, int index, const std::string& templateName) {
    if (index < container.ChildCount()) return container.Child(index)->Get<T>();
    if (templateName.empty() || !engine::HasTemplate(templateName)) return nullptr;
    return engine::Instantiate<T>(templateName, &container);
}

void ShowPicture(engine::Image* image, const ReferralRewardEntry& entry) {
    if (!image) return;
    image->picture = ReferralRewardPicture(entry);
    // An empty picture switches the image off, so a reused cell does not go on showing a picture
    // for a reward without one.
    image->SetEnabled(static_cast<bool>(image->picture));
    image->GetNode()->SetScale(std::max(entry.IconScale, kLeastIconScale));
}

}  // namespace

// The entry's own icon comes first; the shared reward list, looked up by type, is the fallback.
engine::Picture ReferralRewardPicture(const ReferralRewardEntry& entry) {
    if (entry.Icon) return entry.Icon;
    return engine::Picture(BrekUtils::GetIconFromRewardList(entry.Type));
}

// Gives a group of labels one common text size, so that amounts side by side match even when one
// of them has to shrink. The band remembers the authored sizes between calls.
void ReferralCaptionFaceSync::Apply(const std::vector<engine::Label*>& labels, Band& band, bool skipInactive) {
    std::vector<engine::Label*> group;
    for (engine::Label* label : labels) {
        if (label && (!skipInactive || label->GetNode()->IsActive())) group.push_back(label);
    }
    // A label left alone goes back to the full size, since an earlier call may have shrunk it to
    // fit its neighbours.
    if (group.size() == 1 && band.cached) {
        group.front()->size = band.ceiling;
        return;
    }
    if (group.size() < 2) return;
    // The sizes are read once, before this method first overwrites them. Reading them again later
    // would take an already shrunk size for the ceiling, and the text could never grow back.
    if (!band.cached) {
        band.cached = true;
        for (engine::Label* label : group) {
            band.ceiling = std::max(band.ceiling, label->size);
            band.floor = std::max(band.floor, label->minSize);
        }
    }
    float face = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // Each label is measured from the ceiling, not from its last size, so the result does not
        // depend on earlier binds.
        group[i]->size = band.ceiling;
        const float landed = group[i]->Layout().size;
        face = i == 0 ? landed : ReferralCaptionFace::Shared(face, landed, band.floor, band.ceiling);
    }
    // Without a usable measurement the labels stay at the ceiling.
    if (face > 0) {
        for (engine::Label* label : group) label->size = face;
    }
}

// ---- A reward cell and a row ----

REGISTER_COMPONENT(ReferralRewardItem);

void ReferralRewardItem::Bind(const ReferralRewardEntry* entry) {
    GetNode()->SetActive(entry != nullptr);
    if (!entry) return;
    ShowPicture(_icon.Get(), *entry);
    if (_amount) _amount->SetPlainText(fmt::format("x{}", entry->Amount));
}

REGISTER_COMPONENT(ReferralRewardRow);

// The click handler is settled before the null check, so a row that is being hidden does not keep
// its previous claim.
void ReferralRewardRow::Bind(const ReferralMissionRow* row, ReferralRewardState state, ClaimCallback onClaim,
                             bool claimInteractable) {
    _missionCode = row ? row->MissionCode : "";
    if (_claimButton) {
        // A row is bound again and again. Without this clear, old handlers would pile up and one
        // tap would claim several times.
        _claimButton->onClick.Clear();
        if (state == ReferralRewardState::Claimable && onClaim) {
            // The callback is copied into the handler, while the mission code is read from the row
            // at the moment of the tap.
            _claimButton->onClick.Subscribe(this, [this, onClaim] { onClaim(_missionCode); });
            _claimButton->SetInteractable(claimInteractable);
        }
    }
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    if (_title) {
        _title->wrap = !row->ShowRatio;  // beside the friends' tally a title keeps to one line; alone it may take two
        ReferralText::Show(*_title, row->TitleText);
    }
    SetActive(_ratioBox, row->ShowRatio);
    if (row->ShowRatio && _ratioLabel)
        _ratioLabel->SetPlainText(fmt::format("{}/{}", row->RatioCurrent, row->RatioTotal));
    std::vector<engine::Label*> amounts;
    if (_rewardContainer) {
        int i = 0;
        for (const ReferralRewardEntry& reward : row->Rewards) {
            // The index moves on even when no cell can be had, so reward and child positions stay
            // paired.
            if (ReferralRewardItem* cell = CellAt<ReferralRewardItem>(*_rewardContainer, i++, _rewardTemplate)) {
                cell->Bind(&reward);
                // The amount label may be null; the size sync leaves such entries out.
                amounts.push_back(cell->AmountLabel());
            }
        }
        // Hides cells left from a longer list: with three children and one reward, children 1 and
        // 2 go dark.
        for (; i < _rewardContainer->ChildCount(); ++i) _rewardContainer->Child(i)->SetActive(false);
        ReferralCaptionFaceSync::Apply(amounts, _amountBand);
    }
    SetActive(_claimedRoot, state == ReferralRewardState::Claimed);
    SetActive(_claimRoot, state == ReferralRewardState::Claimable);
    SetActive(_lockedRoot, state == ReferralRewardState::Locked);
    if (_multiplier) {
        // A stack of 1 or less shows no multiplier, so "x1" is never seen.
        _multiplier->GetNode()->SetActive(row->StackCount > 1);
        _multiplier->SetPlainText(fmt::format("x{}", row->StackCount));
    }
    // The notice can also show on a row that is not claimable, when the data asks for it.
    SetActive(_notice, state == ReferralRewardState::Claimable || row->ShowNotification);
}

void ReferralRewardRow::SetClaimInteractable(bool interactable) {
    if (_claimButton) _claimButton->SetInteractable(interactable);
}

// ---- A chest ----

REGISTER_COMPONENT(ReferralMilestone);

// A missing entry counts as Locked. Otherwise the override goes to the resolver together with the
// entry's own flags, and SelectChest asks with the same override, so picture and tap agree.
ReferralMilestoneVisualState ReferralMilestone::StateOf(const ReferralMilestoneEntry* entry,
                                                        const std::optional<std::string>& statusOverride) {
    if (!entry) return ReferralMilestoneVisualState::Locked;
    return ReferralMilestoneVisual::Resolve(entry->Claimed, entry->Status == ReferralRewardState::Claimable,
                                            statusOverride);
}

void ReferralMilestone::Bind(const ReferralMilestoneEntry* entry, const std::optional<std::string>& statusOverride) {
    // Stops the pulse of the previous entry first, as the chest may now stand for another
    // milestone or for none.
    StopPulse();
    if (!entry) {
        // Resetting the state matters even for a hidden chest: a stale Claimable would let a later
        // RequestPulse start again.
        _lastResolved = ReferralMilestoneVisualState::Locked;
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    _lastResolved = StateOf(entry, statusOverride);
    _highlighted = false;
    using enum ReferralMilestoneVisualState;
    SetActive(_claimedArt, _lastResolved == Claimed);
    SetActive(_tick, _lastResolved == Claimed);
    SetActive(_claimableArt, _lastResolved == Claimable);
    SetActive(_lockedArt, _lastResolved == Locked);
    if (_node) {
        const engine::Picture& picture = _lastResolved == Locked ? _nodeOff : _nodeOn;
        // When no art is set for the state, the present picture is kept and not blanked.
        if (picture) _node->picture = picture;
    }
    if (_towerBadge) {
        _towerBadge->picture = entry->TowerBadge;
        _towerBadge->GetNode()->SetActive(static_cast<bool>(entry->TowerBadge));
    }
    if (_points) {
        _points->SetNumber(entry->Points);
        _points->GetNode()->SetActive(true);
    }
    // The pulse must be requested before the glow is updated, because UpdateGlow reads the flag
    // that RequestPulse sets.
    RequestPulse();
    UpdateGlow();
}

// A highlighted chest trades its pulse for the steady glow. Taking the highlight away asks for the
// pulse again, which RequestPulse grants only to a claimable chest.
void ReferralMilestone::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    highlighted ? StopPulse() : RequestPulse();
    UpdateGlow();
}

void ReferralMilestone::RequestPulse() {
    // A chest with no pulse node goes through StopPulse, which leaves the request flag off, so
    // UpdateGlow gives a claimable one the steady glow instead.
    if (_lastResolved != ReferralMilestoneVisualState::Claimable || !_pulseGlow) return StopPulse();
    _pulseRequested = true;
    _pulseGlow->SetActive(true);
    engine::Image* image = _pulseGlow->Get<engine::Image>();
    // A running fade is left alone, so repeated requests do not stack tweens. On an inactive chest
    // the request stays recorded but no fade starts.
    if (_pulse.IsActive() || !image || !IsActiveAndEnabled()) return;
    _pulse = engine::TweenFade(image, PulseMinAlpha, PulseLegSeconds)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(engine::kForever, engine::LoopType::Yoyo)
                 .OnRealTime();
}

void ReferralMilestone::StopPulse() {
    _pulseRequested = false;
    _pulse.Kill();
    _pulse = {};
    if (!_pulseGlow) return;
    // Killing the fade can leave the image half transparent, so it is set back to full for the
    // next pulse.
    if (engine::Image* image = _pulseGlow->Get<engine::Image>()) image->SetAlpha(1);
    _pulseGlow->SetActive(false);
}

// The steady glow marks a highlighted chest, or a claimable one that is not pulsing. A claimable
// chest with its pulse running therefore shows one effect, not both.
void ReferralMilestone::UpdateGlow() {
    SetActive(_glow, _highlighted || (_lastResolved == ReferralMilestoneVisualState::Claimable && !_pulseRequested));
}

// ---- The tooltip ----

REGISTER_COMPONENT(ReferralTooltipReward);

void ReferralTooltipReward::Bind(const ReferralRewardEntry* entry, std::string_view labelKeyOverride) {
    GetNode()->SetActive(entry != nullptr);
    if (!entry) return;
    ShowPicture(_image.Get(), *entry);
    if (_amount) _amount->SetNumber(entry->Amount);
    // A label key given by the caller wins over the entry's own label.
    if (_label) ReferralText::Show(*_label, labelKeyOverride.empty() ? entry->Label : labelKeyOverride);
}

REGISTER_COMPONENT(ReferralChestTooltip);

// Mirrors the plate to move its arrow to the other side. The reward container gets the same sign,
// so inside a mirrored plate the two cancel out (-1 times -1 is 1) and its contents read forwards.
// Set this before Bind, because the opening tween ends at the stored sign.
void ReferralChestTooltip::SetArrowOnRight(bool arrowOnRight) {
    _flip = arrowOnRight ? 1.f : -1.f;
    if (_plate) _plate->SetScale({_flip, 1});
    if (_rewardContainer) _rewardContainer->SetScale({_flip, 1});
}

// With no rewards or no container the bubble closes, so a caller must check IsOpen afterwards, as
// SelectChest does.
void ReferralChestTooltip::Bind(const std::vector<ReferralRewardEntry>& rewards) {
    if (rewards.empty() || !_rewardContainer) return Hide();
    int i = 0;
    for (const ReferralRewardEntry& reward : rewards) {
        if (ReferralTooltipReward* cell = CellAt<ReferralTooltipReward>(*_rewardContainer, i, _cellTemplate)) {
            cell->Bind(&reward);
        } else if (i < _rewardContainer->ChildCount()) {
            // The child at this place has no reward component to fill, so it is hidden and does
            // not show stale content.
            _rewardContainer->Child(i)->SetActive(false);
        }
        ++i;
    }
    for (; i < _rewardContainer->ChildCount(); ++i) _rewardContainer->Child(i)->SetActive(false);
    Show();
    // The layout is rebuilt after Show has made the node active and the set of cells is final.
    engine::RebuildLayout(*GetNode());
}

// A closing plate lets taps through to the chests under it.
void ReferralChestTooltip::SetPlateTakesTaps(bool takes) {
    // Without a separate plate the tooltip's own node plays that part; Show, Hide and OnDisable
    // make the same choice.
    Node* plate = _plate ? _plate.Get() : GetNode();
    if (auto* image = plate->Get<engine::Image>()) image->blocks = takes;
}

void ReferralChestTooltip::Show() {
    Node* plate = _plate ? _plate.Get() : GetNode();
    // A closing tween may still be running, and its completion would switch the node off again
    // under the newly opened bubble.
    engine::KillTweens(plate);
    _isClosing = false;
    SetPlateTakesTaps(true);
    GetNode()->SetActive(true);
    plate->SetScale({0, 0});
    engine::TweenScale(plate, Vec2(_flip, 1), _openDuration).SetEase(engine::Ease::OutBack).OnRealTime();
}

// An active bubble shrinks first and is switched off when the tween ends, so its node stays active
// for a while after this call; _isClosing marks that time. An inactive one skips the animation and
// is reset at once.
void ReferralChestTooltip::Hide() {
    Node* plate = _plate ? _plate.Get() : GetNode();
    engine::KillTweens(plate);
    if (!GetNode()->IsActive()) {
        _isClosing = false;
        plate->SetScale({_flip, 1});
        SetPlateTakesTaps(true);
        GetNode()->SetActive(false);
        return;
    }
    _isClosing = true;
    SetPlateTakesTaps(false);
    engine::TweenScale(plate, Vec2(0, 0), _closeDuration)
        .SetEase(engine::Ease::InBack)
        .OnRealTime()
        .OnComplete(this, [this, plate = Ref(plate)] {
            _isClosing = false;
            // The full scale and the taps are put back before the node goes off, so the next use
            // does not start from a plate shrunk to nothing.
            if (plate) plate->SetScale({_flip, 1});
            SetPlateTakesTaps(true);
            GetNode()->SetActive(false);
        });
}

// If the node is disabled in the middle of a tween, the plate would keep a partial scale and might
// let taps through. This brings it back to its resting state without waiting for a completion.
void ReferralChestTooltip::OnDisable() {
    Node* plate = _plate ? _plate.Get() : GetNode();
    engine::KillTweens(plate);
    _isClosing = false;
    plate->SetScale({_flip, 1});
    SetPlateTakesTaps(true);
}

// ---- The ladder ----

REGISTER_COMPONENT(ReferralLadder);

// A milestone without a code cannot be looked up, so it keeps the status that came with the tab.
std::optional<std::string> ReferralLadder::OverrideFor(const ReferralMilestoneEntry& entry) const {
    if (!StatusOverride || entry.MilestoneCode.empty()) return std::nullopt;
    return StatusOverride(entry.MilestoneCode);
}

void ReferralLadder::Bind(const ReferralInviteFriendsTab* tab) {
    if (!tab) return;
    // The tab is copied because taps and the delayed marker call read it after this method has
    // returned.
    _data = *tab;
    // Closing first drops the old selection, whose index may mean a different milestone in the new
    // data.
    CloseTooltip();
    _claimInteractable = true;
    if (_dismissLayer) {
        _dismissLayer->onClick.Clear();
        _dismissLayer->onClick.Subscribe(this, &ReferralLadder::CloseTooltip);
    }
    BindChests();
    if (_endPlate) {
        // The last milestone's points serve as the total, which relies on the rungs being in
        // ascending order. With 120 points and a last rung of 300 the plate reads "120/300"; with
        // no rungs it reads "120".
        const int top = _data->Milestones.empty() ? 0 : _data->Milestones.back().Points;
        _endPlate->SetPlainText(top < 1 ? fmt::format("{}", _data->CurrentPoints)
                                        : fmt::format("{}/{}", _data->CurrentPoints, top));
    }
    PlaceMarker();
    // The marker is placed now and once more through a zero-delay call, since node sizes may not
    // be settled yet and a fill of zero width stays empty.
    engine::DelayedCall(this, 0, [this] { PlaceMarker(); });
}

// Pairs child i with milestone i by position. Children beyond the data are hidden through a null
// bind, and milestones beyond the children are logged and not drawn.
void ReferralLadder::BindChests() {
    if (!_milestoneContainer || !_data) return;
    const std::vector<ReferralMilestoneEntry>& milestones = _data->Milestones;
    const int chests = _milestoneContainer->ChildCount();
    const int n = std::min<int>(milestones.size(), chests);
    for (int i = 0; i < chests; ++i) {
        Node* child = _milestoneContainer->Child(i);
        ReferralMilestone* chest = child->Get<ReferralMilestone>();
        if (!chest) {
            child->SetActive(false);
            continue;
        }
        if (i >= n) {
            chest->Bind(nullptr);
            continue;
        }
        chest->Bind(&milestones[i], OverrideFor(milestones[i]));
        if (engine::Button* button = chest->ChestButton()) {
            button->onClick.Clear();
            // The handler holds an index, not a reference to the entry, and SelectChest looks it
            // up in the current data and checks its range.
            button->onClick.Subscribe(this, [this, i] { SelectChest(i); });
        }
    }
    if (static_cast<int>(milestones.size()) > chests) {
        // Packs both counts into one key, so each pair of counts is logged once, however often the
        // ladder is bound again.
        const std::int64_t key = (static_cast<std::int64_t>(milestones.size()) << 32) | chests;
        if (_reportedSurplus.insert(key).second) {
            const int missing = static_cast<int>(milestones.size()) - chests;
            // With 5 chests, 6 milestones give "rung 6 is" and 7 give "rungs 6-7 are".
            const std::string which = missing == 1 ? fmt::format("rung {} is", milestones.size())
                                                   : fmt::format("rungs {}-{} are", chests + 1, milestones.size());
            base::LogError(
                "[ReferralLadder] The server sent {} milestone rungs and this ladder authors {} chests, so {} NOT "
                "drawn. "
                "A chest is only drawn where one is authored with its anchor, tooltip slot and arrow side; the surplus "
                "is dropped until the chests are authored.",
                milestones.size(), chests, which);
        }
    }
}

// Moves the marker to the player's progress and fills the bar up to it. Points and authored
// fractions are paired up to the shorter list, so the planner gets lists of equal length.
void ReferralLadder::PlaceMarker() {
    if (!_data) return;
    if (_milestoneFractions.empty()) {
        if (_fill) _fill->fillAmount = 0;
        return;
    }
    std::vector<int> points;
    std::vector<float> fractions;
    const std::size_t count = std::min(_data->Milestones.size(), _milestoneFractions.size());
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(_data->Milestones[i].Points);
        fractions.push_back(_milestoneFractions[i]);
    }
    float fraction = 0;
    // Below the first milestone's points the marker stays at 0; from there on the planner works
    // out the place.
    if (!points.empty() && _data->CurrentPoints >= points.front())
        fraction = ReferralActivityMarkerPlanner::MarkerFraction(_data->CurrentPoints, points, fractions);
    if (_marker) {
        // Both horizontal anchors get the same fraction, which pins the marker to one point, and
        // the vertical anchors are kept.
        _marker->SetAnchors({fraction, _marker->AnchorMin().y}, {fraction, _marker->AnchorMax().y});
    }
    if (!_fill) return;
    Node* markerParent = _marker ? _marker->Parent() : nullptr;
    const float width = _fill->GetNode()->Size().x;
    if (!markerParent || width <= 0 || fraction <= 0) {
        _fill->fillAmount = 0;
        return;
    }
    const base::Rect parent = markerParent->LocalRect();
    // The bar and the marker's parent may differ in width and offset, so the marker's point goes
    // through world space into the bar's own. Without scaling, a parent from 0 to 400 at fraction
    // 0.5 gives 200; a bar starting at 50 and 250 wide is then filled to (200 - 50) / 250 = 0.6.
    const Vec2 world = markerParent->ToWorld({parent.min.x + parent.Size().x * fraction, 0});
    const base::Rect fill = _fill->GetNode()->LocalRect();
    _fill->fillAmount = std::clamp((_fill->GetNode()->ToLocal(world).x - fill.min.x) / width, 0.f, 1.f);
}

// A claimable chest sends a claim and shows no bubble; for the others a tap opens the bubble, and
// a second tap on the same chest closes it. The claim test comes first, so it holds whichever
// chest is selected.
void ReferralLadder::SelectChest(int index) {
    if (!_data) return CloseTooltip();
    const auto& milestones = _data->Milestones;
    const bool valid = index >= 0 && index < static_cast<int>(milestones.size());
    // A claimable chest without a code has nothing to claim by, so it falls through to the
    // tooltip.
    if (valid && !milestones[index].MilestoneCode.empty() &&
        ReferralMilestone::IsClaimable(&milestones[index], OverrideFor(milestones[index]))) {
        CloseTooltip();
        // While claims are held back the tap still closes the bubble but sends no request.
        if (_claimInteractable && ClaimRequested) ClaimRequested(milestones[index].MilestoneCode);
        return;
    }
    if (index == _selectedChest) return CloseTooltip();
    if (!valid || !_tooltip || index >= static_cast<int>(_tooltipSlots.size())) return CloseTooltip();
    // One tooltip serves all the chests and is moved under the slot of the one tapped.
    if (Node* slot = _tooltipSlots[index].Get()) _tooltip->GetNode()->SetParent(slot, false);
    if (index >= static_cast<int>(_tooltipArrowOnRight.size())) {
        base::LogError(
            "[ReferralLadder] Chest {} has no entry in the arrow-side table (_tooltipArrowOnRight holds {} for {} "
            "slots). "
            "It is authored alongside the tooltip slots, so a short table means the ladder was re-wired by hand or the "
            "kit was half rebuilt. Closing the bubble rather than guessing a side: guessed wrong, the plate points at "
            "nothing while showing the right rewards under the right glow, which reads as correct.",
            index, _tooltipArrowOnRight.size(), _tooltipSlots.size());
        return CloseTooltip();
    }
    _tooltip->SetArrowOnRight(_tooltipArrowOnRight[index]);
    _tooltip->Bind(milestones[index].Rewards);
    // Bind closes the bubble when the milestone has no rewards. The selection, highlight and
    // dismiss layer are set only once it is known to be open.
    if (!_tooltip->IsOpen()) return CloseTooltip();
    _selectedChest = index;
    HighlightOnly(index);
    if (_dismissLayer) _dismissLayer->GetNode()->SetActive(true);
}

// Resets the selection, bubble, highlight and dismiss layer together, so none of them outlives the
// others; -1 stands for no chest.
void ReferralLadder::CloseTooltip() {
    _selectedChest = -1;
    if (_tooltip) _tooltip->Hide();
    HighlightOnly(-1);
    if (_dismissLayer) _dismissLayer->GetNode()->SetActive(false);
}

// An index of -1 matches no child and so clears the highlight everywhere. Chests hidden by a null
// bind are passed over.
void ReferralLadder::HighlightOnly(int index) {
    if (!_milestoneContainer) return;
    for (int i = 0; i < _milestoneContainer->ChildCount(); ++i) {
        if (ReferralMilestone* chest = _milestoneContainer->Child(i)->Get<ReferralMilestone>())
            if (chest->GetNode()->IsActiveSelf()) chest->SetHighlighted(i == index);
    }
}

// ---- The celebration ----

REGISTER_COMPONENT(ReferralClaimCelebration);

// Subscribes once at creation, not in Show, so repeated celebrations do not add handlers.
void ReferralClaimCelebration::OnCreate() {
    for (const Ref<engine::Button>& button : {_btnDismiss, _btnOk}) {
        if (button) button->onClick.Subscribe(this, &ReferralClaimCelebration::Hide);
    }
}

void ReferralClaimCelebration::Show(const std::vector<ReferralRewardEntry>& rewards,
                                    const std::vector<std::string>& alreadyOwnedItemCodes) {
    // With nothing to show, the panel, the sound and the vibration are all skipped.
    if (rewards.empty()) return;
    // The first authored cell is the model for any further ones, so at least one must exist;
    // without it the panel opens with no cells.
    if (_cellContainer && _cellContainer->ChildCount() > 0) {
        Node* first = _cellContainer->Child(0);
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // Clones stay in the container and are reused by later calls. A clone starts as a copy
            // of the already filled first cell, and the reward's own values are then written over
            // it.
            Node* cell = static_cast<int>(i) < _cellContainer->ChildCount()
                             ? _cellContainer->Child(i)
                             : engine::Clone(*first, _cellContainer.Get());
            if (cell != first) cell->SetName(first->Name());
            cell->SetActive(true);
            const ReferralRewardEntry& reward = rewards[i];
            std::string labelKey = reward.Label;
            for (const std::string& code : alreadyOwnedItemCodes) {
                // An owned item is recognised by its name key matching the reward's label. Both
                // empty checks keep a blank code or label from counting as a match.
                if (!code.empty() && !reward.Label.empty() &&
                    base::EqualsIgnoreCase(ReferralLocalizationKeys::NameKeyFor(code), reward.Label))
                    labelKey = ReferralLocalizationKeys::TowerAlreadyOwned;
            }
            if (auto* image = cell->Find("Icon") ? cell->Find("Icon")->Get<engine::Image>() : nullptr)
                ShowPicture(image, reward);
            if (auto* amount = cell->Find("Amount") ? cell->Find("Amount")->Get<engine::Label>() : nullptr)
                amount->SetPlainText(fmt::format("X{}", reward.Amount));
            if (auto* name = cell->Find("Name") ? cell->Find("Name")->Get<engine::Label>() : nullptr)
                ReferralText::Show(*name, labelKey);
        }
        // Hides cells left over from an earlier, longer list of rewards.
        for (int i = static_cast<int>(rewards.size()); i < _cellContainer->ChildCount(); ++i)
            _cellContainer->Child(i)->SetActive(false);
    }
    // A title that already has text is kept; the standard one fills an empty label.
    if (_txtTitle && _txtTitle->Text().empty()) _txtTitle->SetKey(ReferralLocalizationKeys::ClaimTitle);
    if (_root) _root->SetActive(true);
    if (_rays) {
        // The old spin is ended first, so showing the panel twice does not leave two endless
        // rotations on the same node.
        engine::KillTweens(_rays.Get());
        engine::TweenRotate(_rays, -360, 12).SetLoops(engine::kForever).SetEase(engine::Ease::Linear).OnRealTime();
    }
    if (BrekAudioManager* audio = BrekAudioManager::Instance()) audio->PlaySfx(AudioName::Reward);
    if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->PlayLightVibration();
}

void ReferralClaimCelebration::Hide() {
    if (_root) _root->SetActive(false);
}

// ---- The copy toast ----

REGISTER_COMPONENT(ReferralCopyToast);

// Restarts the toast from a clean state even when it is still visible, so quick repeated copies
// each get the full display time.
void ReferralCopyToast::Show() {
    if (!_root) return;
    // Every show takes a new number. If a timer from show 1 still fires after show 2 has begun, 1
    // no longer equals 2 and the newer toast stays up.
    const int epoch = ++_showEpoch;
    engine::KillTweens(_root.Get());
    _root->SetScale(1);
    _autoHide.Stop();
    _root->SetActive(true);
    if (_canvasGroup && _fadeDuration > 0) {
        _canvasGroup->alpha = 0;
        engine::TweenFade(_canvasGroup, 1, _fadeDuration).SetEase(engine::Ease::OutQuad).OnRealTime();
    } else if (_canvasGroup) {
        // Without a fade the opacity is set outright, as it may have been left at a partial value.
        _canvasGroup->alpha = 1;
    }
    if (_punchScale > 0) {
        // The toast starts enlarged and settles to 1: a punch of 0.2 begins at 1.2. The tween
        // lasts at least 0.1, so it still plays when the fade is set to zero.
        _root->SetScale(1 + _punchScale);
        engine::TweenScale(_root, 1, std::max(_fadeDuration, 0.1f)).SetEase(engine::Ease::OutBack).OnRealTime();
    }
    // A duration of zero or less starts no timer, and the toast stays until Hide is called.
    if (_visibleDuration > 0)
        _autoHide = engine::DelayedCall(this, _visibleDuration, [this, epoch] { HideIfCurrent(epoch); });
}

void ReferralCopyToast::Hide() {
    if (!_root) return;
    engine::KillTweens(_root.Get());
    // Killing the punch midway would leave the toast enlarged, so the scale is put back by hand.
    _root->SetScale(1);
    _autoHide.Stop();
    _root->SetActive(false);
}

void ReferralCopyToast::HideIfCurrent(int epoch) {
    if (epoch == _showEpoch) Hide();
}

}  // namespace game
