/*
 * Keeps one chosen damage type, or 0 for all, and answers through Admits whether a type passes. A
 * tap stores the choice first and raises onChanged after, so a subscriber that asks Admits gets
 * the new answer; ShowAll changes the choice without raising it.
 */
#include "progression/gallery/gallery_sort.h"

#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr Color kLeftOut{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REGISTER_COMPONENT(BaseGallerySort);

void BaseGallerySort::OnCreate() {
    for (int type = 0; type < std::ssize(_buttons); ++type) {
        _buttons[type]->onClick.Subscribe(this, [this, type] { OnClickedSort(type); });
    }
}

void BaseGallerySort::OnClickedSort(int sortType) {
    SetIconSort(sortType == _sortType ? kAll : sortType);
    onChanged.Raise();
    PlayButtonSound();
}

void BaseGallerySort::SetIconSort(int sortType) {
    _sortType = sortType;
    for (int type = 1; type < std::ssize(_buttons); ++type) {
        // Button 0 has no marker, so button 3 goes with marker 2.
        _markers[type - 1]->SetActive(type == sortType);
        for (auto* image : _buttons[type]->GetNode()->GetAllInChildren<engine::Image>()) {
            image->color = Admits(type) ? base::kWhite : kLeftOut;
        }
    }
}

}  // namespace game
