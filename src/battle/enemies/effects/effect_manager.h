// The status effects on one unit. It stores, refreshes, ages and expires them, announces each change and keeps the
// icon row in step; what an effect does is the unit's own reaction to these events.
//
// Entries of one type from different sources stack; a second one from the same source only restarts the first.
#pragma once

#include <vector>

#include "battle/enemies/logic/character_effect.h"
#include "engine/scene/component.h"

namespace game {

class BrekIconBuffController;

class EffectManager : public engine::Component {
public:
    static constexpr float EffectUpdateInterval = 0.05f;  // least seconds between two aging passes

    base::Ref<BrekIconBuffController> IconBuffController;  // a unit may do without
    FIELDS(IconBuffController);

    // Handlers may call back into the manager. On expiry the entry has already left the list.
    base::Event<const EffectPtr&> OnEffectReceived;
    base::Event<const EffectPtr&> OnEffectRefreshed;  // with the old entry, which keeps its strength
    base::Event<const EffectPtr&> OnEffectExpired;

    // ---- Adding. The flags only travel to the icon row. ----
    void AddEffect(EffectPtr effect, bool addCount = false, bool isTower = false);
    void AddBuff(EffectPtr effect, bool addCount = false, bool isTower = false);
    void AddDebuff(EffectPtr effect, bool addCount = false, bool isTower = false);
    void TakeEffect(EffectPtr effect, bool addCount = false, bool isTower = false);  // never refused

    void Tick(float deltaTime);
    void ResetEffects();  // expires everything at once

    // ---- Queries ----
    const std::vector<EffectPtr>& Actives() const { return _actives; }
    bool HasActiveEffect(EffectType type) const;
    bool IsEffectActive(EffectType type) const { return HasActiveEffect(type); }
    bool IsEffectWithTowerCodeActive(EffectType type, std::string_view towerCode) const;
    EffectPtr FindEffect(EffectType type, std::string_view towerCode) const;  // active or not
    EffectPtr FindEffect(EffectType type) const;
    EffectPtr GetActiveEffect(EffectType type) const;  // the one that drains fastest
    static bool IsCCEffect(const CharacterEffect& effect);

    template <class T>
    std::vector<std::shared_ptr<T>> GetEffectsByType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const EffectPtr& effect : _actives) {
            if (effect->IsValid() && effect->As<T>()) found.push_back(std::static_pointer_cast<T>(effect));
        }
        return found;
    }

    // ---- Ending. An entry leaves, with its expiry event, at the next aging pass. ----
    void RemoveEffect(EffectType type, std::string_view towerCode);
    void RemoveEffect(EffectType type);
    void RemoveAllEffectWithType(EffectType type);
    void RemoveAllBuff();  // but those of ultimates
    void RemoveAllDebuff();

private:
    template <class Predicate>
    void EndAll(Predicate matches);

    std::vector<EffectPtr> _actives;  // in order of first application
    std::vector<EffectType> _expiredEffectTypes;
    float _effectUpdateTimer = 0;
};

}  // namespace game
