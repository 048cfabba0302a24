#include "backend/exchange/snapshot_sections.h"

#include "offline/logic/pending_reward_planner.h"
#include "store/logic/language_code_map.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

constexpr const char* kSkippedByResource = "RESOURCE";

}  // namespace

// Reading the raw rows into the wire records is what drops the fields that stay on the device.
UserStateSectionsPush CapturePushSections() {
    auto sections = base::FromJson<UserStateSectionsPush>(SnapshotStore::CaptureFullState());
    sections.AppliedRewardGroups = PendingRewardPush::SectionOrNull(SnapshotStore::AppliedRewardGroupsHydrated(),
                                                                    SnapshotStore::ReadAppliedRewardGroups());
    // The back end knows a brew as sped up ("RESOURCE") or not; the mark of a brew that the device saw over by its
    // own time stays on the device, and the back end judges that brew by its start and its own clock.
    for (AlchemyPotDto& pot : sections.AlchemyPots) {
        if (pot.SkippedBy != kSkippedByResource) pot.SkippedBy.reset();
    }
    if (sections.UserInfo && sections.UserInfo->LanguageCode) {
        sections.UserInfo->LanguageCode = LanguageCodeMap::NormalizeToCode(*sections.UserInfo->LanguageCode);
    }
    return sections;
}

base::JsonObject ToSnapshotObject(const UserStateSectionsPull& sections) {
    return base::ToJson(sections).as_object();
}

}  // namespace game
