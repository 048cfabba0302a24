/*
 * Holds the menu's next destination and the pending collection in two separate globals, so setting
 * one leaves the other alone, and reading a flag does not clear it.
 */
#include "core/menu_destination.h"

#include "base/global.h"

namespace game::BrekUtils {

namespace {

struct Navigation {
    bool isShowMap = false;
    bool isShowLevelDetail = false;
};

struct GalleryDue {
    bool isDue = false;
};

}  // namespace

void SetShowLevelMap(bool isShowMap, bool isShowLevelDetail) {
    // Both flags are replaced together: (true, false) also drops an earlier request for the
    // detail.
    base::Global<Navigation>() = {isShowMap, isShowLevelDetail};
}

bool IsShowMap() {
    return base::Global<Navigation>().isShowMap;
}

bool IsShowLevelDetail() {
    return base::Global<Navigation>().isShowLevelDetail;
}

void SetGalleryDue(bool isDue) {
    base::Global<GalleryDue>().isDue = isDue;
}

bool IsGalleryDue() {
    return base::Global<GalleryDue>().isDue;
}

}  // namespace game::BrekUtils
