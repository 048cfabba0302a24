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

std::string_view DiskTroubleNotice::TitleOf(DiskTrouble trouble, bool afterAKeptChange) {
    if (!afterAKeptChange) return "NOT_SAVED_TITLE";
    return trouble == DiskTrouble::Full ? "DISK_FULL_TITLE" : "DISK_TROUBLE_TITLE";
}

std::string_view DiskTroubleNotice::TextOf(DiskTrouble trouble, bool afterAKeptChange) {
    switch (trouble) {
        case DiskTrouble::Full: return afterAKeptChange ? "DISK_FULL_KEPT_TEXT" : "DISK_FULL_TEXT";
        case DiskTrouble::ReadOnly: return afterAKeptChange ? "DISK_READ_ONLY_KEPT_TEXT" : "DISK_READ_ONLY_TEXT";
        case DiskTrouble::Failing: break;
    }
    return afterAKeptChange ? "DISK_FAILING_KEPT_TEXT" : "DISK_FAILING_TEXT";
}

void DiskTroubleNotice::OnCreate() {
    if (!Register()) return;
    OnDiskTrouble().Subscribe(this, [this](const DiskRefusal& refusal) { Hear(refusal.trouble, refusal.aside); });
    engine::Preferences::OnSaveFailed().Subscribe(this, [this](std::error_code why) { Hear(TroubleOf(why)); });
    platform::OnDurableWriteRefused().Subscribe(this, [this](std::error_code why) { Hear(TroubleOf(why)); });
}

// The store is in the middle of giving its work up: the notice waits for the next frame. Of several writes refused
// meanwhile, one that is no write aside after a kept action is the action's own, and is told. The player who was last
// told that what they did was saved is told of an action refused after it, however soon.
void DiskTroubleNotice::Hear(DiskTrouble trouble, bool afterAKeptChange) {
    const bool toldOfTheSame = afterAKeptChange || !_lastToldAfterAKeptChange;
    if (toldOfTheSame && engine::RealTime() - _lastToldAt < kQuietSeconds) return;
    afterAKeptChange = afterAKeptChange && (!_heard || _heard->afterAKeptChange);
    if (!std::exchange(_heard, Refusal{trouble, afterAKeptChange})) engine::DelayedCall(this, 0, [this] { Tell(); });
}

void DiskTroubleNotice::Tell() {
    const Refusal refusal = std::exchange(_heard, std::nullopt).value_or(Refusal{DiskTrouble::Failing, false});
    _lastToldAt = engine::RealTime();
    _lastToldAfterAKeptChange = refusal.afterAKeptChange;
    BrekPopupManager* popups = BrekPopupManager::Instance();
    popups->ShowMessage(Tr(TitleOf(refusal.trouble, refusal.afterAKeptChange)),
                        Tr(TextOf(refusal.trouble, refusal.afterAKeptChange)));
    _shownOn = popups->GetPopup(BrekPopupManager::Id::PopupMessage, false);
    _unseen = _shownOn ? std::optional(refusal) : std::nullopt;
    if (_shownOn) _shownOn->onHide.Subscribe(this, [this] { _unseen.reset(); });
}

void DiskTroubleNotice::Update() {
    if (!_unseen || _shownOn || _heard) return;
    _heard = std::exchange(_unseen, std::nullopt);
    Tell();
}

}  // namespace game
