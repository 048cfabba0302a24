/*
 * Turns the back end's text into values that the rest of the game can compare: a strict parser for
 * timestamps, and tables that match error and status words exactly. The parser moves one index
 * through the text with Digits and Expect, gives up at the first mismatch, and checks the date and
 * the clock once the whole text is read. The Resolve methods go through Lookup, and the predicates
 * beside them sort an outcome by what has to follow it. None of them yields NoResponse, so that
 * outcome has to be set where the request is made.
 */
#include "referral/logic/referral_wire.h"

#include <cctype>
#include <map>

namespace game {
namespace {

// Reads `count` digits at `at` and moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, int count) {
    // The whole field has to be there, so a lone "7" is no two-digit month. `at` moves only on
    // success, and with the two or four digits asked for here the value cannot overflow.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

// Steps over `c` when it comes next and otherwise leaves `at` alone, so it serves for optional
// marks as well as required ones.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// A word that the table lacks gives `otherwise`, so a new word from the back end is no failure
// here. Case counts. The keys are views, so their text has to outlive the static tables, as string
// literals do.
template <class Outcome>
Outcome Lookup(const std::map<std::string_view, Outcome>& table, std::string_view key, Outcome otherwise) {
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

}  // namespace

std::optional<ReferralUtcTime> ReferralTimestamps::TryParseUtc(std::string_view value) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto year = Digits(value, at, 4);
    if (!year || !Expect(value, at, '-')) return std::nullopt;
    const auto month = Digits(value, at, 2);
    if (!month || !Expect(value, at, '-')) return std::nullopt;
    const auto day = Digits(value, at, 2);
    if (!day || !Expect(value, at, 'T')) return std::nullopt;
    const auto hour = Digits(value, at, 2);
    if (!hour || !Expect(value, at, ':')) return std::nullopt;
    const auto minute = Digits(value, at, 2);
    if (!minute || !Expect(value, at, ':')) return std::nullopt;
    const auto second = Digits(value, at, 2);
    if (!second) return std::nullopt;
    int millis = 0;
    if (Expect(value, at, '.')) {
        int fraction = 0;
        for (; at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at, ++fraction) {
            // Digits after the third are counted but not added, so a long fraction cannot overflow
            // millis before the check below turns it down.
            if (fraction < 3) millis = millis * 10 + (value[at] - '0');
        }
        if (fraction < 1 || fraction > 3) return std::nullopt;
        for (int scale = fraction; scale < 3; ++scale) millis *= 10;  // ".5" is 500 ms
    }
    int offsetMinutes = 0;
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) {
        const int sign = value[at++] == '-' ? -1 : 1;
        const auto offsetHours = Digits(value, at, 2);
        if (!offsetHours || !Expect(value, at, ':')) return std::nullopt;
        const auto offsetMins = Digits(value, at, 2);
        if (!offsetMins || *offsetHours > 14 || *offsetMins > 59) return std::nullopt;
        // "+05:30" gives 330 and "-03:00" gives -180.
        offsetMinutes = sign * (*offsetHours * 60 + *offsetMins);
    } else {
        // The result is not looked at: a time without any zone reads as UTC. Whatever else stands
        // here is caught by the length check that follows.
        Expect(value, at, 'Z');
    }
    if (at != value.size()) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
    // date.ok() knows the lengths of months and the leap years, so 2023-02-29 is turned down. A
    // leap second written as 60 is turned down too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    // The offset is taken away because a zone with a plus runs ahead of UTC: 12:00:00+02:00
    // becomes 10:00:00 UTC, and near midnight the date can change with it.
    return sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second) + milliseconds(millis) -
           minutes(offsetMinutes);
}

ReferralEnterCodeOutcome ReferralEnterCodeErrors::Resolve(std::string_view error) {
    using enum ReferralEnterCodeOutcome;
    // Two different words lead to InvalidCode. Success has no entry, since only error words are
    // looked up here.
    static const std::map<std::string_view, ReferralEnterCodeOutcome> table{{"INVALID_CODE", InvalidCode},
                                                                            {"Bad Request", InvalidCode},
                                                                            {"SELF_REFERRAL_NOT_ALLOWED", SelfReferral},
                                                                            {"ALREADY_REFERRED", AlreadyReferred},
                                                                            {"REFERRAL_CODE_RESTRICTED", Restricted},
                                                                            {"REFERRAL_CODE_UNAVAILABLE", Unavailable},
                                                                            {"INVALID_SESSION", SessionExpired}};
    return Lookup(table, error, Unknown);
}

// True once the player has a referrer, whether from this request or an earlier one. A wrong or
// restricted code is not terminal.
bool ReferralEnterCodeErrors::IsTerminal(ReferralEnterCodeOutcome outcome) {
    return outcome == ReferralEnterCodeOutcome::Success || outcome == ReferralEnterCodeOutcome::AlreadyReferred;
}

ReferralClaimOutcome ReferralClaimErrors::Resolve(std::string_view error) {
    using enum ReferralClaimOutcome;
    static const std::map<std::string_view, ReferralClaimOutcome> table{{"MISSION_NOT_CLAIMABLE", NotClaimable},
                                                                        {"MISSION_NOT_FOUND", NotFound},
                                                                        {"NOT_REFERRED", NotReferred},
                                                                        {"REWARD_NOT_GRANTABLE", RewardNotGrantable},
                                                                        {"INVALID_SESSION", SessionExpired}};
    return Lookup(table, error, Unknown);
}

// True when the refusal contradicts the mission as the player saw it. A reward that cannot be
// granted or an expired session says nothing about the ladder, so those stay out.
bool ReferralClaimErrors::IsStaleLadder(ReferralClaimOutcome outcome) {
    using enum ReferralClaimOutcome;
    return outcome == NotClaimable || outcome == NotFound || outcome == NotReferred;
}

ReferralActivityClaimOutcome ReferralActivityClaimErrors::Resolve(std::string_view error) {
    using enum ReferralActivityClaimOutcome;
    static const std::map<std::string_view, ReferralActivityClaimOutcome> table{
        {"MILESTONE_NOT_FOUND", MilestoneNotFound},
        {"MILESTONE_NOT_CLAIMABLE", NotEnoughReferrals},
        {"REWARD_NOT_GRANTABLE", RewardNotGrantable},
        {"INVALID_SESSION", SessionExpired}};
    return Lookup(table, error, Unknown);
}

bool ReferralActivityClaimErrors::IsStaleLadder(ReferralActivityClaimOutcome outcome) {
    return outcome == ReferralActivityClaimOutcome::MilestoneNotFound;
}

// Wider than IsStaleLadder: too few referrals leaves the ladder itself valid, yet the tab is still
// loaded again.
bool ReferralActivityClaimErrors::ShouldReloadTab(ReferralActivityClaimOutcome outcome) {
    return outcome == ReferralActivityClaimOutcome::MilestoneNotFound ||
           outcome == ReferralActivityClaimOutcome::NotEnoughReferrals;
}

// Unlike the error tables, this one reads a status word, so Success and AlreadyClaimed can come
// out of it.
ReferralInviteClaimOutcome ReferralInviteClaimStatuses::Resolve(std::string_view status) {
    using enum ReferralInviteClaimOutcome;
    static const std::map<std::string_view, ReferralInviteClaimOutcome> table{
        {"SUCCESS", Success},
        {"ALREADY_CLAIMED", AlreadyClaimed},
        {"CLAIM_COUNT_STALE", ClaimCountStale},
        {"MISSION_NOT_FOUND", MissionNotFound},
        {"REWARD_NOT_GRANTABLE", RewardNotGrantable}};
    return Lookup(table, status, Unknown);
}

// Meant for a failed request: any status other than 400 and 401, even 200, gives Unknown.
ReferralInviteClaimOutcome ReferralInviteClaimErrors::ResolveHttp(int httpStatus) {
    if (httpStatus == 400) return ReferralInviteClaimOutcome::BadRequest;
    if (httpStatus == 401) return ReferralInviteClaimOutcome::SessionExpired;
    return ReferralInviteClaimOutcome::Unknown;
}

bool ReferralInviteClaimErrors::ShouldReloadTab(ReferralInviteClaimOutcome outcome) {
    return outcome == ReferralInviteClaimOutcome::MissionNotFound;
}

bool ReferralInviteClaimErrors::IsFinalPaidAnswer(ReferralInviteClaimOutcome outcome) {
    return outcome == ReferralInviteClaimOutcome::Success || outcome == ReferralInviteClaimOutcome::AlreadyClaimed;
}

// Besides the two final answers, a stale claim count also means that the cached configuration no
// longer matches the back end.
bool ReferralInviteClaimErrors::ShouldGiveUpCachedConfig(ReferralInviteClaimOutcome outcome) {
    return IsFinalPaidAnswer(outcome) || outcome == ReferralInviteClaimOutcome::ClaimCountStale;
}

}  // namespace game
