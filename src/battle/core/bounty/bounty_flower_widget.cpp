/*
 * Shows the player's flowers while new ones fly in, and hides again after the last has landed.
 * ShowForIncomingFlower and Receive must be called in pairs, as they raise and lower the count of
 * flowers in flight that holds off the hiding.
 */
#include "battle/core/bounty/bounty_flower_widget.h"

#include "battle/core/game_play_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "core/player/data_manager.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kCountSeconds = 0.35f;
constexpr float kShortestHoldSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(BountyFlowerWidget);

int BountyFlowerWidget::PlayersFlowers() {
    return BrekDataManager::Instance()->GetUserData()->Flower();
}

Node* BountyFlowerWidget::ShowForIncomingFlower() {
    ++_flowersInFlight;
    // A timer left from an earlier flower would otherwise hide the counter while this one is still
    // flying.
    _hide.Stop();
    GetNode()->SetActive(true);
    PlaceUnderPollenCounter();
    _amountText->SetNumber(PlayersFlowers());
    return _target ? _target.Get() : GetNode();
}

void BountyFlowerWidget::Receive(int flowersBefore) {
    // Stops the previous count, so that two tweens do not write to the same label.
    _count.Kill();
    _count = engine::TweenInt(this, flowersBefore, PlayersFlowers(), kCountSeconds, [this](int flowers) {
                 _amountText->SetNumber(flowers);
             }).OnRealTime();
    // Held at zero, since a negative count would cancel out the next flower and hide the counter
    // too early.
    _flowersInFlight = std::max(_flowersInFlight - 1, 0);
    if (_flowersInFlight > 0) return;
    _hide.Stop();
    _hide = After(std::max(_holdSeconds, kShortestHoldSeconds), [this] { GetNode()->SetActive(false); });
}

void BountyFlowerWidget::PlaceUnderPollenCounter() {
    BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    const GamePlayTopView* topBar = battle ? battle->GamePlayTopUI() : nullptr;
    const Node* pollen = topBar ? topBar->GetPollenCounterRect() : nullptr;
    if (!pollen) return;
    const base::Rect counter = engine::ScreenRect(*pollen);
    const Vec2 half = GetNode()->WorldRect().Size() / 2.0f;
    // Puts the top edge on the counter's lower edge, before the offset. With that edge at 900 and
    // a half height of 30, the centre goes to 870.
    const Vec2 place = Vec2(counter.Center().x, counter.min.y - half.y) + _offsetFromPollen;
    // Keeps the left edge on the screen: with a half width of 80, a centre at 50 is moved to 80.
    GetNode()->SetPosition({std::max(place.x, half.x), place.y});
}

}  // namespace game
