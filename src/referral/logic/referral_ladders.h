// The plans that the referral centre draws from a configuration: the join rungs, the activity milestones along their
// track, the invite missions with their stacked claims, and a card per invited friend. Also the bookkeeping of invite
// claims (one request id per tap, kept across its retries) and the small text rules of the cards and captions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "referral/logic/referral_session.h"
#include "referral/logic/referral_wire.h"

namespace game {

using ReferralTitleLookup = std::function<std::string(const std::string& code)>;

// Status is owned text here, whereas StatusOf in the other mappers returns a view. A row can
// therefore be kept after the configuration it was drawn from is gone.
struct ReferralLadderRowPlan {
    std::string MissionCode, TitleKeyOrCode, Status;
    std::vector<JoinMissionRewardDto> Rewards;
    std::string ToString() const;
};

struct ReferralActivityRungPlan {
    std::string MilestoneCode, TitleKeyOrCode;
    int RequiredPoints = 0;
    std::string Status;
    std::vector<JoinMissionRewardDto> Rewards;
    std::string ToString() const;
};

// Both counts are plain numbers, while ReferralInviteMissionState keeps its completed count
// optional. A missing count has to be settled before a row is filled, since a row can't tell zero
// from unknown.
struct ReferralInviteMissionRowPlan {
    std::string MissionCode, TitleKeyOrCode;
    int TriggerLevel = 0, CompletedFriendCount = 0, PendingClaimCount = 0;
    std::string Status;
    std::vector<JoinMissionRewardDto> Rewards;
    std::string ToString() const;
};

struct ReferralInviteeCardPlan {
    std::string DisplayName;
    // The default 0 equals StageLevel1 in ReferralInviteeStageRule, not StageJustJoined, so a card
    // left unset passes for a level stage.
    int StageIndex = 0;
    std::string AvatarSpriteKey;
};

// Names a row by its position, so an update is meaningful only against the same row order it was
// planned from. Adding or moving rows in between would send the status to another row.
struct ReferralLadderRowUpdate {
    int RowIndex = 0;
    std::string Status;
    bool operator==(const ReferralLadderRowUpdate&) const = default;
};

// The title lookup defaults to an empty std::function. Calling an empty one throws
// std::bad_function_call, so an implementation has to test it before use; the other two mappers
// take the same default.
struct ReferralJoinLadderMapper {
    static std::vector<ReferralLadderRowPlan> Map(const std::vector<JoinMissionDto>* missions,
                                                  const ReferralTitleLookup& titleKeyByCode = {});
};

struct ReferralActivityLadderMapper {
    static std::vector<ReferralActivityRungPlan> Map(const ActivityPointsDto* activityPoints,
                                                     const ReferralTitleLookup& titleKeyByCode = {});
    // Returns a view, which owns no characters. The text behind it must outlive the call, as a
    // string literal does; copy it into a std::string, as the plan's Status field does, to keep it
    // longer.
    static std::string_view StatusOf(const ActivityMilestoneDto* milestone, int points);
};

struct ReferralInviteMissionMapper {
    static std::vector<ReferralInviteMissionRowPlan> Map(const InviteMissionsDto* inviteMissions,
                                                         const ReferralTitleLookup& titleKeyByCode = {});
    static std::string_view StatusOf(const InviteMissionDto* mission);
};

struct ReferralJoinLadderUpdater {
    static std::vector<ReferralLadderRowUpdate> Plan(const std::vector<std::string>& rowCodes,
                                                     const std::vector<JoinMissionUpdateDto>& updates);
    static int IndexOfCode(const std::vector<std::string>& rowCodes, const std::string& code);
};

struct ReferralActivityMarkerPlanner {
    static float MarkerFraction(int points, const std::vector<int>& requiredPoints,
                                const std::vector<float>& fractions);
};

enum class ReferralMilestoneVisualState { Locked = 0, Claimable = 1, Claimed = 2 };

struct ReferralMilestoneVisual {
    // These are compared as plain text, and comparing string views is case-sensitive: "Claimed"
    // would not equal StatusClaimed.
    static constexpr std::string_view StatusClaimable = "CLAIMABLE", StatusClaimed = "CLAIMED", StatusLocked = "LOCKED";
    // The override is optional rather than an empty string, so having no override and having an
    // empty one remain two different inputs.
    static ReferralMilestoneVisualState Resolve(bool claimed, bool statusIsClaimable,
                                                const std::optional<std::string>& statusOverride);
};

class ReferralInviteClaimTickets {
public:
    struct Ticket {
        std::string Uuid;
        int ClaimCount = 0;
    };

    // Handed out by reference, so an edit through it changes the tickets for each caller. The key
    // is the mission code, which limits a mission to one ticket at a time.
    static std::map<std::string, Ticket>& Tickets();
    // Returned by reference so that a replacement can be assigned, for instance to get predictable
    // ids. Clear empties the tickets and leaves this factory as it is.
    static std::function<std::string()>& IdFactory();  // a version 4 UUID unless replaced
    static std::string NewUuid();

    static std::string BeginTap(const std::string& missionCode, int claimCount);
    static void Settle(const std::string& missionCode);
    static void MarkUnanswered(const std::string&) {}  // the ticket stays, so a retry reuses its id
    // Once the map is empty, a retry of an earlier tap finds no ticket and can't reuse its id, so
    // don't call this while a claim still awaits its answer.
    static void Clear() { Tickets().clear(); }
};

struct ReferralInviteMissionLocalState {
    // The result has the type that ReferralSession::ApplyInviteMissionState stores, so a settled
    // claim can be recorded there until newer figures arrive.
    static ReferralInviteMissionState AfterSettled(int drawnPendingCount, int claimCountSettled);
    // An empty result means there is nothing to apply, which differs from a state whose pending
    // count is zero.
    static std::optional<ReferralInviteMissionState> FromCorrection(
        const std::optional<InviteMissionStateDto>& correction);
};

struct ReferralInviteClaimCelebrationRule {
    static bool ShouldShow(const std::string& awaitingRequestUuid, const std::string& echoedRequestUuid,
                           const std::vector<JoinMissionRewardDto>* displayReward);
};

struct ReferralInviteeStageRule {
    static constexpr int GoldThreshold = 25, SilverThreshold = 11;
    // The values are identifiers, not a ranking: StageJustJoined is 3, above StageLevel25 at 2.
    // Compare them for equality; a test such as "stage >= StageLevel11" would also let in a friend
    // who has just joined.
    static constexpr int StageLevel1 = 0, StageLevel11 = 1, StageLevel25 = 2, StageJustJoined = 3;
    static int Resolve(int levelId);
};

struct ReferralAvatarSpriteKey {
    static constexpr char DefaultAvatarName[] = "img_Bee_Nurse";
    static constexpr char LeaderboardSuffix[] = "_lb";
    static std::string Resolve(const std::string& avatarName);
};

struct ReferralInviteeListPlanner {
    static constexpr int ServerCap = 50;  // the back end's; the client applies none
    static std::vector<ReferralInviteeCardPlan> Plan(const std::vector<InvitedUserDto>* invitedUsers);
};

// Names are cut between characters as a reader sees them, never inside one.
struct ReferralNameTruncation {
    static constexpr char Marker[] = "...";
    static constexpr int MaxTextElements = 15;
    // Must agree with Marker, whose three dots are three text elements. Changing Marker to a
    // single ellipsis character would mean changing this to 1.
    static constexpr int MarkerElements = 3;
    using Measure = std::function<float(const std::string&)>;
    using Splitter = std::function<std::vector<std::string>(const std::string&)>;

    // Both callbacks default to empty functions, so each needs a test before it is called. The
    // width that measure returns and maxWidth must be in the same unit, or their comparison means
    // nothing.
    static std::string Fit(const std::string& name, float maxWidth, const Measure& measure = {},
                           int maxTextElements = MaxTextElements, const Splitter& split = {});
    // A base character and the marks that ride on it are one element.
    static std::vector<std::string> TextElements(const std::string& text);
};

struct ReferralCaptionFace {
    static float Shared(float landedA, float landedB, float floor, float ceiling);
    static bool IsFace(float size);
};

}  // namespace game
