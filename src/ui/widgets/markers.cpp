// Components that do nothing but say what their node is.
#include "engine/scene/register.h"

namespace game {
namespace {

class ChangeAvatarView : public engine::Component {};
class ChangeUserNameView : public engine::Component {};
class MovingAgent : public engine::Component {};

REGISTER_COMPONENT(ChangeAvatarView);
REGISTER_COMPONENT(ChangeUserNameView);
REGISTER_COMPONENT(MovingAgent);

}  // namespace
}  // namespace game
