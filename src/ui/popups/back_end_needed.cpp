/*
 * Takes a non-empty host in the settings as a back end; TellIfMissing returns true without one,
 * even when no popup manager exists to show the message.
 */
#include "ui/popups/back_end_needed.h"

#include "core/text/texts.h"
#include "platform/settings.h"
#include "ui/popups/popup_manager.h"

namespace game::BackEnd {

bool IsSet() {
    return !platform::Settings().host.empty();
}

bool TellIfMissing(std::string_view messageKey) {
    if (IsSet()) return false;
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->ShowMessage(Tr("NOTICE"), Tr(messageKey));
    return true;
}

}  // namespace game::BackEnd
