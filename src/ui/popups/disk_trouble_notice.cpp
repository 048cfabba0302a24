#include "ui/popups/disk_trouble_notice.h"

#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using base::DiskTrouble;
using base::WriteKind;

// A message on the screen, or coming onto it.
bool AMessageShows() {
    const engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(BrekPopupManager::Id::PopupMessage, false);
    return popup && (popup->IsVisible() || popup->IsShowing());
}

}  // namespace

REGISTER_COMPONENT(DiskTroubleNotice);

std::string_view DiskTroubleNotice::TitleOf(DiskTrouble trouble, WriteKind kind) {
    if (kind == WriteKind::PlayersAction) return "NOT_SAVED_TITLE";
    return trouble == DiskTrouble::Full ? "DISK_FULL_TITLE" : "DISK_TROUBLE_TITLE";
}

std::string_view DiskTroubleNotice::TextOf(DiskTrouble trouble, WriteKind kind) {
    if (kind == WriteKind::PaidOrder) return "PURCHASE_KEPT_TEXT";
    const bool kept = kind == WriteKind::Aside;
    switch (trouble) {
        case DiskTrouble::Full: return kept ? "DISK_FULL_KEPT_TEXT" : "DISK_FULL_TEXT";
        case DiskTrouble::ReadOnly: return kept ? "DISK_READ_ONLY_KEPT_TEXT" : "DISK_READ_ONLY_TEXT";
        case DiskTrouble::Failing: break;
    }
    return kept ? "DISK_FAILING_KEPT_TEXT" : "DISK_FAILING_TEXT";
}

void DiskTroubleNotice::TellRefusal(const base::WriteRefusal& refusal) {
    if (DiskTroubleNotice* notice = Instance()) notice->Hear(refusal);
}

void DiskTroubleNotice::OnCreate() {
    if (!Register()) return;
    base::OnWriteRefused().Subscribe(this, [this](const base::WriteRefusal& refusal) { Hear(refusal); });
    base::OnWriteKept().Subscribe(this, [this] { _toldSinceTheLastWrite = false; });
}

// The store is in the middle of giving its work up: the notice waits for the next frame.
void DiskTroubleNotice::Hear(const base::WriteRefusal& refusal) {
    switch (refusal.kind) {
        case WriteKind::Aside:
            if (_toldSinceTheLastWrite || engine::RealTime() - _lastAsideToldAt < kQuietSeconds) return;
            break;
        case WriteKind::PlayersAction:
        case WriteKind::PaidOrder: break;
    }
    // Of several writes refused in one frame, the weightiest is told.
    if (_heard && base::WeightOf(_heard->kind) >= base::WeightOf(refusal.kind)) return;
    if (!std::exchange(_heard, refusal) || std::exchange(_waiting, false))
        engine::DelayedCall(this, 0, [this] { Tell(); });
}

void DiskTroubleNotice::Tell() {
    // A write aside lets a message that the screen shows be seen out first: one of something else (a link made, say),
    // or this notice's own of the player's action or a paid order. Only its own of an aside does it tell over.
    const bool toldOverItsOwn = _unseen && _unseen->kind == WriteKind::Aside;
    if (_heard && _heard->kind == WriteKind::Aside && !toldOverItsOwn && AMessageShows()) {
        _waiting = true;
        return;
    }
    _waiting = false;
    const base::WriteRefusal refusal =
        std::exchange(_heard, std::nullopt).value_or(base::WriteRefusal{DiskTrouble::Failing, WriteKind::Aside});
    _toldSinceTheLastWrite = true;
    if (refusal.kind == WriteKind::Aside) _lastAsideToldAt = engine::RealTime();
    BrekPopupManager* popups = BrekPopupManager::Instance();
    popups->ShowMessage(Tr(TitleOf(refusal.trouble, refusal.kind)), Tr(TextOf(refusal.trouble, refusal.kind)));
    _shownOn = popups->GetPopup(BrekPopupManager::Id::PopupMessage, false);
    _unseen = _shownOn ? std::optional(refusal) : std::nullopt;
    if (_shownOn) _shownOn->onHide.Subscribe(this, [this] { _unseen.reset(); });
}

void DiskTroubleNotice::Update() {
    if (_waiting && !AMessageShows()) return Tell();
    if (!_unseen || _shownOn || _heard) return;
    _heard = std::exchange(_unseen, std::nullopt);
    Tell();
}

}  // namespace game
