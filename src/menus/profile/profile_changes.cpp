#include "menus/profile/profile_changes.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/strings.h"
#include "core/config/menu_tables.h"
#include "core/constants.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/user_data.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "menus/menu_common.h"
#include "store/user/snapshot_store.h"

namespace game::ProfileChanges {
namespace {

std::string Address(const char* path, const std::string& value) {
    return APIConfig::Instance()->GetURI(path + APIUtils::EscapeQueryValue(value));
}

void ApplyNickName(const std::string& nickName) {
    Menus::Player()->UpdateNickName(nickName);
    MenuSignals::NickName.Send(nickName);
}

void RefuseAvatar() {
    Menus::ShowMessage(Tr("NOTICE"), Tr("CHANGE_AVATAR_NOT_SUCCESS"));
}

}  // namespace

void RefuseNickName() {
    Menus::ShowMessage("Nickname", Tr("NICK_NAME_CANNOT_USE"));
}

void RequestChangeNickName(const std::string& nickName) {
    if (BrekOfflineModeGate::IsEnabled()) {
        SnapshotStore::MutateUserInfo([&](UserInfoLocal& row) { row.NickName = nickName; });
        return ApplyNickName(nickName);
    }
    APIUtils::PostAPIParameter<ChangeNickNameResponse>(
        Owner::WholeRun(), Address(RequestString::CHANGE_NICK_NAME, nickName),
        [nickName](ChangeNickNameResponse reply) { reply.success ? ApplyNickName(nickName) : RefuseNickName(); });
}

void RequestChangeAvatar(const ConfigAvatarRecord& avatar, Action onChanged) {
    const auto apply = [id = avatar.id, onChanged](std::string_view name) {
        Menus::Player()->GetUserInfo().SetAvatarName(std::string(name));
        BrekUtils::SetIntValue(BrekConstant::avatarID, id);
        MenuSignals::AvatarId.Send(id);
        onChanged();
    };
    if (BrekOfflineModeGate::IsEnabled()) {
        SnapshotStore::MutateUserInfo([&](UserInfoLocal& row) { row.AvatarName = avatar.imgName; });
        return apply(avatar.imgName);
    }
    APIUtils::PostAPIParameter<ChangeAvatarResponse>(
        Owner::WholeRun(), Address(RequestString::CHANGE_AVATAR, avatar.imgName),
        [apply, requested = avatar.imgName](ChangeAvatarResponse reply) {
            if (!reply.success) return RefuseAvatar();
            const std::vector<std::string> parts = base::Split(reply.messageText, ':');  // "Changed to: img_Moth"
            apply(parts.size() > 1 ? base::Trim(parts[1]) : std::string_view(requested));
        },
        RefuseAvatar);
}

}  // namespace game::ProfileChanges
