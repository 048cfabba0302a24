/*
 * Shows one of five tree nodes at a time and plays the change from one stage to the next. At rest
 * the stage follows the level. SetUpTree puts the tree one stage back, and GrowTree then brightens
 * a light on it, swaps the nodes and dims the new light. The flag set by the setup keeps
 * OnCheckTreeGrown from changing the stage after that.
 */
#include "menus/main_menu/garden_tree.h"

#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "menus/logic/tree_stages.h"
#include "menus/menu_common.h"

namespace game {
namespace {

constexpr float kGlowAlpha = 0.7f;
constexpr float kGlowSeconds = 2.5f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kDimSeconds = 1;

}  // namespace

REGISTER_COMPONENT(GardenTree);

void GardenTree::OnEnable() {
    MenuSignals::SetUpTree.Stream().Subscribe(this, &GardenTree::SetUpGrowth);
    MenuSignals::GrowTree.Stream().Subscribe(this, &GardenTree::Grow);
}

void GardenTree::OnDisable() {
    MenuSignals::SetUpTree.Stream().Unsubscribe(this);
    MenuSignals::GrowTree.Stream().Unsubscribe(this);
}

void GardenTree::OnCheckTreeGrown(int level) {
    if (!_forceStopCheckTreeGround) ShowOnly(TreeStages::AtRest(level, Menus::IsGameFinished()));
}

void GardenTree::ShowOnly(int stage) {
    for (int i = 0; i < std::ssize(treeLevel); ++i) treeLevel[i]->SetActive(i == stage);
}

void GardenTree::SetUpGrowth() {
    _forceStopCheckTreeGround = true;
    // At level 51, AfterGrowth gives 51 / 25 = 2, so the tree waits at stage 1.
    ShowOnly(TreeStages::BeforeGrowth(Menus::Player()->CurrentLevel()));
}

void GardenTree::Grow() {
    using engine::Ease;
    BrekAudioManager::Instance()->PlaySfxCutScene(AudioName::CutSceneTree);
    const int grown = TreeStages::AfterGrowth(Menus::Player()->CurrentLevel());
    ShowOnly(grown - 1);
    engine::Sequence(this)
        .Append(engine::TweenFade(treeLight[grown - 1], kGlowAlpha, kGlowSeconds).SetEase(Ease::Linear))
        .AppendInterval(kHoldSeconds)
        .AppendCallback([this, grown] {
            // The new light starts at the alpha that the old one has reached, 0.7, so the swap
            // makes no jump in brightness.
            ShowOnly(grown);
            treeLight[grown]->color.a = kGlowAlpha;
        })
        .AppendInterval(kHoldSeconds)
        .Append(engine::TweenFade(treeLight[grown], 0, kDimSeconds).SetEase(Ease::Linear))
        .OnRealTime();
}

}  // namespace game
