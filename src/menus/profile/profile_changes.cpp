/*
 * Sends a change of nickname or avatar through the economy port and applies it when the reply
 * reports success. The player's data is updated first and the screens are signalled after it, so
 * they can read the new value. Nothing is altered beforehand, so a refusal has nothing to undo.
 */
#include "menus/profile/profile_changes.h"

#include "core/config/menu_tables.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "menus/menu_common.h"

namespace game::ProfileChanges {
namespace {

void RefuseAvatar() {
    Menus::ShowMessage(Tr("NOTICE"), Tr("CHANGE_AVATAR_NOT_SUCCESS"));
}

}  // namespace

void RefuseNickName() {
    Menus::ShowMessage("Nickname", Tr("NICK_NAME_CANNOT_USE"));
}

void RequestChangeNickName(const std::string& nickName) {
    // The name is captured by value: the caller's string may be gone when the reply arrives.
    Economy().ChangeNickName(nickName, {.done = [nickName](const ChangeNickNameResponse& reply) {
                                 if (!reply.success) return RefuseNickName();
                                 EconomyApplier::ApplyNickName(nickName);
                                 MenuSignals::NickName.Send(nickName);
                             }});
}

void RequestChangeAvatar(const ConfigAvatarRecord& avatar, Action onChanged) {
    // The authority is sent the image name, while the number is what is saved and signalled here.
    // Both are copied, so the record need not outlive the call.
    const ChangeAvatarRequest request{avatar.imgName};
    Economy().ChangeAvatar(request, {.done =
                                         [request, id = avatar.id, onChanged](const ChangeAvatarResponse& reply) {
                                             if (!reply.success) return RefuseAvatar();
                                             EconomyApplier::ApplyAvatar(request, reply);
                                             BrekUtils::SetIntValue(BrekConstant::avatarID, id);
                                             MenuSignals::AvatarId.Send(id);
                                             // Last, and on success alone, so the caller finds
                                             // everything applied.
                                             onChanged();
                                         },
                                     .refused = [](const EconomyRefusal&) { RefuseAvatar(); }});
}

}  // namespace game::ProfileChanges
