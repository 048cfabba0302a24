// Reveals the tower or power-up that a win has unlocked: its card jumps in, then slides aside for its description.
// Continuing, at any moment, hands over to the victory panel.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class BrekUnlockNewTower : public engine::Component {
public:
    FIELDS(_card, _btnRecive, _imaEffect, _positionJum, _positionMove, _btnContinue, _btnOpenResult, _txtTitle,
           _picture, _txtName, _txtContent, _txtPollen);

    Event<> onContinue;

    // False, with nothing shown, when the player has no record of it or the game does not know it.
    bool BeginUnlockTower(const std::string& tower);
    bool BeginUnlockPower(const std::string& power);

    void OnCreate() override;

private:
    void Begin(std::string_view titleKey, std::string_view nameKey, engine::Picture picture, const std::string& text);
    void Open();
    void OnClickContinue();

    Ref<Node> _card;
    Ref<engine::Button> _btnRecive;
    Ref<Node> _imaEffect;  // all that shows once the card is open
    Ref<Node> _positionJum;
    Ref<Node> _positionMove;
    Ref<engine::Button> _btnContinue;
    Ref<engine::Button> _btnOpenResult;
    Ref<engine::Label> _txtTitle;
    Ref<engine::Image> _picture;
    Ref<engine::Label> _txtName;
    Ref<engine::Label> _txtContent;
    Ref<engine::Label> _txtPollen;
    bool _activeAnim = false;  // it opens only once
};

}  // namespace game
