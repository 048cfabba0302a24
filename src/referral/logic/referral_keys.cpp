/*
 * Builds the lists of text keys and turns codes into keys. Each list is a static inside its
 * function, made on the first call and handed out by reference from then on, so callers share one
 * copy. All joins the other two through Combine, while KeyFor and NameKeyFor work out a single key
 * for an outcome number or an item code.
 */
#include "referral/logic/referral_keys.h"

#include "base/strings.h"

namespace game {

using K = ReferralLocalizationKeys;

// Written out by hand: a key constant added to the header is absent from this list, and so from
// All, until it is added here too.
const std::vector<std::string>& ReferralLocalizationKeys::Minted() {
    static const std::vector<std::string> keys{K::Title,
                                               K::TabJoinRewards,
                                               K::TabInviteFriends,
                                               K::Claimed,
                                               K::Locked,
                                               K::Copy,
                                               K::Share,
                                               K::EnterFriendCode,
                                               K::YourCode,
                                               K::HeaderActivityPoints,
                                               K::HeaderMissions,
                                               K::MissionJoinLevel1,
                                               K::MissionJoinLevel11,
                                               K::MissionJoinLevel25,
                                               K::MissionInviteLevel1,
                                               K::MissionInviteLevel11,
                                               K::MissionInviteLevel25,
                                               K::StackNote,
                                               K::TotalFriendsInvited,
                                               K::InvitedFriendsTitle,
                                               K::InvitedFriendsCount,
                                               K::FriendCompletedLevel1,
                                               K::FriendCompletedLevel11,
                                               K::FriendCompletedLevel25,
                                               K::ErrInvalidCode,
                                               K::ErrSelfReferral,
                                               K::ErrAlreadyReferred,
                                               K::ErrRestricted,
                                               K::ErrUnavailable,
                                               K::ErrGeneric,
                                               K::CodeAccepted,
                                               K::InvitedBy,
                                               K::InvitedByUnknown,
                                               K::ClaimTitle,
                                               K::ErrNotEnoughReferrals,
                                               K::TowerAlreadyOwned,
                                               K::FriendJustJoined,
                                               K::ShareCaption,
                                               K::Copied};
    return keys;
}

// These keys lack the REFERRAL_ prefix and stay apart from Minted, so that a caller can tell the
// programme's own texts from the shared ones.
const std::vector<std::string>& ReferralLocalizationKeys::Reused() {
    static const std::vector<std::string> keys{K::Claim,
                                               K::Confirm,
                                               K::ErrorTitle,
                                               K::NoticeTitle,
                                               K::NetworkRequired,
                                               K::ServerNoResponse,
                                               K::FreeSpin,
                                               K::Nectar,
                                               K::Amber,
                                               K::Genes,
                                               K::Flower,
                                               K::Energy,
                                               K::PowerupPoppingSeed,
                                               K::TowerStinkbugChemist,
                                               K::TowerHairyCaterpillar};
    return keys;
}

const std::vector<std::string>& ReferralLocalizationKeys::All() {
    // Joined once, with Minted first: positions 0 to 38 are the programme's own keys, and 39 to 53
    // the shared ones, starting with CLAIM.
    static const std::vector<std::string> keys = Combine(Minted(), Reused());
    return keys;
}

std::string ReferralLocalizationKeys::KeyFor(int outcome) {
    // The position is the outcome's number, so the order must follow the values of
    // ReferralEnterCodeOutcome. 0 gives REFERRAL_CODE_ACCEPTED and 3 gives
    // REFERRAL_ERR_ALREADY_REFERRED.
    static const char* const keys[] = {CodeAccepted,       ErrInvalidCode, ErrSelfReferral,
                                       ErrAlreadyReferred, ErrRestricted,  ErrUnavailable};
    // Numbers outside the table, such as -1 or 6, get the generic error instead of reading past
    // its ends. The 6 is the table's length and must grow with it.
    return outcome >= 0 && outcome < 6 ? keys[outcome] : ErrGeneric;
}

std::string ReferralLocalizationKeys::NameKeyFor(std::string_view itemCode) {
    // An empty code gives an empty key rather than a bare NAME_. The code TOWER_STINKBUG_CHEMIST
    // gives NAME_TOWER_STINKBUG_CHEMIST, the same text as the constant TowerStinkbugChemist.
    if (itemCode.empty()) return {};
    return "NAME_" + std::string(base::Trim(itemCode));
}

std::vector<std::string> ReferralLocalizationKeys::Combine(const std::vector<std::string>& first,
                                                           const std::vector<std::string>& second) {
    // Works on a copy, since both arguments may be the shared static lists. Order is kept and
    // duplicates are not removed.
    std::vector<std::string> all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

}  // namespace game
