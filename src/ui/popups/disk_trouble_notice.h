// Tells the player when the disk would not keep the game's save or its preferences: it is full, read-only or failing.
// Whatever was being saved was given up whole, so nothing that was kept before is lost, and the player may try again
// once the disk is mended. A write aside that follows an action already kept (its event for the back end, a lesson's
// mark: SqlConnection::RunAside) is told as what it is: the action is saved, and the disk takes no more.
#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "engine/widgets/popup.h"
#include "store/sql/sql_connection.h"

namespace game {

class DiskTroubleNotice : public RunLongManager<DiskTroubleNotice> {
public:
    // A battle writes every few seconds; while the disk stays as it is, the player is told once in this long, but for
    // an action refused once they were told that what they had done was saved.
    static constexpr double kQuietSeconds = 30;  // real time

    // The keys of the title and the text that tell the player of it: of the action refused, or of a write refused
    // after the action was kept.
    static std::string_view TitleOf(DiskTrouble trouble, bool afterAKeptChange = false);
    static std::string_view TextOf(DiskTrouble trouble, bool afterAKeptChange = false);

    void OnCreate() override;
    // A notice that went with its scene before the player saw it out (a save refused as the game signs in, say) is
    // told again in the next.
    void Update() override;

private:
    struct Refusal {
        DiskTrouble trouble;
        bool afterAKeptChange;
    };

    void Hear(DiskTrouble trouble, bool afterAKeptChange = false);
    void Tell();

    std::optional<Refusal> _heard;   // since the last notice
    std::optional<Refusal> _unseen;  // told, and not yet tapped away
    Ref<engine::Popup> _shownOn;
    double _lastToldAt = -kQuietSeconds;
    bool _lastToldAfterAKeptChange = false;
};

}  // namespace game
