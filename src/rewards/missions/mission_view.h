// The missions screen: the daily missions and the achievements, each on its tab, with what can be claimed on top.
#pragma once

#include "core/player/mission_data.h"
#include "engine/assets/picture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"

namespace game {

class MissionRewardSummary;

struct MissionTab {
    Ref<engine::Button> button;
    Ref<Node> dot;
    Ref<engine::Button> quickClaim;
    FIELDS(button, dot, quickClaim);

    bool isLoaded = false;  // during this showing
};

class MissionView : public engine::Component, public engine::ListSource {
public:
    FIELDS(_btnBack, _daily, _achievement, _tabPicture, _tabLitPicture, _list, _cellTemplate, _summary);

    // ---- For the menu tutorial ----
    engine::Button* ButtonQuickClaimDaily() const { return _daily.quickClaim.Get(); }
    void OnClickQuickClaimDailyMission() { QuickClaim(MissionType::DAILY); }
    // It runs once the quick claim has finished, or at once when there was nothing to claim.
    void SetTutorialQuickClaimDailyCallback(Action action) {
        _tutorialQuickClaimDailyCallback = std::move(action);
        ShowQuickClaims();
    }
    void ConfirmTutorialQuickClaimDaily();
    // The room of the left column between the tabs and the daily quick claim, clear of the list, in world units.
    base::Rect RoomAboveQuickClaimDaily() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int GetNumberOfCells() override { return static_cast<int>(_missions.size()); }
    float GetCellViewSize(int index) override;
    Node* GetCellView(engine::RecyclingList& list, int index) override;

private:
    MissionTab& TabOf(MissionType kind) { return kind == MissionType::DAILY ? _daily : _achievement; }
    void SelectTab(MissionType kind);
    void RebuildList();
    void ShowQuickClaims();

    void ClaimOne(int missionId);
    void QuickClaim(MissionType kind);
    void Claim(const std::vector<int>& ids, std::string eventName, Action onClaimed = {});
    void Go(int missionId);

    Ref<engine::Button> _btnBack;
    MissionTab _daily, _achievement;
    engine::Picture _tabPicture, _tabLitPicture;
    Ref<engine::RecyclingList> _list;
    std::string _cellTemplate;
    Ref<MissionRewardSummary> _summary;

    MissionType _kind = MissionType::DAILY;
    std::vector<MissionData> _missions;  // of that kind, as they are listed
    Action _tutorialQuickClaimDailyCallback;
};

}  // namespace game
