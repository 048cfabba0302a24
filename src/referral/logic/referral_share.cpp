/*
 * Builds the text a player shares and reads a referral code back out of an install referrer. On
 * the way out, the code is trimmed, encoded as a key and value, placed in the store link's
 * template, and joined with the labels line by line. On the way in, the parser undoes the encoding
 * at whichever level it finds it and picks the value under the same key. That key,
 * ReferralReferrerParam::Key, is what ties the two directions together. Missing input mostly drops
 * a part of the result, and separate small policies decide whether a parsed code is submitted and
 * whether to try again.
 */
#include "referral/logic/referral_share.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/strings.h"

namespace game {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Callers tell a bad digit by the negative value, as 0 is a valid digit.
    return -1;
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a byte above
// 127 gives where char is signed.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Without the cast, a byte above 127 could be negative and index outside kHex. Text is
        // encoded byte by byte, so the two UTF-8 bytes of "é" become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// The template's {0} and {1}; a brace that is neither, nor a doubled one, makes it malformed.
std::optional<std::string> FormatTwo(std::string_view format, std::string_view first, std::string_view second) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            // A closing brace reached here has no opening one, since the branch below skips over
            // the brace that ends a placeholder.
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        // The text between the braces must be exactly 0 or 1. "{2}", "{}" and "{0:x}" all reject
        // the whole template, rather than leaving a half-filled link.
        const std::string_view index = format.substr(i + 1, close - i - 1);
        if (index == "0") {
            out += first;
        } else if (index == "1") {
            out += second;
        } else {
            return std::nullopt;
        }
        // Moves to the closing brace; the loop's own step then goes past it.
        i = close;
    }
    return out;
}

// Searches lowered copies, but callers use the position on the original text. That holds only as
// long as lowering keeps the length in bytes.
std::size_t FindIgnoreCase(std::string_view text, std::string_view part, std::size_t from = 0) {
    const std::string lower = base::ToLower(text);
    return lower.find(base::ToLower(part), from);
}

}  // namespace

std::string ReferralReferrerParam::Encode(std::string_view code) {
    if (base::IsBlank(code)) return {};
    // The pair is encoded as a whole, so its equals sign becomes %3D and the pair travels as the
    // value of a single link parameter. Encoding the code alone would leave a second bare equals
    // sign in the query.
    return PercentEncode(std::string(Key) + "=" + std::string(base::Trim(code)));
}

bool ReferralCodeShape::Fits(std::string_view code) {
    // The test for empty is needed because all_of is true for an empty range. The length is
    // counted in bytes.
    return !code.empty() && code.size() <= MaxLength &&
           std::ranges::all_of(code, [](char c) { return IsUnreserved(static_cast<unsigned char>(c)); });
}

// All or nothing: one malformed escape returns the input untouched instead of a partly decoded
// mix. "%41b" gives "Ab", while "a%4" comes back as it was. A plus sign is left alone and does not
// become a space.
std::string ReferralInstallReferrerParser::Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return std::string(value);
        const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
        if (high < 0 || low < 0) return std::string(value);
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<std::string> ReferralInstallReferrerParser::TryParseCode(std::string_view referrerUrl) {
    if (base::IsBlank(referrerUrl)) return std::nullopt;
    std::string text(base::Trim(referrerUrl));
    // Without any separator, the whole referrer may have been encoded once more. It is decoded
    // before splitting, as pair separators hidden by the encoding would otherwise be missed.
    if (text.find(KeyValueSeparator) == std::string::npos && base::ContainsIgnoreCase(text, EncodedEquals)) {
        text = Unescape(text);
        if (text.empty()) return std::nullopt;
    }
    for (std::string pair : base::Split(text, PairSeparator)) {
        if (pair.empty()) continue;
        std::size_t at = pair.find(KeyValueSeparator);
        // Handles a single encoded pair among plain ones, which the check on the whole text passes
        // over because another pair already has a separator.
        if ((at == std::string::npos || at == 0) && base::ContainsIgnoreCase(pair, EncodedEquals)) {
            pair = Unescape(pair);
            at = pair.find(KeyValueSeparator);
        }
        if (at == std::string::npos || at == 0) continue;
        if (Unescape(base::Trim(pair.substr(0, at))) != ReferralReferrerParam::Key) continue;
        // Trimmed after decoding, so that spaces which were themselves encoded are removed too.
        const std::string value(base::Trim(Unescape(pair.substr(at + 1))));
        // The first pair with the right key decides. If its value is blank the search ends, and a
        // later pair with the same key is not tried.
        if (value.empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool ReferralInstallReferrerPolicy::ShouldSubmit(bool consumed, int attempts, bool sessionSaysReferred, bool hasCode) {
    return hasCode && !consumed && !sessionSaysReferred && attempts < MaxAttempts;
}

ReferralInstallReferrerPolicy::Verdict ReferralInstallReferrerPolicy::Decide(ReferralEnterCodeOutcome outcome,
                                                                             bool epochStale) {
    using enum ReferralEnterCodeOutcome;
    // These outcomes say nothing final about the code, so it is kept for another try. A stale
    // epoch counts as one of them whatever the outcome, because the answer belongs to an earlier
    // login. The remaining outcomes use the code up.
    if (epochStale || outcome == SessionExpired || outcome == Unknown || outcome == NoResponse) return Verdict::Retry;
    return Verdict::Consume;
}

std::optional<std::string> ReferralOwnCode::FromConfigBody(const ReferralConfigBody* body) {
    if (!body || base::IsBlank(body->userReferralCode)) return std::nullopt;
    return std::string(base::Trim(body->userReferralCode));
}

std::string ReferralSharePackage::Join(std::string_view left, std::string_view right) {
    const std::string_view a = base::Trim(left), b = base::Trim(right);
    // With one side blank, the other is returned alone, so a missing label leaves no stray space
    // in the line.
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return std::string(a) + " " + std::string(b);
}

std::string ReferralSharePackage::WithoutReferrer(std::string_view link) {
    std::size_t at = std::string_view::npos;
    std::string_view marker;
    for (const std::string_view candidate : ReferrerMarkers) {
        const std::size_t found = FindIgnoreCase(link, candidate);
        // Picks the marker that starts earliest in the link. One that isn't found gives npos, the
        // largest value, and so can't win; on a tie the marker listed first stays.
        if (found < at) {
            at = found;
            marker = candidate;
        }
    }
    if (at == std::string_view::npos) return std::string(link);
    const std::size_t next = link.find('&', at + marker.size());
    if (next == std::string_view::npos) return std::string(link.substr(0, at));
    std::string rest(link.substr(next));
    // If the removed parameter opened the query, the next one has to take over its question mark.
    // With a marker "?m=", "base?m=1&y=2" becomes "base?y=2"; with "&m=", "base?x=1&m=1&y=2"
    // becomes "base?x=1&y=2".
    if (marker.front() == '?') rest.front() = '?';
    return std::string(link.substr(0, at)) + rest;
}

std::string ReferralSharePackage::PlayLink(std::string_view code, std::string_view androidPackageId,
                                           std::string_view playStoreUrlFormat) {
    if (base::IsBlank(playStoreUrlFormat) || base::IsBlank(androidPackageId)) return {};
    const std::string encoded = ReferralReferrerParam::Encode(code);
    const auto link = FormatTwo(base::Trim(playStoreUrlFormat), base::Trim(androidPackageId), encoded);
    if (!link) return {};
    // With a blank code the template still leaves a referrer parameter without a value, so that
    // parameter is cut out and the plain store link remains.
    return encoded.empty() ? WithoutReferrer(*link) : *link;
}

std::string ReferralSharePackage::Build(std::string_view caption, std::string_view code,
                                        std::string_view androidPackageId, std::string_view playStoreUrlFormat,
                                        std::string_view appStoreUrl, const ReferralShareLabels& labels) {
    std::vector<std::string> lines;
    // The caption goes in untrimmed, so its own spacing and line breaks survive, while the links
    // and the code are trimmed.
    if (!base::IsBlank(caption)) lines.emplace_back(caption);
    // An empty link means a blank template, a blank package id or a malformed template. The whole
    // line is then left out, so no label stands without its link.
    if (const std::string play = PlayLink(code, androidPackageId, playStoreUrlFormat); !play.empty())
        lines.push_back(Join(labels.Android, play));
    if (!base::IsBlank(appStoreUrl)) lines.push_back(Join(labels.Ios, base::Trim(appStoreUrl)));
    // Nested so that either the label or the hint may be blank: "Code" and "AB12" with no hint
    // give "Code AB12", with no trailing space.
    if (!base::IsBlank(code)) lines.push_back(Join(Join(labels.Code, base::Trim(code)), labels.CodeHint));
    // LineSeparator is a single character with no terminator after it, hence the view with an
    // explicit length of 1.
    return base::Join(lines, std::string_view(&LineSeparator, 1));
}

}  // namespace game
