// A boss's numbers for this fight, and the news of its wounds and its death.
#pragma once

#include <memory>
#include <string>

#include "core/units/boss.h"
#include "engine/scene/component.h"

namespace game {

class BossStatistic : public engine::Component {
public:
    NESTED_ENUM(Variant, Plain, BeetleKing, HornetQueen, ScorpionKing);  // which record of boss_data.h the file holds
    FIELDS(_originalData, _variant);

    Event<float, float> OnHealthChanged;  // before, after
    Event<> OnDie;                        // again with every hit on a dead boss

    void OnCreate() override;

    void UpdateHealth(float changeValue);  // damage is negative
    float GetHP() const { return _data->hp; }
    float GetMaxHP() const { return _original->hp; }
    float GetHealthPercent() const { return GetHP() / GetMaxHP() * 100; }
    BossAttributes::ArmorTypes GetBossArmorType() const { return _data->attributes.armorType; }
    float GetBossDefensePoint() const { return static_cast<float>(_data->defensePoint); }

    BrekBoss& Data() const { return *_data; }  // the copy that effects change
    const BrekBoss& OriginalData() const { return *_original; }

private:
    template <class T>
    void Load();

    std::string _originalData;
    Variant _variant = Variant::Plain;

    std::shared_ptr<const BrekBoss> _original;
    std::shared_ptr<BrekBoss> _data;
};

}  // namespace game
