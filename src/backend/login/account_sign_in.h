// Makes an account the one being played, while the device is the authority: records it on the device, opens its save,
// loads the player's state and starts the push. It shows nothing; that is the login screen's part.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/written.h"
#include "core/player/login_type.h"

namespace game {

struct LoginV2Response;
struct UserAccountRow;

// A save on this device that cannot be opened for what it holds: it is damaged, and it is left as it is. One that the
// disk refuses (full, or its folder or file not to be written) is refused as the disk's (StoreError::trouble).
struct SaveUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a sign-in is to the player, which its own records on the device (the account it makes, the active session, the
// mark that the save was made) are told as: the player's action when they tapped a sign-in button, which a refused
// record gives up; a write aside when the launch signs the last player in by itself, which goes on without the record.
// Handed by the caller that knows which it is, at each call.
class AccountSignIn {
public:
    LoginType kind = LoginType::GUEST;
    std::string externalId;
    bool enteredManually = false;  // so it may be another player than last time
    bool autoResumed = false;      // so the device's language stands

    // A provider's account with the back end's answer, whose snapshot may replace the save.
    void WithAnswer(base::WriteKind cause, const LoginV2Response& answer) const;

    // A guest keeps only the token of an answer, and then plays from the device like anybody without one.
    void RecordGuestAnswer(base::WriteKind cause, const LoginV2Response& answer) const;
    static void ReplayGuestRewards(const LoginV2Response& answer);

    // A provider's first sign-in on a device needs the back end.
    bool CanPlayFromDevice() const;
    // Opens the save, making it the first time, and gives the rest: reading it into the player's state and starting
    // what a session runs. Run a frame later, so that neither half stalls a frame; only the opening throws
    // SaveUnreadable, or what SaveCopies::OpenOrRecover throws for a save that is left as it is. The account is
    // signed in (the device's session) once its save is open, so the launch after a kill between them signs in to it
    // again and loses nothing. A save that was damaged gives way to the
    // back end's copy when that is newer. `answer` is the back end's, when it gave one.
    [[nodiscard]] std::function<void()> FromDevice(base::WriteKind cause, const LoginV2Response* answer) const;

    // The provider's account that was played last, when there is one.
    static std::optional<AccountSignIn> LastProviderAccount();

private:
    void RunBootstraps(bool switched) const;
};

}  // namespace game
