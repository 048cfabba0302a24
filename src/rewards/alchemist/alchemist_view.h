// The alchemist's screen. A pot is unlocked with flower and started with amber, brews for a fixed time towards a reward
// that was rolled at the start, and may be hurried with flower or thrown away. Indexes are a pot's id, less one.
#pragma once

#include "core/tutorials/menu/alchemist_guide_runner.h"
#include "rewards/alchemist/alchemist_dialogs.h"
#include "rewards/alchemist/alchemist_pot_row.h"
#include "rewards/alchemist/pot_request.h"

namespace game {

class AlchemistView : public engine::Component {
public:
    FIELDS(_row, _dialogs, _btnBack, _btnClaimAll, _btnStartAll, _numberPot, _guideSteps);

    // ---- What the guide follows ----
    Event<int, AlchemistStatusPot, AlchemistStatusPot> PotStatusChanged;  // index, previous, current
    Event<int> PotActionRefused;                                          // in the frame of the tap
    Event<int> PotSpedUp;
    Event<int> PotCollected;
    Event<> RewardNoticeClosed;

    int StartAlchemizingCostByAmber() const { return _data.startAlchemizingCostByAmber; }
    int SkipAlchemizingCostByFlower() const { return _data.skipAlchemizingCostByFlower; }
    bool IsDoneIsInit() const { return _isDoneIsInit; }
    bool PotsLaidOut() const { return _row->IsLaidOut(); }
    bool IsDialogOpen() const { return _dialogs->IsOpen(); }
    const std::vector<Ref<AlchemistPotChild>>& ListPotChild() const { return _row->Cells(); }
    engine::Button* ConfirmButton() const { return _dialogs->ConfirmButton(); }
    AlchemistPotRow& Row() const { return *_row; }  // it has the guide's scroll lock

    // Makes the pots whose time is up collectable, those out of sight too. Safe at any time.
    void FlipElapsedPots();
    void OnOffPots(float opacity);

    // ---- For the cells ----
    void OnClickUnlock(int index);
    void OnClickAlchemize(int index);
    void OnClickSkip(int index);
    void OnClickDeletePot(int index);
    void OnClickCollect(int index);
    void ChangePotToCollect(int index);
    void SettleBrews();  // a brew has ended, a cell has seen the clock go back, or an action was refused

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using PotAction = AlchemistViewActionList;

    void Load();
    void BuildCells(BrekAlchemistPotData data);
    void ShowNewlyWonPots();

    void BeginTap();
    bool CanPay(BrekConstant::CurrencyType currency, int cost);
    bool Send(int index, PotAction action);
    void OnActionDone(int index, PotAction action, Pot pot);
    void UpdatePotChild(int index, Pot pot);
    void AnnounceStatus(int index, AlchemistStatusPot previous);

    std::vector<int> IndexesOf(AlchemistStatusPot status) const;
    void RefreshBatchButtonsState();
    void OnClickClaimAll();
    void OnClickStartAll();

    Ref<AlchemistPotRow> _row;
    Ref<AlchemistDialogs> _dialogs;
    Ref<engine::Button> _btnBack, _btnClaimAll, _btnStartAll;
    int _numberPot = 12;

    BrekAlchemistPotData _data;
    bool _isDoneIsInit = false;
    bool _settling = false;   // asked for this frame
    std::string _guideSteps;  // the guide's four steps: brew, hurry, collect, the reward's notice
    std::unique_ptr<AlchemistGuideRunner> _guideRunner;
};

}  // namespace game
