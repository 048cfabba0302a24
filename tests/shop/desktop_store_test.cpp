// The desktop's store keeps every paid order in a file until the game confirms it, and never loses one it has taken.
#include "platform/store/desktop_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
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
};

TEST_F(DesktopStoreTest, AKeptFileThatCannotBeReadIsSetAsideNotWrittenOver) {
    const std::filesystem::path file = platform::DesktopStore::OrdersFile();
    std::filesystem::create_directories(file.parent_path());
    base::ReplaceFile(file, "[{\"transactionId\": \"GPA.1\", broken");
    store->Pay(kPack);
    Frames(2);
    ASSERT_EQ(pending.size(), 1u);
    const std::string paid = pending.front()->transactionId;
    std::filesystem::path aside = file;
    aside += ".damaged";
    EXPECT_EQ(base::ReadFile(aside), "[{\"transactionId\": \"GPA.1\", broken");
    ASSERT_EQ(Redelivered().size(), 1u);
    EXPECT_EQ(pending.front()->transactionId, paid);
    store->Confirm(pending.front());
    Frames(2);
    EXPECT_TRUE(Redelivered().empty());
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

}  // namespace
}  // namespace game
