#include "engine/scene/register.h"

#include "core/constants.h"
#include "engine/scene/signals.h"

namespace game {

struct ShopData {
    std::string name;
    int quantity = 0;
};

// Lets a control announce a shop item without knowing who listens.
class BrekSignalSender : public engine::Component {
public:
    std::string streamCategory = BrekConstant::BrekCategory;
    BrekConstant::Signal streamName{};
    FIELDS(streamCategory, streamName);

    void SendShopItemSignal() {
        engine::SendSignal(streamCategory, base::EnumName(streamName), ShopData{"ShopItem", 1});
    }
};

REGISTER_COMPONENT(BrekSignalSender);

}  // namespace game
