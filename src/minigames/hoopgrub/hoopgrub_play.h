// Hoopgrub's play area, under the shared run: the turning ring with its knob and four hit-point markers, the
// thrower's court, the lap's grade face and banner, the break lap's panel and Skip. It feeds the frames and the taps
// on the "HGGamePlay" layer (or the confirm key) to the run's rules, shows what they decide, and ends the shared run
// with the score once the player skips or the losing music is nearly over. The run's summary and best score are kept;
// from the result a new run can be started here while a free play is left.
#pragma once

#include <memory>
#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hoopgrub/logic/round.h"
#include "minigames/hub/framework/agent_animation.h"

namespace game::hoopgrub {

// The game's sounds and music in its audio manager's table.
enum HGAudio { Hit = 1, Miss = 2, Good = 3, Great = 4, Perfect = 5, Unstoppable = 6, ButtonClick = 7, GameLose = 20 };

class HoopgrubPlay final : public engine::Component {
public:
    Ref<Node> ring;  // turns; the knob rides on it
    Ref<engine::Image> circleImage, knob;
    std::vector<Ref<engine::Image>> markers;  // by point index: 0 at the top, then clockwise 1, 2, 3
    Ref<engine::Image> face;
    Ref<minigame::AgentAnimation> banner, thrower, ball, hoopBack, hoopFront;
    Ref<engine::Label> txtScore, bannerWord;
    Ref<Node> keepTheBeat;
    Ref<Node> breakPanel;
    Ref<engine::Image> breakFill, breakFace;
    Ref<engine::Label> breakTime;
    Ref<engine::Button> btnSkip;
    Ref<engine::Button> btnPlayAgain;  // on the result panel
    FIELDS(ring, circleImage, knob, markers, face, banner, bannerWord, thrower, ball, hoopBack, hoopFront, txtScore,
           keepTheBeat, breakPanel, breakFill, breakFace, breakTime, btnSkip, btnPlayAgain);

    void Start() override;
    void Update() override;

    const Round* GetRound() const { return _round.get(); }

private:
    void Wire();
    bool Tapped() const;
    void ShowPoint(int index, bool hit, Score cached);
    void ShowLap(Score score);
    void ApplyVisible();
    void Play(int sound);
    void Agents(bool scored);
    void Finish();
    bool CanPlayAgain() const;
    void OnClickedPlayAgain();

    std::unique_ptr<Round> _round;
    bool _started = false, _finished = false, _hintShown = false, _restarting = false;
    float _alpha = 1, _faceSeconds = 0, _wordSeconds = 0;
    std::vector<float> _pop;  // seconds left of each marker's pop
};

}  // namespace game::hoopgrub
