// The mini-game hub, the main menu's view `MiniGame`: the player's flower, nectar and genes with their ways into the
// shop, one card a configured mini-game, and the popups of a card's missions (detail, claim, the tower received).
// Starting a game replaces the menu scene with the game's; the game reports its own result and comes back here.
#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "minigames/hub/mini_game_card.h"

namespace game {

class MiniGameView final : public engine::Component {
public:
    FIELDS(components, txtNectar, txtFlower, txtGenes, buttonNectar, buttonFlower, buttonGenes, buttonBack,
           popUpMission, imgTower, txtTitle, imgProgress, txtProgress, progressBar, btnClaim, btnHidePopUp,
           overlayClaim, txtTowerRewardName, imgTowerReward, btnHideReward, missionShade);

    Ref<Node> components;
    Ref<engine::Label> txtNectar, txtFlower, txtGenes;
    Ref<engine::Button> buttonNectar, buttonFlower, buttonGenes, buttonBack;
    Ref<Node> popUpMission;
    Ref<engine::Image> imgTower;
    Ref<engine::Label> txtTitle;
    Ref<engine::Image> imgProgress;
    Ref<engine::Label> txtProgress;
    Ref<Node> progressBar;
    Ref<engine::Button> btnClaim, btnHidePopUp;
    Ref<Node> overlayClaim;
    Ref<engine::Label> txtTowerRewardName;
    Ref<engine::Image> imgTowerReward;
    Ref<engine::Button> btnHideReward;
    Ref<Node> missionShade;  // dims the hub behind the mission popup

    Event<bool> OnMinigameDownloading;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitUIs();
    void OnClickedPlay(const std::string& sceneName);
    void HideViewMiniGame();
    void OnClickedNectar();
    void OnClickedFlowers();
    void OnClickedGenes();
    void OnFlowerChanged(int amount) { txtFlower->SetPlainText(std::to_string(amount)); }
    void OnNectarChanged(int amount) { txtNectar->SetPlainText(std::to_string(amount)); }
    void OnGenesChanged(int amount) { txtGenes->SetPlainText(std::to_string(amount)); }
    void PlaySfxButton();
    void PlaySfxPopup();
    void OnPlaysChanged();

    void OnOpenMissionDetail(MiniGameMission& mission, Vec2 missionPosition);
    void ResetPopUp();
    void HidePopUpMission();
    void OnClickedClaim();
    void ShowPopUpReward();
    void HidePopUpReward();

    // A card is ready or its download has failed: the cards may start again, unless another one still downloads, in
    // which case that card waits with the others.
    void DownloadEnded(MiniGameViewComponent& card);

    bool IsMiniGameLoaded() const { return isMiniGameLoaded; }
    std::vector<MiniGameViewComponent*> Cards() const;

private:
    engine::Routine SetUpCards();
    void SceneLoadComplete(bool succeeded);

    bool isMiniGameLoaded = false;
    std::shared_ptr<engine::SceneOperation> loadSceneAsync;
    Ref<MiniGameMission> _missionCached;
    MissionData _claimed;  // the mission of the reward overlay
};

}  // namespace game
