// The gallery's power-up tab: the player's power-ups, what their skills make of them, and the way to more of both.
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/text/texts.h"
#include "core/units/power_up_skill_tree_level.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/gallery/gallery_page.h"
#include "progression/logic/stat_text.h"
#include "progression/purchase_popups.h"
#include "ui/loadout_signals.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/power_up_display.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

using enum BrekPowerUpModifier::Kind;

constexpr Color kUsesInk{0.298f, 0.153f, 0.129f, 1};
constexpr Color kNoUsesInk{1, 0, 0, 1};

// Lists the unlocked power-ups in the order of the player's records. It also writes each record's
// quantity onto the config, so the cards made from the list carry the present number of uses. A
// record without a config is logged and skipped.
BrekUnitConfigManager::PowerUps ListedPowerUps() {
    const auto& player = *BrekDataManager::Instance();
    BrekUnitConfigManager::PowerUps listed;
    for (const auto& info : player.GetPowerUpData()->Info) {
        if (!BrekPowerUpOwnership::IsUnlocked(info->powerUpCode)) continue;
        if (const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(info->powerUpCode)) {
            config->numberOfUse = info->quantity;
            listed.push_back(config);
        } else {
            base::LogError("Could not find config PowerUp with code {}", info->powerUpCode);
        }
    }
    return listed;
}

// Adds the bought modifiers of one kind as a percentage. With modifiers that sum to 20, a value of
// 50 becomes (20 + 100) * 50 / 100 = 60; with none bought it stays 50.
float Strengthened(const BrekPowerUp& powerUp, float value, BrekPowerUpModifier::Kind by) {
    return (SumOfBoughtModifiers(powerUp.powerUpCode, by) + 100) * value / 100;
}

// Growth is added in squares here, not as a percentage: a damageSize of 2 with a growth of 1 gives
// 3. Wind is told in lanes, and any growth at all turns one into three. A single-target power-up
// is one square whatever its growth, except the linking chain, which is measured like the group
// ones.
std::string AreaText(const BrekPowerUp& powerUp) {
    const float growth = SumOfBoughtModifiers(powerUp.powerUpCode, BrekPUIncreaseAffectSize);
    if (powerUp.type == BrekPowerUp::Type::Wind) return Tr(growth > 0 ? "3_LANES" : "1_LANE");
    const bool isOneCell = powerUp.IsSingleTarget && powerUp.type != BrekPowerUp::Type::LinkingChain;
    const float area = isOneCell ? 1 : powerUp.damageSize + growth;
    return fmt::format("{} {}", ShortDecimal(area, 2), SquareUnit(area));
}

std::string DurationText(const BrekPowerUp& powerUp) {
    // Zero stands for an instant effect, and no percentage could lengthen it, so the modifiers are
    // not asked.
    if (powerUp.duration == 0) return Tr("INSTANT");
    return ShortDecimal(Strengthened(powerUp, powerUp.duration, BrekPUIncreaseBaseDuration), 2);
}

// Keeps the chosen power-up in _config and draws the page from it. Opening the tab chooses the
// first one listed, a click on a card chooses another, and Refresh draws the same one again after
// a purchase or a loadout signal.
class GalleryPowerUpView : public engine::Component {
public:
    FIELDS(_page, _picture, _uses, _attack, _area, _duration, _recharge, _btnBuyUsage, _nectarCost, _btnSkillTree,
           _skillTreeLevel, _icNoti);

    void OnCreate() override {
        _btnBuyUsage->onClick.Subscribe(this, &GalleryPowerUpView::OnClickedBuyUsage);
        _btnSkillTree->onClick.Subscribe(this, &GalleryPowerUpView::OnClickedSkillTree);
        engine::SignalStream(LoadoutSignal::kCategory, LoadoutSignal::kPowerUpChanged)
            .Subscribe(this, &GalleryPowerUpView::Refresh);
    }

    void OnEnable() override {
        const auto listed = RenderListPowerUps();
        _page->Open(!listed.empty());
        if (!listed.empty()) Show(listed.front());
    }

private:
    BrekUnitConfigManager::PowerUps RenderListPowerUps() {
        auto listed = ListedPowerUps();
        const auto cards = _page->ShowCards<OwnedPowerUpComp>("NamedPowerUpCard", listed.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->Setup(listed[i], [this](OwnedPowerUpComp& card) { Show(card.GetConfig()); });
        }
        return listed;
    }

    void Refresh() {
        // The signal can come while the tab is hidden. Nothing is lost by ignoring it, because
        // OnEnable lists everything afresh.
        if (!IsActiveAndEnabled()) return;
        RenderListPowerUps();
        // Nothing has been chosen until the first Show, so there may be no page to redraw.
        if (_config) Show(_config);
    }

    // Takes the pointer by value, since Refresh passes _config itself: the argument is a copy,
    // made before the member is assigned.
    void Show(std::shared_ptr<BrekPowerUp> config) {
        _config = std::move(config);
        const std::string& code = _config->powerUpCode;
        _page->Highlight(code);
        _page->Describe(code + "_NAME", Tr(code + "_DESC"));
        _page->ShowTrait(0, _config->IsSingleTarget ? "img_target_single" : "img_target_aoe",
                         Tr(_config->IsSingleTarget ? "SINGLE_TARGET" : "GROUP_TARGET"));
        _picture->picture = _config->avatar;
        // A negative damage is shown as 0. The strengthened value is then rounded up: 25 with
        // modifiers of 10 makes 27.5, shown as 28.
        const auto damage = static_cast<float>(std::max(_config->damagePoint, 0));
        _attack->SetNumber(base::CeilToInt(Strengthened(*_config, damage, BrekPUIncreaseAttack)));
        _area->SetText(AreaText(*_config));
        _duration->SetText(DurationText(*_config));
        _recharge->SetText(ShortDecimal(_config->GetCurrentCoolDown(), 2));
        // The record is looked up at every Show, so a redraw after a purchase picks up the new
        // quantity and price.
        if (const auto info = PowerUpRecord(*_config)) ShowRecord(*info);
    }

    void ShowRecord(const PowerUpInfo& info) {
        _uses->SetKey("USAGES", {std::to_string(info.quantity)});
        // The ink turns red when no uses are left.
        _uses->color = info.quantity > 0 ? kUsesInk : kNoUsesInk;
        _skillTreeLevel->SetText(SkillTreeLevelText(&info));
        _icNoti->SetActive(CanAffordSkillPoint(&info));
        _nectarCost->SetNumber(info.itemPrice.nectar);
    }

    void OnClickedSkillTree() {
        // Captures a copy of the code and not the view, so the report names the power-up the popup
        // was opened for, even if another is chosen meanwhile.
        const auto onLearnt = [code = _config->powerUpCode] {
            ReportGalleryPurchase(Analytic::POWER_UP_SKILL_TREE, AnalyticParam::POWERUP_CODE, code);
        };
        BrekPopupManager::Instance()->ShowPopup(
            BrekConstant::Popup::PopupPowerUpSkillTree,
            PowerUpSkillTreeParam{PowerUpRecord(*_config), _config, base::Owned(this, [this] { Refresh(); }),
                                  onLearnt});
    }

    void OnClickedBuyUsage() {
        const auto info = PowerUpRecord(*_config);
        // The popup needs the quantity and the price from the record, so without one there is
        // nothing to offer.
        if (!info) return;
        const std::string& code = info->powerUpCode;
        // `code` is a reference into the record, but the capture copies the string, so the
        // callback does not depend on the record later. The number it is given is not used:
        // Refresh reads the quantity again.
        const auto onBought = [this, code](int) {
            Refresh();
            ReportGalleryPurchase(Analytic::POWER_UP_BUY_USAGE, AnalyticParam::POWERUP_CODE, code);
        };
        BrekPopupManager::Instance()->ShowPopup(
            BrekConstant::Popup::PopupBuyPowerUpUsage,
            BuyPowerUpUsageParam{code, Tr(code + "_NAME"), _config->avatar, info->quantity, info->itemPrice.nectar,
                                 base::Owned(this, onBought)});
    }

    Ref<GalleryPage> _page;
    Ref<engine::Image> _picture;
    Ref<engine::Label> _uses;
    Ref<engine::Label> _attack;
    Ref<engine::Label> _area;
    Ref<engine::Label> _duration;
    Ref<engine::Label> _recharge;
    Ref<engine::Button> _btnBuyUsage;
    Ref<engine::Label> _nectarCost;
    Ref<engine::Button> _btnSkillTree;
    Ref<engine::Label> _skillTreeLevel;
    Ref<Node> _icNoti;

    std::shared_ptr<BrekPowerUp> _config;
};

}  // namespace

REGISTER_COMPONENT(GalleryPowerUpView);

}  // namespace game
