#include <fmt/format.h>

#include "store/user/daily_given_store.h"
#include "store_test.h"

namespace game {
namespace {

using namespace DailyGivenStore;

class DailyGivenStoreTest : public StoreTest {
protected:
    DailyGivenStoreTest() { SnapshotStore::OpenForUser("save.db"); }

    static void Give(std::string_view day) {
        SnapshotStore::WriteBatchInTx(WriteKind::PlayersAction, [day] { AddOneInTx(kDailySpin, day); });
    }
};

// The day's free spin taken on ten days in turn: each day's is counted on its day from the moment it is given, past the
// eight days kept, so that no clock set back and put right gives it twice; and a visit to a day long gone (the clock
// set back, a spin given there) leaves today's standing.
TEST_F(DailyGivenStoreTest, EachDaysGiftIsCountedOnItsDayWhileTheDaysRunOn) {
    for (int day = 1; day <= 10; ++day) {
        const std::string date = fmt::format("2026-06-{:02}", day);
        Give(date);
        EXPECT_EQ(CountOn(kDailySpin, date), 1) << date;
    }
    Give("2026-06-01");
    EXPECT_EQ(CountOn(kDailySpin, "2026-06-10"), 1) << "after a visit to the first day";
    SnapshotStore::Close();
}

}  // namespace
}  // namespace game
