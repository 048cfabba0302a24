// One status icon: its picture, and a bottle with a number when the effect is stacked.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BrekBuffIconChild : public engine::Component {
public:
    FIELDS(_imageIconBuff, _imaBottle, _txtNumberBuff);

    void ApplyState(std::string_view icon, std::string_view bottle, int number);
    void UpdateNumber(int number, std::string_view bottle);

private:
    Ref<engine::Image> _imageIconBuff;
    Ref<engine::Image> _imaBottle;
    Ref<engine::Label> _txtNumberBuff;
};

}  // namespace game
