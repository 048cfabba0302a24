// Which language a provider's sign-in ends in: the account's when the player signed in by hand, else the device's.
#pragma once

#include <optional>
#include <string>

namespace game {

struct LoginV2Response;

class LoginLanguage {
public:
    // Notes both candidates, before the answer's snapshot can overwrite the local one.
    explicit LoginLanguage(const LoginV2Response& answer);

    // Switches to the winner, and saves it when it is not the saved one.
    void Settle(bool autoResumed) const;

    // A garden brought back from its last good copy, or begun anew when there was none, speaks the language that the
    // game speaks: the player chose it since the copy was taken, and the notice of the loss is in it already. Its
    // code, when the garden's differs; none where no save was lost.
    static std::optional<std::string> SpokenOverTheCopy();
    // Saves it in the garden that follows the loss.
    static void KeepSpokenOverTheCopy();

private:
    std::string _localCode;
    std::string _serverCode;
};

}  // namespace game
