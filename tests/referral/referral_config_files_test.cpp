/*
 * Mounts a content folder with damaged configuration files and checks that their readers fall
 * back: the loader's accessors give the defaults and the centre's configuration is null. The
 * fixture gathers error lines from the log for the test to match.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "core/config/referral_ftue_config.h"
#include "referral/referral_center_config.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The referral programme's two files as a broken install may hold them: the menu goes on as it would without them.
class ReferralConfigFiles : public support::EngineTest {
protected:
    ReferralConfigFiles() {
        AddContent("tests/referral/damaged");
        base::OnLogLine().Subscribe(this, [this](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The listener writes to errors through this, so it must be gone before the members are
    // destroyed.
    ~ReferralConfigFiles() override { base::OnLogLine().Unsubscribe(this); }

    std::vector<std::string> errors;
};

TEST_F(ReferralConfigFiles, DamagedOnesAreLoggedOnceAndTheDefaultsKept) {
    // Asking three times shows that a failure is not logged again: the matcher below wants exactly
    // one line per file.
    for (int call = 0; call < 3; ++call) {
        EXPECT_TRUE(ReferralFtueConfigLoader::Enabled());
        EXPECT_EQ(ReferralFtueConfigLoader::NudgeIntervalDays(), ReferralFtueConfig().NudgeIntervalDays);
        EXPECT_EQ(ReferralCenterConfig::Shared(), nullptr);
    }
    EXPECT_FALSE(ReferralFtueConfigLoader::Load().has_value());
    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::HasSubstr("Configs/ReferralFtueConfig: "),
                                                      testing::HasSubstr("Configs/ReferralCenterConfig: ")));
}

}  // namespace
}  // namespace game
