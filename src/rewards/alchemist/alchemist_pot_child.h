// One of the alchemist's pots: its jar, what is brewing and for how long, and the buttons that its status allows.
// It decides nothing: every button calls the screen.
#pragma once

#include "core/constants.h"
#include "core/player/alchemist_pot_data.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class AlchemistView;

class AlchemistPotChild : public engine::Component {
public:
    FIELDS(_btnCollect, _btnUnlock, _btnSkip, _btnAlchemize, _btnDeletePot, _receive, _imaReceive, _txtNumReward, _jar,
           _txtTime, _txtCostUnlock, _txtCostSkip, _txtCostAlchemize, _newPotEffect);

    void Init(AlchemistView& view, int index, const BrekAlchemistPotData& costs);
    void Show(const Pot& pot);
    void InitPotChild(AlchemistStatusPot status);  // its parts and its jar

    int Index() const { return _index; }  // the pot's id, less one
    AlchemistStatusPot Status() const { return _status; }
    bool IsBrewDone(std::int64_t nowUnixMs) const;
    engine::Button* GetActiveButton() const;
    engine::Image* ImageReward() const { return _imaReceive.Get(); }
    // The top edge, in world units, of what stands on the pot's table: its jar, and its Stop button while that shows.
    float TopOfJar() const;

    void UpdateImaJar(BrekConstant::AlchemistAnimation animation, float speed);
    void SetJarOpacity(float opacity) { _jar->color = base::kWhite.WithAlpha(opacity); }
    void PlayAnimNewSlotUnlock();
    void ForceStopAnimUnlock();
    void PlayAnimSkipAlchemist();

    void Update() override;

private:
    std::int64_t MsLeft();
    void ShowTime(std::int64_t seconds);

    Ref<engine::Button> _btnCollect, _btnUnlock, _btnSkip, _btnAlchemize, _btnDeletePot;
    Ref<Node> _receive;
    Ref<engine::Image> _imaReceive;
    Ref<engine::Label> _txtNumReward;
    Ref<engine::Rig> _jar;
    Ref<engine::Label> _txtTime, _txtCostUnlock, _txtCostSkip, _txtCostAlchemize;
    Ref<Node> _newPotEffect;

    Ref<AlchemistView> _view;
    int _index = -1;
    AlchemistStatusPot _status = AlchemistStatusPot::BLOCKED;
    std::int64_t _startedAt = 0;    // Unix milliseconds
    std::int64_t _shownStart = -1;  // the pot's own, which _startedAt may have been moved from
    int _durationMins = 0;
    engine::Job _unlockEffectTimer;
};

}  // namespace game
