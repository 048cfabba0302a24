/*
 * Turns the referral data from the back end into plans that screens can draw, and holds the small
 * rules around them. The three Map functions make one row for each entry that has a code, with its
 * title, status and rewards; the updater then matches later changes to rows by code. Claim tickets
 * keep a request id from the first tap until the claim is settled. The rest covers marker
 * position, milestone looks, invitee cards, name shortening and a shared caption size. Apart from
 * the tickets and their id factory, the functions keep no state between calls.
 */
#include "referral/logic/referral_ladders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/global.h"
#include "base/random.h"
#include "base/strings.h"

namespace game {
namespace {

// A title is always found: a missing lookup, an empty answer or a std::exception all fall back to
// the code itself, so one bad entry can't stop a whole list from being built.
std::string TitleOf(const std::string& code, const ReferralTitleLookup& lookup) {
    if (!lookup) return code;
    try {
        std::string title = lookup(code);
        return title.empty() ? code : title;
    } catch (const std::exception&) {
        return code;
    }
}

}  // namespace

std::string ReferralLadderRowPlan::ToString() const {
    return fmt::format("ReferralLadderRowPlan({}, {}, {}, rewards={})", MissionCode, TitleKeyOrCode, Status,
                       Rewards.size());
}

std::string ReferralActivityRungPlan::ToString() const {
    return fmt::format("ReferralActivityRungPlan({}, {}, required={}, {}, rewards={})", MilestoneCode, TitleKeyOrCode,
                       RequiredPoints, Status, Rewards.size());
}

std::string ReferralInviteMissionRowPlan::ToString() const {
    return fmt::format("ReferralInviteMissionRowPlan({}, {}, level={}, completed={}, pending={}, {}, rewards={})",
                       MissionCode, TitleKeyOrCode, TriggerLevel, CompletedFriendCount, PendingClaimCount, Status,
                       Rewards.size());
}

// The status is passed on just as it was received, unlike in the other two mappers, which work
// theirs out. Entries without a code are dropped because later updates find their row by it.
std::vector<ReferralLadderRowPlan> ReferralJoinLadderMapper::Map(const std::vector<JoinMissionDto>* missions,
                                                                 const ReferralTitleLookup& titleKeyByCode) {
    std::vector<ReferralLadderRowPlan> plans;
    if (!missions) return plans;
    for (const JoinMissionDto& mission : *missions) {
        if (mission.missionCode.empty()) continue;
        plans.push_back(
            {mission.missionCode, TitleOf(mission.missionCode, titleKeyByCode), mission.status, mission.rewardItems});
    }
    return plans;
}

std::string_view ReferralActivityLadderMapper::StatusOf(const ActivityMilestoneDto* milestone, int points) {
    if (!milestone) return ReferralJoinMissionStatus::Locked;
    // A claim time outranks the points, so a claimed milestone stays claimed even if the points
    // are below its requirement. Without one, a requirement of 100 is Locked at 99 points and
    // Claimable at 100.
    if (!milestone->claimedAt.empty()) return ReferralJoinMissionStatus::Claimed;
    return points < milestone->requiredPoints ? ReferralJoinMissionStatus::Locked
                                              : ReferralJoinMissionStatus::Claimable;
}

std::vector<ReferralActivityRungPlan> ReferralActivityLadderMapper::Map(const ActivityPointsDto* activityPoints,
                                                                        const ReferralTitleLookup& titleKeyByCode) {
    std::vector<ReferralActivityRungPlan> plans;
    if (!activityPoints) return plans;
    for (const ActivityMilestoneDto& milestone : activityPoints->milestones) {
        if (milestone.milestoneCode.empty()) continue;
        plans.push_back({milestone.milestoneCode, TitleOf(milestone.milestoneCode, titleKeyByCode),
                         milestone.requiredPoints, std::string(StatusOf(&milestone, activityPoints->points)),
                         milestone.rewardItems});
    }
    return plans;
}

// There is no claimed state here: a mission can be earned again with each friend, so once nothing
// is pending it goes back to Locked.
std::string_view ReferralInviteMissionMapper::StatusOf(const InviteMissionDto* mission) {
    return mission && mission->pendingClaimCount > 0 ? ReferralInviteMissionStatus::Claimable
                                                     : ReferralInviteMissionStatus::Locked;
}

std::vector<ReferralInviteMissionRowPlan> ReferralInviteMissionMapper::Map(const InviteMissionsDto* inviteMissions,
                                                                           const ReferralTitleLookup& titleKeyByCode) {
    std::vector<ReferralInviteMissionRowPlan> plans;
    if (!inviteMissions) return plans;
    for (const InviteMissionDto& mission : inviteMissions->missions) {
        if (mission.missionCode.empty()) continue;
        plans.push_back({mission.missionCode, TitleOf(mission.missionCode, titleKeyByCode), mission.triggerLevel,
                         mission.completedFriendCount, mission.pendingClaimCount, std::string(StatusOf(&mission)),
                         mission.rewardItems});
    }
    return plans;
}

// The match is exact, including case, and the first equal code wins; -1 means that there is no
// such row.
int ReferralJoinLadderUpdater::IndexOfCode(const std::vector<std::string>& rowCodes, const std::string& code) {
    const auto found = std::ranges::find(rowCodes, code);
    return found == rowCodes.end() ? -1 : static_cast<int>(found - rowCodes.begin());
}

// The indices point into rowCodes as passed, so the plan holds only while the rows keep that
// order. Codes without a row are skipped. If a code comes twice, both updates stay in order, and
// applying them in turn leaves the last status.
std::vector<ReferralLadderRowUpdate> ReferralJoinLadderUpdater::Plan(const std::vector<std::string>& rowCodes,
                                                                     const std::vector<JoinMissionUpdateDto>& updates) {
    std::vector<ReferralLadderRowUpdate> plan;
    for (const JoinMissionUpdateDto& update : updates) {
        if (update.missionCode.empty()) continue;
        const int index = IndexOfCode(rowCodes, update.missionCode);
        if (index >= 0) plan.push_back({index, update.status});
    }
    return plan;
}

float ReferralActivityMarkerPlanner::MarkerFraction(int points, const std::vector<int>& requiredPoints,
                                                    const std::vector<float>& fractions) {
    if (requiredPoints.empty() || requiredPoints.size() != fractions.size()) return 0;
    // The requirements must rise strictly. Equal neighbours would make the division below divide
    // by zero, so a list that breaks the rule puts the marker at 0.
    for (std::size_t i = 1; i < requiredPoints.size(); ++i) {
        if (requiredPoints[i] <= requiredPoints[i - 1]) return 0;
    }
    if (points <= requiredPoints.front()) return fractions.front();
    if (points >= requiredPoints.back()) return fractions.back();
    for (std::size_t i = 0; i + 1 < requiredPoints.size(); ++i) {
        // Stops at the first stretch whose upper end reaches the points. With requirements 10, 30,
        // 70 at fractions 0.1, 0.4, 0.9, 40 points fall in the second: t = 10 / 40 = 0.25, and the
        // result is 0.4 + 0.25 * 0.5 = 0.525.
        if (requiredPoints[i + 1] < points) continue;
        const float t = static_cast<float>(points - requiredPoints[i]) /
                        static_cast<float>(requiredPoints[i + 1] - requiredPoints[i]);
        return fractions[i] + t * (fractions[i + 1] - fractions[i]);
    }
    return fractions.back();
}

ReferralMilestoneVisualState ReferralMilestoneVisual::Resolve(bool claimed, bool statusIsClaimable,
                                                              const std::optional<std::string>& statusOverride) {
    using enum ReferralMilestoneVisualState;
    // Without an override the milestone's own data decides, and claimed wins over claimable.
    if (!statusOverride || statusOverride->empty()) return claimed ? Claimed : statusIsClaimable ? Claimable : Locked;
    if (*statusOverride == StatusClaimable) return Claimable;
    if (*statusOverride == StatusClaimed) return Claimed;
    if (*statusOverride == StatusLocked) return Locked;
    // For an override that is none of the three known words, statusIsClaimable is ignored: the
    // milestone shows as Locked unless it was claimed, so an unknown status never offers a claim.
    return claimed ? Claimed : Locked;
}

std::map<std::string, ReferralInviteClaimTickets::Ticket>& ReferralInviteClaimTickets::Tickets() {
    return base::Global<std::map<std::string, Ticket>>();
}

std::function<std::string()>& ReferralInviteClaimTickets::IdFactory() {
    // base::Global is asked for by type alone, so the wrapper gives this factory a type of its
    // own, apart from any other global function of the same signature. The returned reference lets
    // a caller put in another source of ids.
    struct Factory {
        std::function<std::string()> make = &ReferralInviteClaimTickets::NewUuid;
    };
    return base::Global<Factory>().make;
}

std::string ReferralInviteClaimTickets::NewUuid() {
    // Sets the marks of a random (version 4) UUID: the third group begins with 4, and the top two
    // bits of the fourth are 10, so that group begins with 8, 9, a or b. The other 122 bits stay
    // random.
    const std::uint64_t high = (base::CosmeticRandom().Next() & ~0xf000ull) | 0x4000ull;
    const std::uint64_t low = (base::CosmeticRandom().Next() & 0x3fffffffffffffffull) | 0x8000000000000000ull;
    // The first three groups take 32, 16 and 16 bits from high, the last two 16 and 48 bits from
    // low.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffffffffffffull);
}

// Repeating a tap for the same mission and count gives the same id, so a retry can be recognised
// as the same claim. A count of 2 gives A, 2 again still gives A, and 3 gives a new B that
// replaces it. Without a mission code there is nothing to file the id under, so each call makes a
// fresh one.
std::string ReferralInviteClaimTickets::BeginTap(const std::string& missionCode, int claimCount) {
    if (missionCode.empty()) return IdFactory()();
    auto& tickets = Tickets();
    const auto found = tickets.find(missionCode);
    if (found != tickets.end() && found->second.ClaimCount == claimCount && !found->second.Uuid.empty())
        return found->second.Uuid;
    std::string uuid = IdFactory()();
    tickets[missionCode] = {uuid, claimCount};
    return uuid;
}

// Needed once a claim is over: while the ticket stays, a later claim with the same count would go
// out under the old id.
void ReferralInviteClaimTickets::Settle(const std::string& missionCode) {
    if (!missionCode.empty()) Tickets().erase(missionCode);
}

ReferralInviteMissionState ReferralInviteMissionLocalState::AfterSettled(int drawnPendingCount, int claimCountSettled) {
    // Stops at zero: 3 drawn with 2 settled leaves 1, while 1 drawn with 2 settled leaves 0. The
    // completed count is left unset because a settled claim says nothing about it.
    return {std::max(0, drawnPendingCount - claimCountSettled), std::nullopt};
}

std::optional<ReferralInviteMissionState> ReferralInviteMissionLocalState::FromCorrection(
    const std::optional<InviteMissionStateDto>& correction) {
    // No correction is different from a correction to zero: the empty result tells the caller that
    // there is nothing to apply.
    if (!correction) return std::nullopt;
    return ReferralInviteMissionState{std::max(0, correction->pendingClaimCount),
                                      std::max(0, correction->completedFriendCount)};
}

bool ReferralInviteClaimCelebrationRule::ShouldShow(const std::string& awaitingRequestUuid,
                                                    const std::string& echoedRequestUuid,
                                                    const std::vector<JoinMissionRewardDto>* displayReward) {
    // The check for an empty id matters, as an answer with no id would otherwise match a screen
    // that awaits nothing.
    return !awaitingRequestUuid.empty() && awaitingRequestUuid == echoedRequestUuid && displayReward &&
           !displayReward->empty();
}

// Thresholds are tested from the highest down, because a level that reaches gold also passes
// silver. Levels below 1 count as just joined.
int ReferralInviteeStageRule::Resolve(int levelId) {
    if (levelId < 1) return StageJustJoined;
    if (levelId >= GoldThreshold) return StageLevel25;
    if (levelId >= SilverThreshold) return StageLevel11;
    return StageLevel1;
}

std::string ReferralAvatarSpriteKey::Resolve(const std::string& avatarName) {
    // The suffix is added to the default name as well, so a blank avatar still gives a full sprite
    // key.
    const std::string_view name = base::IsBlank(avatarName) ? DefaultAvatarName : base::Trim(avatarName);
    return std::string(name) + LeaderboardSuffix;
}

// Every user gets a card, in the order received; blank names aren't filtered out.
std::vector<ReferralInviteeCardPlan> ReferralInviteeListPlanner::Plan(const std::vector<InvitedUserDto>* invitedUsers) {
    std::vector<ReferralInviteeCardPlan> cards;
    if (!invitedUsers) return cards;
    for (const InvitedUserDto& user : *invitedUsers) {
        cards.push_back({user.nickName, ReferralInviteeStageRule::Resolve(user.levelId),
                         ReferralAvatarSpriteKey::Resolve(user.avatarName)});
    }
    return cards;
}

namespace {

// Reads one UTF-8 character and moves `at` past it, by at least one byte, which is what ends the
// caller's loop. A stray byte counts as a character of its own, and one cut off by the end of the
// text stops there. The bytes e0 b8 b1 have length 3 and give 0, then 0x38, then 0xe31, a Thai
// vowel that Joins accepts.
char32_t Decode(const std::string& text, std::size_t& at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const int length = byte < 0x80 ? 1 : byte >> 5 == 6 ? 2 : byte >> 4 == 14 ? 3 : byte >> 3 == 30 ? 4 : 1;
    char32_t code = length == 1 ? byte : byte & (0x7f >> length);
    for (int i = 1; i < length && at + i < text.size(); ++i) code = code << 6 | (text[at + i] & 0x3f);
    at = std::min(text.size(), at + length);
    return code;
}

// Marks that join the character before them: accents, Thai vowels and tones, joiners, variation selectors, skin tones
// and the tags of a region's flag.
bool Joins(char32_t c) {
    // 0xe32 is left out between its Thai neighbours, so that vowel starts an element of its own.
    return (c >= 0x300 && c <= 0x36f) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5bd) ||
           (c >= 0x610 && c <= 0x61a) || (c >= 0x64b && c <= 0x65f) || c == 0xe31 || (c >= 0xe33 && c <= 0xe3a) ||
           (c >= 0xe47 && c <= 0xe4e) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x1dc0 && c <= 0x1dff) ||
           (c >= 0x20d0 && c <= 0x20ff) || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xfe20 && c <= 0xfe2f) ||
           c == 0x200d || (c >= 0x1f3fb && c <= 0x1f3ff) || (c >= 0xe0020 && c <= 0xe007f) ||
           (c >= 0xe0100 && c <= 0xe01ef);
}

// Two of these make one country's flag.
bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1f1e6 && c <= 0x1f1ff;
}

// Keeps a cut that falls after a space from leaving a gap before the marker. The cast is needed
// because std::isspace is undefined for negative char values.
std::string TrimEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

}  // namespace

// Splits a name into what a reader sees as single characters, so that shortening never cuts an
// accent, a joined emoji or a flag in two. The elements put together again give the original
// bytes.
std::vector<std::string> ReferralNameTruncation::TextElements(const std::string& text) {
    std::vector<std::string> elements;
    bool afterJoiner = false, halfAFlag = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t code = Decode(text, at);
        const bool secondHalf = halfAFlag && IsRegionalIndicator(code);
        // A mark at the very start has nothing to join and opens the first element; back() on an
        // empty list would be undefined.
        if (!elements.empty() && (Joins(code) || afterJoiner || secondHalf)) {
            elements.back() += text.substr(start, at - start);
        } else {
            elements.push_back(text.substr(start, at - start));
        }
        // Set only after the first half of a flag, so indicators pair off: four in a row make two
        // elements, and a fifth starts a third.
        halfAFlag = IsRegionalIndicator(code) && !secondHalf;
        afterJoiner = code == 0x200d;
    }
    return elements;
}

std::string ReferralNameTruncation::Fit(const std::string& name, float maxWidth, const Measure& measure,
                                        int maxTextElements, const Splitter& split) {
    if (name.empty()) return {};
    // Without a measure every text counts as fitting, and only the number of elements limits the
    // name.
    const auto fits = [&](const std::string& text) { return !measure || measure(text) <= maxWidth; };
    const std::vector<std::string> elements = split ? split(name) : TextElements(name);
    const int count = static_cast<int>(elements.size());
    if (fits(name) && count <= maxTextElements) return name;
    // At least one element must go, and the marker takes up MarkerElements of the limit. Were that
    // 1, a name of 12 elements with a limit of 10 would start at min(11, 9) = 9.
    const int k = std::min(count - 1, maxTextElements - MarkerElements);
    if (k < 1) return Marker;
    // Drops one element at a time and measures with the marker attached, so the first candidate
    // that fits is the longest one.
    for (int i = k; i >= 1; --i) {
        std::string candidate;
        for (int j = 0; j < i; ++j) candidate += elements[j];
        candidate = TrimEnd(std::move(candidate)) + Marker;
        if (fits(candidate)) return candidate;
    }
    // The marker comes back alone even if it is wider than maxWidth, so a name that isn't empty
    // never turns into an empty label.
    return Marker;
}

bool ReferralCaptionFace::IsFace(float size) {
    // The finite test turns away infinity, which would pass the comparison with zero.
    return std::isfinite(size) && size > 0;
}

// Gives two captions one size, the smaller of the two they landed on, held between floor and
// ceiling. Landed sizes of 18 and 24 with limits 12 and 30 give 18; a floor of 20 raises that to
// 20. If the floor is above the ceiling, the ceiling wins.
float ReferralCaptionFace::Shared(float landedA, float landedB, float floor, float ceiling) {
    if (!IsFace(ceiling)) return 0;
    // A size that isn't usable counts as the ceiling, so it can't pull the other caption down.
    const float a = IsFace(landedA) ? landedA : ceiling;
    const float b = IsFace(landedB) ? landedB : ceiling;
    const float lowest = IsFace(floor) ? floor : 0;
    return std::min(std::max(std::min(a, b), lowest), ceiling);
}

}  // namespace game
