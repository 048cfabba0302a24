// Announces a new reward portal or the alchemist: its emblem comes in, grows and may fly to its button on the main
// menu.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "ui/popups/popup_base.h"

namespace game {

NAMED_ENUM(UnlockType, MINI_STINGFALL, MINI_HOOPGRUB, MINI_CYCLOPUFF, ALCHEMIST);

struct UnlockMinigameParam {
    UnlockType unlockType{};
    std::string textAction{};  // the tutorial step's own words, which the popup does not show
    std::string textButtonAction{};
    bool isMoveToTarget = false;  // else it waits for Close
    float timeBlockClicked = 0;   // real seconds for which Close is ignored
};

class BrekPopupUnlockMinigame : public BrekPopupBase<UnlockMinigameParam> {
public:
    using Param = UnlockMinigameParam;

    FIELDS(txtUnlockTitle, txtUnlockDesc, txtUnlock1, words, skeleton, content, effect, particleEffectRewardPortal,
           ButtonGo);

    Ref<engine::Button> ButtonGo;  // closes it; the tutorials point at it

    // Close is ignored for a while after it shows, so that a tap meant for what was below does not dismiss it.
    bool IsBlockingClicks() const;
    float BlockedSecondsLeft() const;  // real seconds
    void OnClickedClose();

    void OnCreate() override;

private:
    void OnSetProperties() override;
    engine::Routine Animate();
    engine::Routine DoMoveToTarget();
    void AnnounceClosed();

    Ref<engine::Label> txtUnlockTitle;
    Ref<engine::Label> txtUnlockDesc;
    Ref<engine::Label> txtUnlock1;  // the feature's name
    Ref<Node> words;                // they stay behind when the emblem flies
    Ref<engine::Rig> skeleton;
    Ref<Node> content;
    Ref<Node> effect;
    Ref<engine::ParticleSystem> particleEffectRewardPortal;
    double _blockedUntil = 0;  // real time
    bool _announced = false;
};

}  // namespace game
