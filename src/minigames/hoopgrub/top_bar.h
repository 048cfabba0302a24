// What a Hoopgrub run borrows from the game's small app shell: the top bar with the player's genes and the way home
// (over the result), the question before a run is left from its pause, the counter of finished runs that asks for a
// review, and the table of the game's sprites by name ("Text/spriteHG").
#pragma once

#include <set>
#include <string>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/screen_ids.h"

namespace game::hoopgrub {

class PanelCurrency final : public MiniGamePanel {
public:
    Ref<engine::Label> txtTitle, txtGenes;
    Ref<engine::Button> btnHome;
    FIELDS(txtTitle, txtGenes, btnHome);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickedHome();

    // While a result's genes are still on their way to the bar, it shows what the player had before them; released,
    // it counts up to the balance.
    static void HoldGenesAt(int genes);
    static void ReleaseGenes();

private:
    void UpdateGenes();

    PanelCurrencyProperties _properties{"", ""};
    bool _leaving = false;
};

class PanelConfirmQuit final : public MiniGamePanel {
public:
    Ref<engine::Button> btnYes, btnNo;
    Ref<TvFirstSelection> tvFirstSelection;
    FIELDS(btnYes, btnNo, tvFirstSelection);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickedYes(bool clickedByController);
    void OnClickedNo();

private:
    PanelConfirmQuitProperties _properties;
    bool _leaving = false;
};

// Finished runs, toward asking for a review.
class HoopgrubInAppReview {
public:
    static constexpr int SCORE_THRESHOLD = 1000;
    static constexpr int COMPLETE_RUN_THRESHOLD = 5;
    static constexpr char RUN_TIME_COUNT[] = "HGCompletedRuns";

    static HoopgrubInAppReview& Instance();

    void IncreaseCountRun();
    bool IsRunTimeSatisfied() const;
    bool IsScoreSatisfied(int score) const { return score >= SCORE_THRESHOLD; }
    // There is no review dialog on this platform; the count starts again when asked to.
    void ShowInAppReview(bool clearConditionCheck);
};

// The game's pictures by name, as its sprite list names them.
class SpriteManager final : public engine::Component {
public:
    static SpriteManager* Instance();
    engine::Picture GetUISprite(std::string_view name) const;  // none, with an error, for a name not listed

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::set<std::string, std::less<>> _sprites;
};

// A picture of the list, through the scene's sprite manager (or straight by name without one).
engine::Picture Sprite(std::string_view name);

}  // namespace game::hoopgrub
