/*
 * Fills a popup with the invited friends, two cards to a row, through a recycling list. Each time
 * the popup is enabled it copies the friends out of the tab data and reloads the list. The list
 * then asks for one row at a time, and the row hands its two entries to its cards. A null entry
 * hides a card, which is how an odd count leaves the last right-hand place empty.
 */
#include "referral/referral_friends_popup.h"

#include "engine/scene/register.h"
#include "engine/text/unicode.h"
#include "referral/logic/referral_ladders.h"
#include "referral/referral_services.h"
#include "referral/referral_texts.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// What a reader sees as one character: the same cut as the labels make.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> pieces;
    // Each piece runs between two neighbouring bounds: 0, 1, 3 cuts a three-byte text into one
    // byte and two. Fewer than two bounds give no pieces.
    const std::vector<std::size_t> bounds = engine::CharacterBoundaries(text);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        pieces.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return pieces;
}

}  // namespace

REGISTER_COMPONENT(ReferralInvitedFriend);
REGISTER_COMPONENT(ReferralInvitedFriendRow);
REGISTER_COMPONENT(ReferralInvitedFriendsPopup);

void ReferralInvitedFriend::Bind(const ReferralInvitedFriendEntry* entry) {
    GetNode()->SetActive(entry != nullptr);
    if (!entry) return;
    if (_avatar) {
        _avatar->picture = entry->Avatar;
        // A friend without a portrait switches the image off, so a reused card does not keep the
        // last friend's picture on show.
        _avatar->SetEnabled(static_cast<bool>(entry->Avatar));
    }
    FitToNameSlot(entry->DisplayName);
    ShowPill(entry->Stage);
}

void ReferralInvitedFriend::FitToNameSlot(const std::string& name) {
    if (!_name) return;
    // The default measure writes each trial text into the label itself and reads its width, so the
    // label holds a trial until the fitted name is set after Fit returns.
    if (!MeasureName)
        MeasureName = [this](const std::string& text) {
            _name->SetPlainText(text);
            return _name->PreferredSize(0).x;
        };
    const float width = _name->GetNode()->Size().x;
    // A friend's name is shown as it stands, never read as markup.
    _name->SetPlainText(ReferralNameTruncation::Fit(name, width, MeasureName, MaxNameElements, &Characters));
}

void ReferralInvitedFriend::ShowPill(ReferralFriendStage stage) {
    for (std::size_t i = 0; i < _pills.size(); ++i) {
        if (_pills[i]) _pills[i]->SetActive(static_cast<int>(i) == static_cast<int>(stage));
    }
}

void ReferralInvitedFriendRow::Bind(const ReferralInvitedFriendEntry* left, const ReferralInvitedFriendEntry* right) {
    if (_left) _left->Bind(left);
    if (_right) _right->Bind(right);
}

void ReferralInvitedFriendsPopup::OnCreate() {
    if (_scroller) _scroller->SetSource(this);
    _btnClose->onClick.Clear();
    _btnClose->onClick.Subscribe(this, &ReferralInvitedFriendsPopup::Close);
}

void ReferralInvitedFriendsPopup::OnEnable() {
    Bind(TabData());
}

const ReferralInviteFriendsTab* ReferralInvitedFriendsPopup::TabData() const {
    if (const auto& built = ReferralRuntimeData::InviteFriends()) return &*built;
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    return config && config->InviteFriends ? &*config->InviteFriends : nullptr;
}

void ReferralInvitedFriendsPopup::Bind(const ReferralInviteFriendsTab* tab) {
    // The list is a copy, so rows drawn later do not depend on the tab data staying as it is. No
    // tab means an empty list and a count of 0.
    _friends = tab ? tab->InvitedFriends : std::vector<ReferralInvitedFriendEntry>();
    if (_txtSubtitle)
        _txtSubtitle->SetPlainText(
            ReferralText::Format(_subtitleKey, _subtitleFormat, std::to_string(_friends.size())));
    if (_scroller) _scroller->Reload();
}

const ReferralInvitedFriendEntry* ReferralInvitedFriendsPopup::EntryAt(int index) const {
    return index >= 0 && index < static_cast<int>(_friends.size()) ? &_friends[index] : nullptr;
}

Node* ReferralInvitedFriendsPopup::GetCellView(engine::RecyclingList& list, int index) {
    Node* cell = list.TakeCell(_rowTemplate);
    auto* row = cell ? cell->Get<ReferralInvitedFriendRow>() : nullptr;
    if (!row) return nullptr;
    // Row 2 takes entries 4 and 5; with five friends, 5 is out of range and the right card gets
    // null.
    row->Bind(EntryAt(FirstCardIndex(index)), EntryAt(FirstCardIndex(index) + 1));
    return cell;
}

void ReferralInvitedFriendsPopup::Close() {
    PlayButtonSound();
    if (BrekPopupManager* popups = BrekPopupManager::Existing())
        popups->HidePopup(BrekConstant::Popup::ReferralInvitedFriends);
}

}  // namespace game
