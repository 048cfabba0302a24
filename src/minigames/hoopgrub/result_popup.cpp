#include "minigames/hoopgrub/result_popup.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/run_summary.h"
#include "minigames/hoopgrub/top_bar.h"
#include "minigames/hub/framework/result_report.h"

namespace game::hoopgrub {

REGISTER_COMPONENT(ResultPopup);

namespace {

constexpr float kRowSlideSeconds = 0.15f;
constexpr float kRowRestX = 616;                            // a mission row's place in its strip
constexpr float kRowSlideFrom = kRowRestX + 1400;           // right of the panel
constexpr float kFlightSpeed = 10;                          // camera units a second
constexpr float kCanvasPerCameraUnit = 100;                 // the camera shows 10.8 units of the 1080 canvas
constexpr float kTotalAfterFlight = 1 + 0.05f * 9;          // 1 s after the last of the ten icons set off
constexpr float kRibbonFrom = 0.6f, kRibbonSeconds = 0.3f;  // the score's ribbon springs in

int Genes() {
    const auto user = BrekDataManager::Instance()->GetUserData();
    return user ? user->Genes() : 0;
}

CachedScoreData Summary(const ResultPopupProperties& run) {
    return {.surviveTime = run.surviveTime,
            .good = run.good,
            .great = run.great,
            .perfect = run.perfect,
            .unstoppable = run.unstoppable,
            .lastScore = TotalScore(
                {.good = run.good, .great = run.great, .perfect = run.perfect, .unstoppable = run.unstoppable})};
}

}  // namespace

void ResultPopup::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<ResultPopupProperties>(&properties)) _properties = *given;
}

void ResultPopup::OnCreate() {
    if (btnHome) btnHome->onClick.Subscribe(this, [this] { OnClickedHome(); });
    if (btnNext) btnNext->onClick.Subscribe(this, [this] { OnClickedNext(); });
    if (btnPlayAgain) btnPlayAgain->onClick.Subscribe(this, [this] { OnClickedPlayAgain(); });
}

void ResultPopup::OnEnable() {
    _leaving = false;
    _reported = false;
    _genesReward = 0;
    _completedAnimations = 0;
    _genesBefore = Genes();
    FindGenesBox();
    PanelCurrency::HoldGenesAt(_genesBefore);  // until the genes have flown into it
    if (txtTotalGenes) txtTotalGenes->SetNumber(_genesBefore);

    const CachedScoreData run = Summary(_properties);
    if (contentResult) contentResult->SetActive(true);
    if (contentReward) contentReward->SetActive(false);
    // Home stays hidden on a phone (the top bar leads home); a TV has no top-bar button, so it leads home here.
    if (btnNext) btnNext->GetNode()->SetActive(false);
    if (btnHome) btnHome->GetNode()->SetActive(PlatformUtils::IsTV());
    if (btnPlayAgain) btnPlayAgain->GetNode()->SetActive(false);
    totalScore->SetPlainText("0");
    txtGenesReward->SetPlainText("0");
    txtBestScore->SetNumber(PlayerPrefKey::GetCachedIntData(PrefKey::BestScore));
    // The ribbon over the panel waits for its words until the total has been counted.
    if (txtResultNotify) {
        txtResultNotify->SetPlainText("");
        txtResultNotify->GetNode()->SetActive(false);
    }
    for (const Ref<MiniGameMissionComponent>& row : _missionComponent) {
        if (row) row->GetNode()->SetActive(false);
    }
    const int score = run.lastScore;
    const Ref<ResultPopup> owner = this;
    MiniGameReport::Report(BrekMiniGame::MINI_HOOPGRUB, score,
                           {this,
                            [owner](int reward) {
                                if (!owner) return;
                                owner->_genesReward = reward;
                                if (reward != 0) owner->RewardCount();
                                if (reward == 0) PanelCurrency::ReleaseGenes();
                            },
                            [owner](const std::vector<MissionData>& missions) {
                                if (!owner) return;
                                owner->_reported = true;
                                owner->FillMissions(missions);
                            }});

    StoreRun(run);  // the best score rises now; its text follows once the total is counted
    CountPoints();
    HoopgrubInAppReview& review = HoopgrubInAppReview::Instance();
    review.IncreaseCountRun();
    if (_properties.surviveTime >= TIME_PLAY_THRESHOLD || review.IsRunTimeSatisfied()) review.ShowInAppReview(true);
    if (tvFirstSelection) {
        if (PlatformUtils::IsTV() && btnHome) {
            tvFirstSelection->SetSelectionTo(btnHome.Get());
        } else {
            tvFirstSelection->SetSelection();
        }
    }
}

void ResultPopup::CountPoints() {
    const std::pair<Ref<engine::Label>, int> counts[] = {{goodPoint, _properties.good},
                                                         {greatPoint, _properties.great},
                                                         {perfectPoint, _properties.perfect},
                                                         {unstoppablePoint, _properties.unstoppable}};
    const Ref<ResultPopup> owner = this;
    for (const auto& [label, count] : counts) {
        minigame::CountNumber(*label, 0, count, countPointDuration, [owner] {
            if (owner && ++owner->_completedAnimations == 4) {
                owner->_completedAnimations = 0;
                owner->OnPointsCounted();
            }
        });
    }
}

void ResultPopup::OnPointsCounted() {
    const int score = Summary(_properties).lastScore;
    const Ref<ResultPopup> owner = this;
    minigame::CountNumber(*totalScore, 0, score, countTotalScoreDuration, [owner, score] {
        if (!owner) return;
        owner->txtBestScore->SetNumber(PlayerPrefKey::GetCachedIntData(PrefKey::BestScore));
        if (Ref<engine::Label> notify = owner->txtResultNotify) {
            notify->SetKey("DP_GOT_SCORE", {std::to_string(score)});
            Node* ribbon = notify->GetNode();
            ribbon->SetActive(true);
            ribbon->SetScale(kRibbonFrom);
            engine::TweenScale(ribbon, 1, kRibbonSeconds).SetEase(engine::Ease::OutBack).OnRealTime();
        }
    });
}

// The genes earned count up, fly into the top bar's counter, and the balance there counts up to the new one.
void ResultPopup::RewardCount() {
    const Ref<ResultPopup> owner = this;
    minigame::CountNumber(*txtGenesReward, 0, _genesReward, counttxtGenesRewardDuration, [owner] {
        if (!owner || !owner->GetNode()->IsActive()) return;
        PlaySound(AudioName::ScoreCalculate);
        owner->FindGenesBox();
        Node* icon = owner->imgGenes.Get();
        Node* target = owner->_genesBox       ? owner->_genesBox.Get()
                       : owner->txtTotalGenes ? owner->txtTotalGenes->GetNode()
                                              : nullptr;
        if (icon && target && icon->Parent() && icon->Parent()->Parent()) {
            minigame::BurstRewardIcons(*icon, *icon->Parent()->Parent(), target->Position(), kFlightSpeed, {},
                                       kCanvasPerCameraUnit);
        }
        // The total counts up once, and only then does the top bar go back to following the balance itself.
        owner->After(kTotalAfterFlight, [owner] {
            if (!owner) return;
            if (!owner->txtTotalGenes) return PanelCurrency::ReleaseGenes();
            const int genes = Genes();
            minigame::CountNumber(*owner->txtTotalGenes, genes - owner->_genesReward, genes, countTotalScoreDuration,
                                  [] { PanelCurrency::ReleaseGenes(); });
        });
    });
}

void ResultPopup::FindGenesBox() {
    if (!_genesBox) _genesBox = engine::FindNodeWithTag("NectarBox");
    if (auto* bar = engine::FindComponent<PanelCurrency>(); bar && !txtTotalGenes) txtTotalGenes = bar->txtGenes;
}

void ResultPopup::FillMissions(const std::vector<MissionData>& missions) {
    std::vector<Ref<MiniGameMissionComponent>> rows;
    for (size_t i = 0; i < _missionComponent.size() && i < missions.size(); ++i) {
        if (!_missionComponent[i]) continue;
        _missionComponent[i]->SetUp(missions[i]);
        Node* row = _missionComponent[i]->GetNode();
        row->SetActive(true);
        row->SetAnchoredPosition({kRowSlideFrom, row->AnchoredPosition().y});
        rows.push_back(_missionComponent[i]);
    }
    // One after another, each as the one before arrives.
    engine::Sequence slide(this);
    for (const Ref<MiniGameMissionComponent>& row : rows) {
        slide.Append(
            engine::TweenAnchoredMoveX(row->GetNode(), kRowRestX, kRowSlideSeconds).SetEase(engine::Ease::Linear));
    }
    slide.OnRealTime();
}

// Play again is offered only once this run's report has refreshed the stored free plays and while one is left, so a
// run started here is never reported as free on a ticket that was not there.
bool ResultPopup::CanPlayAgain() const {
    return _reported && BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_HOOPGRUB) >= 1;
}

void ResultPopup::Update() {
    if (btnPlayAgain && !_leaving) btnPlayAgain->GetNode()->SetActive(CanPlayAgain());
}

void ResultPopup::OnClickedPlayAgain() {
    if (_leaving || !CanPlayAgain()) return;
    PlaySound(AudioName::ButtonClick);
    engine::SendMessage(MessageType::OnGameStateChange, State::Idle);
    if (UIManager* panels = UIManager::Instance()) {
        panels->HidePanel(ScreenID::ResultPopup);
        panels->HidePanel(ScreenID::PanelCurrency);
        panels->HidePanel(ScreenID::MainMenu);
    }
    GamePlayController::StartGame();
    PlayMusic(AudioName::GameplayDefault, true, true);
}

void ResultPopup::OnClickedHome() {
    if (std::exchange(_leaving, true)) return;
    PlaySound(AudioName::ButtonClick);
    MiniGameReport::ReturnToHub(std::nullopt, [] { engine::SetTimeScale(1); });
}

void ResultPopup::OnDisable() {
    PanelCurrency::ReleaseGenes();
    StopRoutines();
    engine::KillTweens(this);
    // The gene icons still in flight go with the panel.
    if (imgGenes && imgGenes->Parent() && imgGenes->Parent()->Parent()) {
        for (Node* child : imgGenes->Parent()->Parent()->Children()) {
            if (child->Get<ResultPopupGenesVFX>()) child->Destroy();
        }
    }
}

}  // namespace game::hoopgrub
