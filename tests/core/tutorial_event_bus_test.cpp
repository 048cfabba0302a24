/*
 * Checks who hears a published tutorial event when handlers subscribe, unsubscribe or throw during
 * the publish.
 */
#include "core/tutorials/tutorial_event_bus.h"
#include "support/game_test.h"

namespace game {
namespace {

using EventBusTest = support::GameTest;
using namespace TutorialEventBus;
using enum TutorialEventType;

TEST_F(EventBusTest, APublishReachesThoseWhoListenedAsItBegan) {
    StartOnStage();
    std::string heard;
    base::SubscriptionId second = 0;
    // The first publish reaches this handler and still the second, though it was just removed, but
    // not the new one, giving a2. The next finds the second gone and the new one there, giving b3.
    // After Clear nobody hears 'c'.
    Subscribe(TowerDeployed, this, [&](const std::any& payload) {
        heard += std::any_cast<char>(payload);
        Unsubscribe(TowerDeployed, second);
        Subscribe(TowerDeployed, this, [&](const std::any&) { heard += '3'; });
    });
    second = Subscribe(TowerDeployed, this, [&](const std::any&) { heard += '2'; });
    {
        const base::Tracked gone;
        // The owner is destroyed at the closing brace, and its subscription goes with it.
        Subscribe(TowerDeployed, &gone, [&](const std::any&) { heard += '!'; });
    }

    Publish(TowerDeployed, 'a');
    Publish(PollenCollected);
    Publish(TowerDeployed, 'b');
    Clear();
    Publish(TowerDeployed, 'c');
    EXPECT_EQ(heard, "a2b3");
}

TEST_F(EventBusTest, AHandlerThatThrowsEndsThePublishButNotThePublisher) {
    StartOnStage();
    Allow("a faulty step");
    Subscribe(PlayClicked, this, [](const std::any&) { throw std::runtime_error("a faulty step"); });
    Subscribe(PlayClicked, this, [](const std::any&) { ADD_FAILURE(); });
    EXPECT_NO_THROW(Publish(PlayClicked));
}

}  // namespace
}  // namespace game
