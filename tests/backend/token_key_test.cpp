// The key that keeps sign-in tokens unreadable is made at the first online sign-in, as its reply is read. A disk with
// no room left refuses it: the reply is given up as the disk's, which the player is told of, and the log has a warning
// and no failure of the game's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/client/api_call.h"
#include "base/disk_full.h"
#include "base/log.h"
#include "base/ref.h"
#include "platform/token_cipher.h"
#include "support/small_disk.h"

namespace game {
namespace {

TEST(TokenKey, ARefusalOfAFullDiskAtTheFirstSignInIsNoFault) {
    support::SmallDisk disk;
    if (!disk.IsMade()) GTEST_SKIP() << support::SmallDisk::kNotMade;
    const platform::TokenCipher cipher(disk.Path() / "token.key");
    disk.Fill();

    const base::Tracked listener;
    std::vector<std::string> warnings, errors;
    int failures = 0;
    base::OnLogLine().Subscribe(&listener, [&](base::LogLevel level, std::string_view line) {
        (level == base::LogLevel::Warning ? warnings : errors).emplace_back(line);
    });
    base::OnFailure().Subscribe(&listener, [&](std::string_view, std::string_view) { ++failures; });
    bool timedOut = false;
    const ApiCall signIn{.owner = base::Owner::WholeRun(),
                         .url = "https://backend.invalid/brek/login",
                         .onResponse = [&](const base::Json&) { cipher.Protect("token"); },
                         .timeoutEvent = [&] { timedOut = true; }};
    signIn.Respond("POST", R"({"token": "token"})");
    base::OnLogLine().Unsubscribe(&listener);
    base::OnFailure().Unsubscribe(&listener);

    EXPECT_TRUE(timedOut) << "the reply is given up";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("token key"), std::string::npos) << warnings.back();
}

}  // namespace
}  // namespace game
