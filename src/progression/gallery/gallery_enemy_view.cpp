// The gallery's pest tab: every pest of the levels that the player has reached.
#include "base/log.h"
#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/player/data_manager.h"
#include "core/player/enemy_data.h"
#include "core/text/texts.h"
#include "core/units/enemy.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "progression/gallery/gallery_page.h"
#include "progression/gallery/gallery_sort.h"
#include "progression/logic/stat_text.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"
#include "ui/units/tower_display.h"
#include "ui/units/unit_figure.h"

namespace game {
namespace {

// Walks the player's pest entries in their stored order, which becomes the order of the cards. A
// pest is kept once the current level has reached its own: one with an unblockLevel of 5 is listed
// at level 5 but not at 4.
BrekUnitConfigManager::Enemies ListedEnemies(const BaseGallerySort& filter) {
    const auto& player = *BrekDataManager::Instance();
    BrekUnitConfigManager::Enemies listed;
    for (const auto& entry : player.GetEnemyData()->EnemyConfigs) {
        if (entry->unblockLevel > player.GetUserData()->CurrentLevel()) continue;
        const auto enemy = BrekUnitConfigManager::Instance()->GetConfigEnemyByCode(entry->enemyCode);
        // Only logs. The next line keeps the null out of the list, so one entry without a config
        // costs just its own card.
        if (!enemy) base::LogError("Null config with code: {}", entry->enemyCode);
        if (enemy && filter.Admits(enemy->attributes.damageType)) listed.push_back(enemy);
    }
    return listed;
}

std::string RoleText(const BrekEnemy& enemy) {
    switch (enemy.attributes.attackType) {
        case EnemyAttributes::AttackTypes::Range: return Tr("ATK_TYPE_RANGE") + " " + RangeText(enemy.attackRange);
        case EnemyAttributes::AttackTypes::Melee: return Tr("ATK_TYPE_MELEE");
        default: return Tr("NONE");
    }
}

// One card of the list. Setup is called again whenever the list is filled, so it sets everything
// that depends on the pest.
class GalleryEnemyListComponent : public UnitCard {
public:
    FIELDS_WITH_BASE(UnitCard, _health, _attack);

    void Setup(const BrekEnemy& enemy, Action onClicked) {
        _onClicked = std::move(onClicked);
        // GalleryPage::Highlight finds a card by its node's name, so this has to be the same code
        // that Show keeps in _shown.
        GetNode()->SetName(enemy.enemyCode);
        Avatar().picture = SpriteManager::Instance()->GetUISprite(enemy.skeletonDataAsset);
        // The cast drops any fraction, so 12.7 reads 12 here; the page formats the same value with
        // ShortDecimal instead.
        _health->SetNumber(static_cast<int>(enemy.hp));
        _attack->SetNumber(static_cast<int>(enemy.damagePoint));
    }

private:
    void OnClicked() override {
        _onClicked();
        PlayButtonSound();
    }

    Ref<engine::Label> _health;
    Ref<engine::Label> _attack;
    Action _onClicked;
};

// The list and the page are filled separately: ShowListUnit rebuilds the cards, and Show writes
// about one pest. They share only _shown, which lets a rebuilt list mark the pest that the page is
// still about.
class GalleryEnemyView : public engine::Component {
public:
    FIELDS(_page, _sort, _figure, _health, _attack, _armor, _interval, _speed);

    void OnCreate() override {
        _sort->onChanged.Subscribe(this, [this] { ShowListUnit(); });
    }

    void OnEnable() override {
        // Comes before the listing, since ListedEnemies asks the sort about every pest that has a
        // config.
        _sort->ShowAll();
        const auto listed = ShowListUnit();
        _page->Open(!listed.empty());
        if (!listed.empty()) Show(*listed.front());
    }

private:
    BrekUnitConfigManager::Enemies ShowListUnit() {
        auto listed = ListedEnemies(*_sort);
        const auto cards = _page->ShowCards<GalleryEnemyListComponent>("PestCard", listed.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The callback holds its own copy of the pointer, because `listed` is handed back to
            // the caller and a reference into it would dangle.
            cards[i]->Setup(*listed[i], [this, enemy = listed[i]] { Show(*enemy); });
        }
        // A new filter leaves the page as it is. When the filter hides the pest on it, no name
        // matches and no card is marked.
        _page->Highlight(_shown);
        return listed;
    }

    void Show(const BrekEnemy& enemy) {
        _shown = enemy.enemyCode;
        _page->Highlight(_shown);
        if (const auto* info = ConfigManager::Instance()->ConfigEnemyInfo().GetEnemyInfoByCode(_shown)) {
            _page->Describe(info->enemyName, Tr(info->desc));
        }
        _page->ShowTraits(enemy.attributes, base::EnumName(enemy.attributes.attackType), RoleText(enemy));
        _figure->Show(enemy.skeletonDataAsset);
        _health->SetText(ShortDecimal(enemy.hp, 2));
        _attack->SetText(ShortDecimal(enemy.damagePoint, 2));
        _armor->SetNumber(enemy.defensePoint);
        _interval->SetText(ShortDecimal(enemy.attackInterval, 2));
        _speed->SetText(ShortDecimal(enemy.movingSpeed, 2));
    }

    Ref<GalleryPage> _page;
    Ref<BaseGallerySort> _sort;
    Ref<UnitFigure> _figure;
    Ref<engine::Label> _health;
    Ref<engine::Label> _attack;
    Ref<engine::Label> _armor;
    Ref<engine::Label> _interval;
    Ref<engine::Label> _speed;
    std::string _shown;  // a pest's code
};

}  // namespace

REGISTER_COMPONENT(GalleryEnemyListComponent);
REGISTER_COMPONENT(GalleryEnemyView);

}  // namespace game
