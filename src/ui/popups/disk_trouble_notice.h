// Tells the player when the disk would not keep a write of the game's: it is full, read-only or failing. What they are
// told is what became of what they did, as the write that the disk refused says of itself (base/written.h): their
// action was not saved, and nothing of it happened, told each time; a paid order is kept and comes in once the game can
// save; or a write aside was refused, which loses nothing done, and is told once until a write goes through again.
#pragma once

#include <optional>
#include <string_view>

#include "base/written.h"
#include "core/singleton.h"
#include "engine/widgets/popup.h"

namespace game {

class DiskTroubleNotice : public RunLongManager<DiskTroubleNotice> {
public:
    // The asides' quiet time: refused again and again while the game runs by itself (the time's writes, the back
    // end's), they are told once in this long at most, a write or not going through meanwhile. The player's own action
    // has none: each one refused is told.
    static constexpr double kQuietSeconds = 30;  // real time

    // The keys of the title and the text that tell the player of a write of this kind refused.
    static std::string_view TitleOf(base::DiskTrouble trouble, base::WriteKind kind);
    static std::string_view TextOf(base::DiskTrouble trouble, base::WriteKind kind);

    // A refusal whose writer could not say what it is to the player (a database opened, read or put on the disk by
    // itself, as a save opens), told by the caller that knows: the sign-in, tapped or the launch's. It is told as a
    // write's refusal raised by the store is, and once with one raised in the same frame.
    static void TellRefusal(const base::WriteRefusal& refusal);

    void OnCreate() override;
    // A notice that went with its scene before the player saw it out (a save refused as the game signs in, say) is
    // told again in the next; a write aside's, held while another message showed, is told once it has gone.
    void Update() override;

private:
    void Hear(const base::WriteRefusal& refusal);
    void Tell();

    std::optional<base::WriteRefusal> _heard;   // since the last notice
    std::optional<base::WriteRefusal> _unseen;  // told, and not yet tapped away
    Ref<engine::Popup> _shownOn;
    double _lastAsideToldAt = -kQuietSeconds;
    bool _toldSinceTheLastWrite = false;  // of the disk, since a write last went through
    bool _waiting = false;                // an aside heard, for another's message to go
};

}  // namespace game
