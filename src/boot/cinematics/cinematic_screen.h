// What every screen that shows a cinematic has in common: a player, a skip button, and one closing for each time that
// it is shown, whichever of the film's end, the button and the screen's own going comes first.
#pragma once

#include "boot/cinematics/cinematic_player.h"
#include "engine/widgets/button.h"

namespace game {

template <class Base = engine::Component>
class CinematicScreen : public Base {
public:
    FIELDS(_cinematicPlayer, _btnSkip);

    void OnEnable() override {
        _isClosing = _isPlaying = false;
        _btnSkip->GetNode()->SetActive(true);
        _btnSkip->onClick.Unsubscribe(this);
        _btnSkip->onClick.Subscribe(this, [this] { OnClickedSkip(); });
    }

    void OnClickedSkip() {
        if (_isClosing) return;
        if (_isPlaying && _cinematicPlayer) return _cinematicPlayer->RequestSkip();
        Close(CinematicCompletionReason::Skipped);
    }

protected:
    virtual void OnClosing(CinematicCompletionReason reason) = 0;

    // False when there is no player to play it.
    bool TryPlay(CinematicType type) {
        if (!_cinematicPlayer) return false;
        _isPlaying = true;
        _cinematicPlayer->Play(type, base::Owned(this, [this] { OnCinematicFinished(); }));
        return true;
    }

    void OnCinematicFinished() {
        Close(_cinematicPlayer ? _cinematicPlayer->LastCompletionReason() : CinematicCompletionReason::Failed);
    }

    void Close(CinematicCompletionReason reason) {
        if (!std::exchange(_isClosing, true)) OnClosing(reason);
    }

    void FailNextFrame() {
        this->After(0, [this] { Close(CinematicCompletionReason::Failed); });
    }

    Ref<BrekCinematicPlayer> _cinematicPlayer;
    Ref<engine::Button> _btnSkip;
    bool _isClosing = false;
    bool _isPlaying = false;
};

}  // namespace game
