// The referral programme's text keys: its own, those of the rest of the game that its screens show too, the message of
// each code-entry outcome, and the pair of keys for a request that got no answer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "referral/logic/referral_wire.h"

namespace game {

// Holds constants and static functions only, so it needs no instance. The constants are the single
// spelling of each key for the lists, while KeyFor picks among them by outcome and NameKeyFor
// builds a key from an item code at run time.
struct ReferralLocalizationKeys {
    // The keys in the next declaration spell this prefix out in full instead of being built from
    // it, so changing it here alone renames none of them.
    static constexpr char Prefix[] = "REFERRAL_";
    static constexpr char Title[] = "REFERRAL_TITLE", TabJoinRewards[] = "REFERRAL_TAB_JOIN",
                          TabInviteFriends[] = "REFERRAL_TAB_INVITE", Claimed[] = "REFERRAL_CLAIMED",
                          Locked[] = "REFERRAL_LOCKED", Copy[] = "REFERRAL_COPY", Share[] = "REFERRAL_SHARE",
                          EnterFriendCode[] = "REFERRAL_ENTER_FRIEND_CODE", YourCode[] = "REFERRAL_YOUR_CODE",
                          HeaderActivityPoints[] = "REFERRAL_HEADER_ACTIVITY_POINTS",
                          HeaderMissions[] = "REFERRAL_HEADER_MISSIONS",
                          MissionJoinLevel1[] = "REFERRAL_MISSION_JOIN_LV1",
                          MissionJoinLevel11[] = "REFERRAL_MISSION_JOIN_LV11",
                          MissionJoinLevel25[] = "REFERRAL_MISSION_JOIN_LV25",
                          MissionInviteLevel1[] = "REFERRAL_MISSION_INVITE_LV1",
                          MissionInviteLevel11[] = "REFERRAL_MISSION_INVITE_LV11",
                          MissionInviteLevel25[] = "REFERRAL_MISSION_INVITE_LV25", StackNote[] = "REFERRAL_STACK_NOTE",
                          TotalFriendsInvited[] = "REFERRAL_TOTAL_FRIENDS",
                          InvitedFriendsTitle[] = "REFERRAL_INVITED_FRIENDS_TITLE",
                          InvitedFriendsCount[] = "REFERRAL_FRIENDS_INVITED_COUNT",
                          FriendCompletedLevel1[] = "REFERRAL_FRIEND_COMPLETED_LV1",
                          FriendCompletedLevel11[] = "REFERRAL_FRIEND_COMPLETED_LV11",
                          FriendCompletedLevel25[] = "REFERRAL_FRIEND_COMPLETED_LV25",
                          ErrInvalidCode[] = "REFERRAL_ERR_INVALID_CODE",
                          ErrSelfReferral[] = "REFERRAL_ERR_SELF_REFERRAL",
                          ErrAlreadyReferred[] = "REFERRAL_ERR_ALREADY_REFERRED",
                          ErrRestricted[] = "REFERRAL_ERR_RESTRICTED", ErrUnavailable[] = "REFERRAL_ERR_UNAVAILABLE",
                          ErrGeneric[] = "REFERRAL_ERR_GENERIC", CodeAccepted[] = "REFERRAL_CODE_ACCEPTED",
                          InvitedBy[] = "REFERRAL_INVITED_BY", InvitedByUnknown[] = "REFERRAL_INVITED_BY_UNKNOWN",
                          ClaimTitle[] = "REFERRAL_CLAIM_TITLE",
                          ErrNotEnoughReferrals[] = "REFERRAL_ERR_NOT_ENOUGH_REFERRALS",
                          TowerAlreadyOwned[] = "REFERRAL_TOWER_ALREADY_OWNED",
                          FriendJustJoined[] = "REFERRAL_FRIEND_JUST_JOINED", ShareCaption[] = "REFERRAL_SHARE_CAPTION",
                          Copied[] = "REFERRAL_COPIED";
    // These belong to texts used outside the programme as well, so renaming one here would part it
    // from the entry that the rest of the game uses. The three that begin with NAME_ have the form
    // that NameKeyFor produces from an item code.
    static constexpr char Claim[] = "CLAIM", Confirm[] = "CONFIRM", ErrorTitle[] = "ERROR", NoticeTitle[] = "NOTICE",
                          NetworkRequired[] = "NETWORK_REQUIRED", ServerNoResponse[] = "SERVER_NO_RESPONSE",
                          FreeSpin[] = "FREE_SPIN", Nectar[] = "NECTAR", Amber[] = "AMBER", Genes[] = "GENES",
                          Flower[] = "FLOWER", Energy[] = "ENERGY", PowerupPoppingSeed[] = "NAME_POWERUP_POPPING_SEED",
                          TowerStinkbugChemist[] = "NAME_TOWER_STINKBUG_CHEMIST",
                          TowerHairyCaterpillar[] = "NAME_TOWER_HAIRY_CATERPILLAR";

    // The counts beside these three change with the lists in the source file: a new key of the
    // programme makes this one 40 and the joined list 55.
    static const std::vector<std::string>& Minted();  // 39
    static const std::vector<std::string>& Reused();  // 15
    static const std::vector<std::string>& All();     // the two joined

    static std::string KeyFor(int outcome);
    // Passes the enumerator's numeric value on, so renumbering ReferralEnterCodeOutcome changes
    // which message appears unless the table behind the other overload is reordered with it.
    static std::string KeyFor(ReferralEnterCodeOutcome outcome) { return KeyFor(static_cast<int>(outcome)); }
    static std::string NameKeyFor(std::string_view itemCode);
    // Returns a new list and leaves both arguments alone, with the entries of the first ahead of
    // those of the second.
    static std::vector<std::string> Combine(const std::vector<std::string>& first,
                                            const std::vector<std::string>& second);
};

// Chooses the title and the message together, so that a notice title never appears over the
// server's error text. The four literals repeat NoticeTitle, ErrorTitle, NetworkRequired and
// ServerNoResponse of ReferralLocalizationKeys, and each pair has to stay equal.
struct ReferralOfflineCopy {
    static constexpr char NoticeTitleKey[] = "NOTICE", ErrorTitleKey[] = "ERROR",
                          NetworkRequiredKey[] = "NETWORK_REQUIRED", ServerNoResponseKey[] = "SERVER_NO_RESPONSE";
    // The title key comes first and the message key second. A reachable network puts the silence
    // down to the server and gives ERROR with SERVER_NO_RESPONSE; otherwise the pair is NOTICE
    // with NETWORK_REQUIRED.
    static std::pair<std::string, std::string> ForNoResponse(bool reachable) {
        if (reachable) return {ErrorTitleKey, ServerNoResponseKey};
        return {NoticeTitleKey, NetworkRequiredKey};
    }
};

}  // namespace game
