#include "ui/popups/disk_trouble_notice.h"

#include "base/disk_full.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "platform/store/durable_file.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

DiskTrouble TroubleOf(std::error_code why) {
    if (base::IsDiskFull(why)) return DiskTrouble::Full;
    if (why == std::errc::read_only_file_system || why == std::errc::permission_denied ||
        why == std::errc::operation_not_permitted)
        return DiskTrouble::ReadOnly;
    return DiskTrouble::Failing;
}

}  // namespace

REGISTER_COMPONENT(DiskTroubleNotice);

std::string_view DiskTroubleNotice::TextOf(DiskTrouble trouble) {
    switch (trouble) {
        case DiskTrouble::Full: return "DISK_FULL_TEXT";
        case DiskTrouble::ReadOnly: return "DISK_READ_ONLY_TEXT";
        case DiskTrouble::Failing: break;
    }
    return "DISK_FAILING_TEXT";
}

void DiskTroubleNotice::OnCreate() {
    if (!Register()) return;
    OnDiskTrouble().Subscribe(this, &DiskTroubleNotice::Hear);
    engine::Preferences::OnSaveFailed().Subscribe(this, [this](std::error_code why) { Hear(TroubleOf(why)); });
    platform::OnDurableWriteRefused().Subscribe(this, [this](std::error_code why) { Hear(TroubleOf(why)); });
}

// The store is in the middle of giving its work up: the notice waits for the next frame.
void DiskTroubleNotice::Hear(DiskTrouble trouble) {
    if (engine::RealTime() - _lastToldAt < kQuietSeconds) return;
    if (!std::exchange(_heard, trouble)) engine::DelayedCall(this, 0, [this] { Tell(); });
}

void DiskTroubleNotice::Tell() {
    const DiskTrouble trouble = std::exchange(_heard, std::nullopt).value_or(DiskTrouble::Failing);
    _lastToldAt = engine::RealTime();
    BrekPopupManager* popups = BrekPopupManager::Instance();
    popups->ShowMessage(Tr("NOT_SAVED_TITLE"), Tr(TextOf(trouble)));
    _shownOn = popups->GetPopup(BrekPopupManager::Id::PopupMessage, false);
    _unseen = _shownOn ? std::optional(trouble) : std::nullopt;
    if (_shownOn) _shownOn->onHide.Subscribe(this, [this] { _unseen.reset(); });
}

void DiskTroubleNotice::Update() {
    if (!_unseen || _shownOn || _heard) return;
    _heard = std::exchange(_unseen, std::nullopt);
    Tell();
}

}  // namespace game
