/*
 * Converts a Meta event to an outbox row and back, giving none for what cannot be converted. The
 * kind decides which columns are filled: a purchase has its amount and currency, an app event its
 * optional sum. Reading checks the row afresh, and parameters that do not parse reject either
 * kind.
 */
#include "store/device/meta_event_row_codec.h"

#include <charconv>

#include "base/json.h"
#include "base/strings.h"

namespace game::MetaEventRowCodec {
namespace {

// The shortest decimal that reads back as the same amount, never with an exponent.
std::string AmountText(double amount) {
    // In fixed notation a double takes fewer than 330 characters, sign included, so to_chars
    // always has room and its error code needs no check.
    constexpr size_t kLongestDouble = 512;
    std::array<char, kLongestDouble> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), amount, std::chars_format::fixed).ptr};
}

std::optional<double> ParseAmount(std::string_view text) {
    // Letters are refused before parsing, so "1e3", "inf" and "nan" give none, while "12.50" goes
    // on to ParseDouble.
    const bool isPlainDecimal = text.find_first_not_of("+-.0123456789") == std::string_view::npos;
    return isPlainDecimal ? base::ParseDouble(text) : std::nullopt;
}

std::optional<MetaEventParameters> ParseParameters(std::string_view json) {
    // Blank text means no parameters, which is a valid event; none is kept for broken JSON.
    if (base::IsBlank(json)) return MetaEventParameters();
    try {
        return base::FromJsonText<MetaEventParameters>(json);
    } catch (const base::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<MetaOutboxRow> TryToRow(const MetaEvent& metaEvent, std::int64_t createdAtMs) {
    MetaOutboxRow row = {.EventName = metaEvent.Name,
                         .ParamsJson = base::ToJsonText(metaEvent.Parameters),
                         .OneTimeKey = metaEvent.OneTimeKey,
                         .CreatedAtMs = createdAtMs};
    if (metaEvent.Kind == MetaEventKind::Purchase) {
        row.Kind = KindPurchase;
        row.Amount = AmountText(metaEvent.Amount);
        row.Currency = metaEvent.Currency;
    } else if (metaEvent.Kind == MetaEventKind::AppEvent) {
        row.Kind = KindAppEvent;
        row.ValueToSum = metaEvent.ValueToSum;
    } else {
        return std::nullopt;
    }
    return row;
}

std::optional<MetaEvent> TryFromRow(const MetaOutboxRow& row) {
    const auto parameters = ParseParameters(row.ParamsJson);
    if (!parameters) return std::nullopt;
    if (row.Kind == KindAppEvent && !base::IsBlank(row.EventName)) {
        return MetaEvent::AppEvent(row.EventName, row.ValueToSum, *parameters, row.OneTimeKey);
    }
    // An app event with a blank name also gets here, and ends as none because its kind is not a
    // purchase.
    const std::optional<double> amount = ParseAmount(row.Amount);
    if (row.Kind == KindPurchase && amount && !base::IsBlank(row.Currency)) {
        return MetaEvent::Purchase(*amount, row.Currency, *parameters, row.OneTimeKey);
    }
    return std::nullopt;
}

}  // namespace game::MetaEventRowCodec
