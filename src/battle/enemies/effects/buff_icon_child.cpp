/*
 * Draws one status icon; ApplyState sets the picture and leaves the stack badge to UpdateNumber,
 * which can also run alone.
 */
#include "battle/enemies/effects/buff_icon_child.h"

#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace game {

REGISTER_COMPONENT(BrekBuffIconChild);

void BrekBuffIconChild::ApplyState(std::string_view icon, std::string_view bottle, int number) {
    _imageIconBuff->picture = engine::Picture(icon);
    UpdateNumber(number, bottle);
}

void BrekBuffIconChild::UpdateNumber(int number, std::string_view bottle) {
    // A number of 1 or less hides the badge; 2 shows the bottle with "2".
    const bool isStacked = number > 1;
    _imaBottle->GetNode()->SetActive(isStacked);
    _txtNumberBuff->GetNode()->SetActive(isStacked);
    if (!isStacked) return;
    _imaBottle->picture = engine::Picture(bottle);
    _txtNumberBuff->SetText(std::to_string(number));
}

}  // namespace game
