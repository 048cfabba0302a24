// Which language a provider's sign-in ends in: the account's when the player signed in by hand, else the device's.
#pragma once

#include <string>

namespace game {

struct LoginV2Response;

class LoginLanguage {
public:
    // Notes both candidates, before the answer's snapshot can overwrite the local one.
    explicit LoginLanguage(const LoginV2Response& answer);

    // Switches to the winner, and saves it when it is not the saved one.
    void Settle(bool autoResumed) const;

private:
    std::string _localCode;
    std::string _serverCode;
};

}  // namespace game
