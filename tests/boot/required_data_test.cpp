#include "backend/client/api_utils.h"
#include "boot/story/get_required_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using RequiredDataTest = support::GameTest;

// Whatever was recorded before, the component starts over with nothing come, and its wait lasts until the sign-in.
TEST_F(RequiredDataTest, StartsOverAtNoneAndWaitsForTheSignIn) {
    StartOnStage();
    Ref<GetRequiredData> required = Node::Create("StartUp")->Add<GetRequiredData>();
    required->status = GetRequiredData::Done;
    Frames(3);
    EXPECT_EQ(required->status, GetRequiredData::None);
    EXPECT_TRUE(required->IsWaitingForSignIn());

    APIUtils::UpdateApiToken("token");
    Frames(2);
    EXPECT_FALSE(required->IsWaitingForSignIn());
    APIUtils::ResetApiToken();
}

}  // namespace
}  // namespace game
