/*
 * Turns the server's configuration answer into plain rows, chips and milestones that widgets can
 * bind without touching the records again. Authored settings supply titles, icons and
 * placeholders, mappers plan the rows, and the chip builder dresses their rewards. A null body or
 * null settings gives a poorer tab, not a failure. The row overlay later lays a mission's newer
 * claim counts over a row that is already built. The progress reporter stands apart from the tabs
 * and shares its two replaceable functions through one global object.
 */
#include "referral/referral_tabs.h"

#include <limits>

#include "base/global.h"
#include "base/strings.h"
#include "referral/logic/referral_ladders.h"
#include "referral/referral_services.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

// The match is exact and case-sensitive. Any other text, an empty one included, reads as Locked,
// so an unfamiliar status never offers a claim.
ReferralRewardState StateOf(std::string_view status) {
    if (status == "CLAIMABLE") return ReferralRewardState::Claimable;
    if (status == "CLAIMED") return ReferralRewardState::Claimed;
    return ReferralRewardState::Locked;
}

std::optional<std::string> TitleIn(const std::optional<std::vector<ReferralMissionRow>>& rows,
                                   const std::string& code) {
    // An empty code is turned away first, since it would otherwise match a row whose own code was
    // left empty.
    if (!rows || code.empty()) return std::nullopt;
    for (const ReferralMissionRow& row : *rows) {
        if (row.MissionCode == code) return row.TitleText;
    }
    return std::nullopt;
}

// The first tower line decides the badge. If the catalogue has no entry for it, the result is an
// empty picture and later lines are not tried.
engine::Picture TowerBadgeOf(const std::vector<JoinMissionRewardDto>& rewards, const ReferralCenterConfig* config) {
    if (!config) return {};
    for (const JoinMissionRewardDto& line : rewards) {
        if (!base::EqualsIgnoreCase(base::Trim(line.itemType), ReferralInviteFriendsTabBuilder::TowerItemType))
            continue;
        const ReferralRewardCatalogEntry* entry = config->TryGetCatalogEntry(line.itemCode);
        return entry ? entry->Icon : engine::Picture();
    }
    return {};
}

}  // namespace

// Gives one chip per reward line, in the same order, so a reward missing from the catalogue is
// still listed.
std::vector<ReferralRewardEntry> ReferralRewardChipBuilder::Build(const std::vector<JoinMissionRewardDto>& rewardItems,
                                                                  const ReferralCenterConfig* config) {
    std::vector<ReferralRewardEntry> chips;
    for (const JoinMissionRewardDto& line : rewardItems) {
        ReferralRewardEntry chip;
        // The quantity is narrowed by clamping, so 3000000000 becomes 2147483647 instead of
        // wrapping to a negative amount.
        chip.Amount = static_cast<int>(
            std::clamp<std::int64_t>(line.quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (const ReferralRewardCatalogEntry* entry = config ? config->TryGetCatalogEntry(line.itemCode) : nullptr) {
            chip.Icon = entry->Icon;
            chip.Type = entry->Type;
            chip.Label = entry->Label;
            chip.IconScale = entry->IconScale;
        } else {
            // With no catalogue entry the raw item code stands in as the label, and the icon, type
            // and scale keep their defaults.
            chip.Label = line.itemCode;
        }
        chips.push_back(std::move(chip));
    }
    return chips;
}

// The title comes from the authored join rows, matched by mission code. Missing settings, a
// missing tab and an unmatched code all give nullopt.
std::optional<std::string> ReferralJoinRewardsTabBuilder::TitleKeyFor(const ReferralCenterConfig* config,
                                                                      const std::string& missionCode) {
    if (!config || !config->JoinRewards) return std::nullopt;
    return TitleIn(config->JoinRewards->Rows, missionCode);
}

std::optional<std::string> ReferralInviteFriendsTabBuilder::TitleKeyFor(const ReferralCenterConfig* config,
                                                                        const std::string& missionCode) {
    if (!config || !config->InviteFriends) return std::nullopt;
    return TitleIn(config->InviteFriends->Rows, missionCode);
}

// Without a body the tab holds just the authored placeholder. Without settings the rows are still
// built, with item codes as chip labels.
ReferralJoinRewardsTab ReferralJoinRewardsTabBuilder::Build(const ReferralConfigBody* body,
                                                            const ReferralCenterConfig* config) {
    ReferralJoinRewardsTab tab;
    if (config && config->JoinRewards) tab.FriendCodePlaceholder = config->JoinRewards->FriendCodePlaceholder;
    if (!body) return tab;
    // The mapper receives an empty string, not nullopt, when the settings hold no title for a
    // code.
    const auto title = [config](const std::string& code) { return TitleKeyFor(config, code).value_or(""); };
    for (const ReferralLadderRowPlan& plan : ReferralJoinLadderMapper::Map(&body->joinMissions, title)) {
        ReferralMissionRow row;
        row.TitleText = plan.TitleKeyOrCode;
        row.MissionCode = plan.MissionCode;
        row.State = StateOf(plan.Status);
        row.Rewards = ReferralRewardChipBuilder::Build(plan.Rewards, config);
        tab.Rows.push_back(std::move(row));
    }
    return tab;
}

ReferralInviteFriendsTab ReferralInviteFriendsTabBuilder::Build(const ReferralConfigBody* body,
                                                                const ReferralCenterConfig* config,
                                                                const ReferralAvatarResolver& avatarResolver) {
    ReferralInviteFriendsTab tab;
    // This points into the caller's settings and copies nothing, so it is good only while config
    // lives.
    const ReferralInviteFriendsTab* authored = config && config->InviteFriends ? &*config->InviteFriends : nullptr;
    if (authored) {
        tab.StackNoteText = authored->StackNoteText;
        tab.DefaultAvatar = authored->DefaultAvatar;
    }
    // Whenever a body is present its code wins, even if empty; the authored code is used only
    // without a body.
    tab.MyReferralCode = body ? body->userReferralCode : authored ? authored->MyReferralCode : "";
    if (!body) return tab;
    const ActivityPointsDto* points = body->activityPoints ? &*body->activityPoints : nullptr;
    tab.CurrentPoints = points ? points->points : 0;
    for (const ReferralActivityRungPlan& rung : ReferralActivityLadderMapper::Map(points)) {
        ReferralMilestoneEntry entry;
        entry.Points = rung.RequiredPoints;
        entry.MilestoneCode = rung.MilestoneCode;
        entry.Status = StateOf(rung.Status);
        // Claimed is derived from Status, so the two fields cannot disagree when the chest widget
        // reads both.
        entry.Claimed = entry.Status == ReferralRewardState::Claimed;
        entry.TowerBadge = TowerBadgeOf(rung.Rewards, config);
        entry.Rewards = ReferralRewardChipBuilder::Build(rung.Rewards, config);
        tab.Milestones.push_back(std::move(entry));
    }
    const InviteMissionsDto* invites = body->inviteMissions ? &*body->inviteMissions : nullptr;
    const auto title = [config](const std::string& code) { return TitleKeyFor(config, code).value_or(""); };
    for (const ReferralInviteMissionRowPlan& plan : ReferralInviteMissionMapper::Map(invites, title)) {
        ReferralMissionRow row;
        row.TitleText = plan.TitleKeyOrCode;
        row.MissionCode = plan.MissionCode;
        // Invite rows take just two states. CLAIMED gives Locked here, unlike in StateOf, and
        // ReferralInviteRowOverlay::Apply keeps to the same pair.
        row.State = plan.Status == "CLAIMABLE" ? ReferralRewardState::Claimable : ReferralRewardState::Locked;
        row.Rewards = ReferralRewardChipBuilder::Build(plan.Rewards, config);
        row.ShowRatio = true;
        row.RatioCurrent = plan.CompletedFriendCount;
        row.RatioTotal = invites->totalInvitedFriends;
        // The pending claims become the row's multiplier, which the row widget shows only above 1,
        // while a single one is enough for the notification.
        row.StackCount = plan.PendingClaimCount;
        row.ShowNotification = plan.PendingClaimCount > 0;
        tab.Rows.push_back(std::move(row));
    }
    tab.TotalFriendsInvited = invites ? invites->totalInvitedFriends : 0;
    for (const ReferralInviteeCardPlan& card : ReferralInviteeListPlanner::Plan(&body->invitedUsers)) {
        // The resolver may be unset, and it may return an empty picture. Both cases end in the
        // default avatar, which must therefore be copied from the settings before this loop.
        engine::Picture avatar = avatarResolver ? avatarResolver(card.AvatarSpriteKey) : engine::Picture();
        tab.InvitedFriends.push_back(
            {card.DisplayName, avatar ? avatar : tab.DefaultAvatar, static_cast<ReferralFriendStage>(card.StageIndex)});
    }
    return tab;
}

// Replaces the claim state and the friend count and keeps the title, rewards and ratio total.
// Three pending claims give Claimable, a stack of 3 and a notification; zero or fewer give Locked,
// a stack of 0 and none. No state returns the row unchanged.
ReferralMissionRow ReferralInviteRowOverlay::Apply(const ReferralMissionRow& authored,
                                                   const std::optional<ReferralInviteMissionState>& state) {
    if (!state) return authored;
    ReferralMissionRow row = authored;
    const int pending = state->PendingClaimCount;
    row.State = pending >= 1 ? ReferralRewardState::Claimable : ReferralRewardState::Locked;
    row.StackCount = std::max(pending, 0);
    row.ShowNotification = pending > 0;
    row.RatioCurrent = state->CompletedFriendCount.value_or(authored.RatioCurrent);
    return row;
}

namespace {

// Both functions start empty, which Report takes as the sign to use the real store and the real
// analytics.
struct ReporterSeams {
    std::function<bool()> persistedReferred;
    std::function<void(Analytic, int)> analytics;
};

}  // namespace

// Returned by reference, so a function assigned here stays in force for later reports until it is
// replaced or emptied.
std::function<bool()>& ReferralInviteeProgressReporter::PersistedReferred() {
    return base::Global<ReporterSeams>().persistedReferred;
}

std::function<void(Analytic, int)>& ReferralInviteeProgressReporter::Analytics() {
    return base::Global<ReporterSeams>().analytics;
}

// Passes on only a first victory at level 11 or 25 by a referred player. A win at level 12, a
// defeat or a repeated win returns before any referral state is read.
void ReferralInviteeProgressReporter::Report(int level, bool isVictory, bool isFirstCompletion) {
    if (!isVictory || !isFirstCompletion || (level != FirstMilestoneLevel && level != SecondMilestoneLevel)) return;
    // Kept as a lambda so that the saved flag is read only when the current session does not
    // already say the player is referred.
    const auto persisted = [] {
        return PersistedReferred() ? PersistedReferred()() : ReferralAttributionStore::IsReferredPersisted();
    };
    if (!ReferralSession::Current().IsReferred() && !persisted()) return;
    // The guard above let through two levels, so anything that is not 25 here is 11.
    const Analytic event =
        level == SecondMilestoneLevel ? Analytic::REFERRAL_LEVEL_25_COMPLETED : Analytic::REFERRAL_LEVEL_11_COMPLETED;
    // A set function takes the event in place of the manager, so nothing is sent twice.
    if (Analytics()) return Analytics()(event, level);
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
        analytics->AnalyticWithOneParam(event, AnalyticParam::LEVEL_NUMBER, level);
}

}  // namespace game
