// The row of status icons above a tower or a pest: one icon for each effect type, with a count of its entries. When
// there are too many, the most recently applied types show. The "BuffIconRow" template carries one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/logic/effect_type.h"
#include "engine/scene/component.h"

namespace game {

class BrekBuffIconChild;
class BuffIconVisibilityPolicy;

class BrekIconBuffController : public engine::Component {
public:
    FIELDS(_iconBuffChild, _groupBuffIcon, _bottleOrange, _bottleBlue, _maxVisibleBuffIcons, _firstIconSiblingIndex);

    base::Event<> OnBuffIconShown;

    BrekIconBuffController();
    ~BrekIconBuffController() override;

    // ---- Timed icons, on game time. Adding a type again replaces its remaining time. ----
    void AddRefreshBuffIcon(EffectType buffType, float timeCountDown, bool addCount = false, bool isTower = false);
    void RemoveRefreshBuffIcon(EffectType buffType);  // every entry of the type, independent ones too

    // ---- Icons that stay until their giver, known by `index`, takes them back ----
    void AddIndependenceBuffIcon(EffectType buffType, int index, bool addCount = false, bool isTower = false);
    void RemoveIndependenceBuffIcon(EffectType buffType, int index);

    // ---- The count of a type, without an entry behind it ----
    void AddBuffIcon(EffectType buffType, bool addCount = false, bool isTower = false);
    void RemoveBuffIcon(EffectType buffType);

    void RemoveAllBuff();  // forgets the entries; icons and counts stay
    void ResetAllBuff();
    void OffAllBuffIcon();  // hides the row

    int IconCount(EffectType buffType) const;
    bool IsIconVisible(EffectType buffType) const;

    void OnEnable() override;
    void Start() override;

private:
    static constexpr int kTimedIndex = -1;

    struct Buff {
        int IndexBuff = kTimedIndex;
        EffectType BuffType = EffectType::None;
        engine::Job countDown;
    };

    struct Icon {
        base::Ref<BrekBuffIconChild> child;  // made at first use, and kept
        int count = 0;
        bool addCount = false;
        bool isTower = false;
    };

    void StartCountDown(Buff& buff, float seconds);
    template <class Predicate>
    void RemoveEntries(EffectType buffType, Predicate matches);
    void UpdateUI(EffectType buffType, bool addCount, bool isTower);
    void PromoteBuffIcon(EffectType buffType);
    BrekBuffIconChild& GetOrCreateIcon(EffectType buffType);
    const std::string& GetSpriteBottle(EffectType effect) const;
    void ApplyIconOpacity();
    void ApplyIconVisibility();

    std::string _iconBuffChild;  // template
    base::Ref<engine::Node> _groupBuffIcon;
    std::string _bottleOrange;
    std::string _bottleBlue;
    int _maxVisibleBuffIcons = 0;  // below 1: no limit
    int _firstIconSiblingIndex = 0;

    std::unique_ptr<BuffIconVisibilityPolicy> _iconVisibility;
    std::vector<Buff> _listBuff;
    std::map<EffectType, Icon> _icons;
};

}  // namespace game
