// damage-orders HOW: with the game quit, damages the desktop store's file of paid orders that the game has not
// confirmed: "cut" cuts it in the middle of its last order's record, "empty" empties it, "twice" writes its first
// order a second time after the others.
// orders-aside: fails unless the file was kept aside as store_orders.json.damaged and the text on screen names it.
#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "play/script.h"

namespace play {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordStart = R"({"transactionId")";
constexpr std::size_t kCutInto = 40;  // bytes into the record: within its receipt

fs::path OrdersFile(const Driver& driver) {
    return driver.options.dataFolder / "store_orders.json";
}

const Step kDamageOrders("damage-orders", 1, [](Driver& driver, const Arguments& args) {
    if (driver.IsRunning()) throw StepFailed("quit the game first");
    const fs::path file = OrdersFile(driver);
    std::string bytes = base::ReadFile(file).value_or("");
    const std::string how = args.Text(0);
    if (how == "cut") {
        const std::size_t last = bytes.rfind(kRecordStart);
        if (last == std::string::npos) throw StepFailed("the store keeps no order to cut");
        bytes.resize(last + kCutInto);
    } else if (how == "empty") {
        bytes.clear();
    } else if (how == "twice") {
        base::Json orders = base::ParseJson(bytes);
        if (!orders.is_array() || orders.get_array().empty()) throw StepFailed("the store keeps no order to double");
        orders.get_array().push_back(orders.get_array().front());
        bytes = base::JsonText(orders);
    } else {
        throw StepFailed("the orders are damaged by cut, empty or twice");
    }
    base::ReplaceFile(file, bytes);
});

const Step kOrdersAside("orders-aside", 0, [](Driver& driver, const Arguments&) {
    const fs::path aside = OrdersFile(driver).string() + ".damaged";
    if (!fs::is_regular_file(aside)) throw StepFailed("the damaged orders are not kept as " + aside.string());
    const std::string shown = driver.TextOf("PopupMessage/Message");
    if (shown.find(aside.string()) == std::string::npos)
        throw StepFailed(fmt::format("the message says \"{}\", which does not name {}", shown, aside.string()));
});

}  // namespace
}  // namespace play
