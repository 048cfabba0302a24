// Takes over the button on its node: each click then puts a copy of a template into the world.
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"

namespace game {
namespace {

constexpr Vec2 kCopyPosition{1, 1};

class ButtonDragTemplateView : public engine::Component {
public:
    FIELDS(_templateToInstantiate);

    void Start() override {
        Event<>& onClick = Get<engine::Button>()->onClick;
        onClick.Clear();
        onClick.Subscribe(this, [this] { engine::Instantiate(_templateToInstantiate)->SetPosition(kCopyPosition); });
    }

private:
    std::string _templateToInstantiate;
};

REGISTER_COMPONENT(ButtonDragTemplateView);

}  // namespace
}  // namespace game
