// The desktop's store keeps every paid order in a file until the game confirms it, and never loses one it has taken.
#include "platform/store/desktop_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "base/event.h"
#include "base/files.h"
#include "base/log.h"
#include "base/written.h"
#include "platform/disk_flush.h"
#include "platform/store/durable_file.h"
#include "support/full_files.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr char kPack[] = "flower.pack.800";

class DesktopStoreTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        store = std::make_shared<platform::DesktopStore>(
            [](const std::string& id) { return id == kPack ? std::optional<std::string>("4.99") : std::nullopt; });
        platform::StoreCallbacks callbacks;
        callbacks.purchasePending = [this](const platform::StoreOrderPtr& order) { pending.push_back(order); };
        callbacks.purchaseFailed = [this](const platform::StoreFailedOrder& failure) { failed.push_back(failure); };
        callbacks.ordersUnreadable = [this](const platform::StoreUnreadableOrders& report) {
            unreadable.push_back(report.keptIn);
        };
        store->CreateController(std::move(callbacks));
        store->FetchProducts({{kPack, platform::StoreProductType::Consumable}});
        Frames(2);
    }

    // A new start of the store, which delivers again what was never confirmed.
    std::vector<platform::StoreOrderPtr> Redelivered() {
        pending.clear();
        store->Connect([](std::string) {});
        Frames(2);
        return pending;
    }

    std::shared_ptr<platform::DesktopStore> store;
    std::vector<platform::StoreOrderPtr> pending;
    std::vector<platform::StoreFailedOrder> failed;
    std::vector<std::filesystem::path> unreadable;  // where the store kept what it could not read
};

std::vector<std::string> IdsOf(const std::vector<platform::StoreOrderPtr>& orders) {
    std::vector<std::string> ids;
    for (const auto& order : orders) ids.push_back(order->transactionId);
    return ids;
}

// Each damaged file is kept whole under a name of its own, and the orders that can still be read in it stay with the
// store, delivered and credited; a second damage keeps the first copy as it was.
TEST_F(DesktopStoreTest, ADamagedFileIsKeptAsideAndWhatCanStillBeReadIsDelivered) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    store->Pay(kPack);
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 2u);
    const std::string whole = *base::ReadFile(file);
    const std::string first = pending[0]->transactionId, second = pending[1]->transactionId;
    const std::string firstReceipt = pending[0]->receipt;
    // The second order's record is cut off in the middle of its receipt.
    const std::string damaged = whole.substr(0, whole.find(second) + 40);
    base::ReplaceFile(file, damaged);
    const std::vector<platform::StoreOrderPtr> kept = Redelivered();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->transactionId, first);
    EXPECT_EQ(kept[0]->receipt, firstReceipt);
    EXPECT_EQ(base::ReadFile(file.string() + ".damaged"), damaged);

    const std::string salvaged = *base::ReadFile(file);
    const std::string damagedAgain = salvaged.substr(0, salvaged.size() - 1) + R"(, {"transactionId": "GPA.1", bro)";
    base::ReplaceFile(file, damagedAgain);
    store->Pay(kPack);
    Frames(2);
    EXPECT_EQ(base::ReadFile(file.string() + ".damaged"), damaged);
    EXPECT_EQ(base::ReadFile(file.string() + ".damaged-2"), damagedAgain);
    ASSERT_EQ(Redelivered().size(), 2u);  // the one still readable, and the new one
    EXPECT_EQ(pending[0]->transactionId, first);
    for (const auto& order : pending) store->Confirm(order);
    Frames(2);
    EXPECT_TRUE(Redelivered().empty());
}

// Whatever the damage, each order whose record is still whole is delivered, and the game hears that the store could
// not read everything only where an order may have been lost with it, so that the player can ask the store for it.
TEST_F(DesktopStoreTest, ADamagedFileTellsOfTheOrdersItMayHaveLost) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    for (int paid = 0; paid < 3; ++paid) store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 3u);
    const std::vector<std::string> ids = IdsOf(pending);
    const std::string whole = *base::ReadFile(file);
    const auto recordOf = [&](int order) { return whole.find(R"({"transactionId")", whole.find(ids[order]) - 20); };
    std::string noise(700, '\0');
    for (std::size_t at = 0; at < noise.size(); ++at) noise[at] = static_cast<char>((at * 7919 + 13) % 251);
    std::string garbled = whole;
    garbled[garbled.find("productId", recordOf(1))] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> delivered;
        bool told;
    };
    const Case cases[] = {
        {"cut in the middle of a record", whole.substr(0, recordOf(2) + 60), {ids[0], ids[1]}, true},
        {"one order twice, then cut",
         whole.substr(0, recordOf(1)) + whole.substr(1, recordOf(1) - 1) + whole.substr(recordOf(1), 60),
         {ids[0]},
         true},
        {"cut just after a whole record", whole.substr(0, recordOf(2)), {ids[0], ids[1]}, true},
        {"only a comma between records lost", whole.substr(0, recordOf(2) - 1) + whole.substr(recordOf(2)), ids, false},
        {"one record garbled among whole ones", garbled, {ids[0], ids[2]}, true},
        {"emptied", "", {}, true},
        {"random bytes", noise, {}, true},
        {"over 1 MiB", whole + std::string(1u << 20, ' '), ids, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove(file.string() + ".damaged");
        base::ReplaceFile(file, each.bytes);
        unreadable.clear();
        EXPECT_EQ(IdsOf(Redelivered()), each.delivered);
        EXPECT_EQ(base::ReadFile(file.string() + ".damaged", 2u << 20), each.bytes);
        EXPECT_EQ(unreadable, each.told ? std::vector{std::filesystem::path(file.string() + ".damaged")}
                                        : std::vector<std::filesystem::path>{});
        // What was read is what the store keeps now: the next start delivers it again, and says nothing more.
        unreadable.clear();
        EXPECT_EQ(IdsOf(Redelivered()), each.delivered);
        EXPECT_TRUE(unreadable.empty());
        base::ReplaceFile(file, whole);
    }
}

// One order twice in a whole file is one order: delivered once, and gone once it is confirmed.
TEST_F(DesktopStoreTest, AnOrderKeptTwiceIsDeliveredAndConfirmedOnce) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    const std::string whole = *base::ReadFile(file);
    const std::string record = whole.substr(1, whole.size() - 2);
    base::ReplaceFile(file, "[" + record + "," + record + "]");
    const std::vector<platform::StoreOrderPtr> kept = Redelivered();
    ASSERT_EQ(kept.size(), 1u);
    store->Confirm(kept.front());
    Frames(2);
    EXPECT_TRUE(Redelivered().empty());
    EXPECT_TRUE(unreadable.empty());
}

// What is not a file of orders (a link to a device that never ends, a file far larger than any queue) is not read: it
// is moved aside whole, and the store goes on with the orders it takes from then on.
TEST_F(DesktopStoreTest, AnOrdersFileThatIsNoFileOfOrdersIsMovedAsideUnread) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink("/dev/zero", file);
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(std::filesystem::read_symlink(file.string() + ".damaged"), "/dev/zero");

    const std::string huge(3u << 20, ' ');
    base::ReplaceFile(file, huge);
    store->Pay(kPack);
    Frames(2);
    EXPECT_EQ(base::ReadFile(file.string() + ".damaged-2"), huge);
    ASSERT_EQ(Redelivered().size(), 1u);
}

// A file of orders that cannot be read just now (here: the game may open no more files) is left where it is, not
// taken for a damaged one: its orders are delivered once it can be read again.
TEST_F(DesktopStoreTest, AnOrdersFileThatCannotBeReadNowStaysWithItsOrders) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    const platform::StoreOrderPtr order = pending.front();
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlimit none{0, files.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    bool refused = false;
    try {
        store->Confirm(order);
    } catch (const std::filesystem::filesystem_error&) {
        refused = true;
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    const std::vector<platform::StoreOrderPtr> kept = Redelivered();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->transactionId, order->transactionId);
}

// Each change of the queue, a payment taken, an order confirmed, a damaged queue kept aside, is on the disk before the
// game hears of it: the new queue's bytes first, then the folder that holds its name.
TEST_F(DesktopStoreTest, EveryChangeOfTheQueueIsOnTheDiskBeforeTheGameHearsOfIt) {
    using Flushes = std::vector<std::filesystem::path>;
    const std::filesystem::path file = platform::DesktopStore::OrdersFile(), folder = file.parent_path();
    const Flushes written = {file.string() + ".new", folder};
    platform::RecordDiskFlushes(true);
    store->Pay(kPack);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(platform::TakeDiskFlushes(), written);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    platform::TakeDiskFlushes();  // what the frames flushed of their own
    store->Pay(kPack);
    EXPECT_EQ(platform::TakeDiskFlushes(), written);
    store->Confirm(pending.front());
    EXPECT_EQ(platform::TakeDiskFlushes(), written);
    base::ReplaceFile(file, "[{");
    Redelivered();
    const Flushes aside = {file.string() + ".damaged", folder, file.string() + ".new", folder};
    EXPECT_EQ(platform::TakeDiskFlushes(), aside);
    platform::RecordDiskFlushes(false);
}

// A draft that a write cut short left behind, even a link to another file, is neither written through nor in the way.
TEST_F(DesktopStoreTest, ALeftoverDraftIsNotWrittenThrough) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    const std::filesystem::path elsewhere = file.parent_path() / "elsewhere.txt";
    std::filesystem::create_directories(file.parent_path());
    base::ReplaceFile(elsewhere, "mine");
    std::filesystem::create_symlink(elsewhere, file.string() + ".new");
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(base::ReadFile(elsewhere), "mine");
    EXPECT_EQ(Redelivered().size(), 1u);
}

// A payment whose order cannot be written down is refused, rather than taken and then forgotten.
TEST_F(DesktopStoreTest, APaymentThatCannotBeKeptIsRefusedAndNothingIsDelivered) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    std::filesystem::create_directories(file);  // a folder where the file should be: no file can replace it
    store->Pay(kPack);
    Frames(2);
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.front().productId, kPack);
    EXPECT_EQ(failed.front().reason, platform::StorePurchaseFailureReason::PurchasingUnavailable);
}

// A payment that a full disk will not let the store write down is refused as the disk's doing, for the game to tell the
// player so, and is no failure of the game's; the orders kept before it stay on the disk, delivered again at the next
// start.
TEST_F(DesktopStoreTest, APaymentThatAFullDiskRefusesIsToldAsTheDisksAndKeepsTheOrdersBefore) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    const std::string kept = pending[0]->transactionId;
    const std::string before = *base::ReadFile(file);
    std::vector<base::WriteRefusal> told;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& refusal) { told.push_back(refusal); });
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });

    pending.clear();
    {
        const support::FullFiles full(before.size() + 16);  // room for the orders kept, and not for one more
        store->Pay(kPack);
    }
    Frames(2);
    base::OnWriteRefused().Unsubscribe(this);
    base::OnLogLine().Unsubscribe(this);
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.front().reason, platform::StorePurchaseFailureReason::StorageFull);
    EXPECT_EQ(told, (std::vector{base::WriteRefusal{base::DiskTrouble::Full, base::WriteKind::PlayersAction}}));
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(base::ReadFile(file), before);
    EXPECT_EQ(IdsOf(Redelivered()), std::vector{kept});
}

}  // namespace
}  // namespace game
