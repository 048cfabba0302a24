// The strip along the top of the menu screens: the five balances, each a way into the shop, the wait for the next
// energy and, on the main menu, the player's avatar and name and the rating button.
#pragma once

#include "base/fields.h"
#include "base/named_enum.h"
#include "engine/scene/component.h"
#include "engine/types.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

// None is the main menu.
NAMED_ENUM(TopViewParent, None, SelectLevelView, SelectTowerView, MissionView, AlchemistView, GalleryView,
           RewardPortalView, ReferralView);

class TopView : public engine::Component {
public:
    FIELDS(_topViewParent, _chips, _amounts, _rateUsBtn, playerInfoBtn, _txtNickName, imgAvatar, imgEnergyCoolDown,
           txtEnergyCoolDown);

    void EnableTopUIButton(bool isOn);
    void PlaySfxButton();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _listening.reset(); }

private:
    void OpenShop(int tab);
    void ShowBalances();
    void ShowProfile();
    void ShowAvatar(int id);
    void ShowNewNickName(const std::string& nickName);
    void ShowRateUs();
    void ShowEnergyCoolDown();

    TopViewParent _topViewParent = TopViewParent::None;
    std::array<Ref<engine::Button>, 5> _chips;  // both in the order of the shop's tabs
    std::array<Ref<engine::Label>, 5> _amounts;
    Ref<engine::Button> _rateUsBtn;  // these four are optional
    Ref<engine::Button> playerInfoBtn;
    Ref<engine::Label> _txtNickName;
    Ref<engine::Image> imgAvatar;
    Ref<Node> imgEnergyCoolDown;
    Ref<engine::Label> txtEnergyCoolDown;
    std::optional<base::Tracked> _listening;  // owns the subscriptions, while it is enabled
};

}  // namespace game
