// The friends the player invited, two cards a row, each with a portrait, a name and the stage the friend has reached.
// The subtitle counts the cards, which the back end caps; the tab's footer prints the lifetime total instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "referral/referral_center_config.h"

namespace game {

class ReferralInvitedFriend : public engine::Component {
public:
    // The limit handed to Fit, counted in characters as a reader sees them rather than in bytes.
    static constexpr int MaxNameElements = 15;
    FIELDS(_avatar, _name, _pills);

    // Gives the width of a text in the units of the name label's size. If it is still unset at the
    // first fit, a measure that uses the label itself is put here and kept.
    std::function<float(const std::string&)> MeasureName;

    void Bind(const ReferralInvitedFriendEntry* entry);
    void FitToNameSlot(const std::string& name);
    void ShowPill(ReferralFriendStage stage);

private:
    Ref<engine::Image> _avatar;
    Ref<engine::Label> _name;
    // Matched to the stage by index, so they must stand in the order of ReferralFriendStage's
    // numeric values; an empty slot is skipped.
    std::vector<Ref<Node>> _pills;
};

class ReferralInvitedFriendRow : public engine::Component {
public:
    FIELDS(_left, _right);
    void Bind(const ReferralInvitedFriendEntry* left, const ReferralInvitedFriendEntry* right);

private:
    Ref<ReferralInvitedFriend> _left, _right;
};

class ReferralInvitedFriendsPopup : public engine::Component, public engine::ListSource {
public:
    static constexpr int CardsPerRow = 2;
    FIELDS(_scroller, _rowTemplate, _btnClose, _txtSubtitle, _subtitleKey, _subtitleFormat, _rowHeight);

    void OnCreate() override;
    void OnEnable() override;
    void Bind(const ReferralInviteFriendsTab* tab);
    const ReferralInviteFriendsTab* TabData() const;
    void Close();

    // Rounded up: five friends give (5 + 1) / 2 = 3 rows, and none gives 1 / 2 = 0. The + 1 is
    // CardsPerRow - 1, so it has to change along with CardsPerRow.
    int GetNumberOfCells() override { return (static_cast<int>(_friends.size()) + 1) / CardsPerRow; }
    float GetCellViewSize(int) override { return _rowHeight; }
    Node* GetCellView(engine::RecyclingList& list, int index) override;
    const ReferralInvitedFriendEntry* EntryAt(int index) const;
    static int FirstCardIndex(int row) { return row * CardsPerRow; }

private:
    Ref<engine::RecyclingList> _scroller;
    // Names the cell template; its cell must carry a ReferralInvitedFriendRow, or GetCellView
    // returns null.
    std::string _rowTemplate;
    Ref<engine::Button> _btnClose;
    Ref<engine::Label> _txtSubtitle;
    std::string _subtitleKey = "REFERRAL_FRIENDS_INVITED_COUNT";
    std::string _subtitleFormat = "{0} friends invited";
    float _rowHeight = 212;
    std::vector<ReferralInvitedFriendEntry> _friends;
};

}  // namespace game
