/*
 * Turns a tracking record into one line of text: fields become JSON members by name, and the JSON
 * is encoded six bits at a time.
 */
#include "rewards/ads/logic/verification_data.h"

#include "base/json.h"

namespace game {
namespace {

std::string ToBase64UrlSafe(std::string_view bytes) {
    constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    unsigned waiting = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        waiting = waiting << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kDigits[waiting >> (bits - 6) & 63];
    }
    // The bits left over are padded with zeros: the single byte 77 gives 19, then 16, so "TQ".
    if (bits > 0) text += kDigits[waiting << (6 - bits) & 63];
    return text;
}

}  // namespace

std::string AdVerificationData(const AdsTrackingFirstRequest& record) {
    base::JsonObject json;
    base::ForEachField(record, [&json](std::string_view name, const auto& field) { json[name] = base::ToJson(field); });
    return ToBase64UrlSafe(base::JsonText(json));
}

}  // namespace game
