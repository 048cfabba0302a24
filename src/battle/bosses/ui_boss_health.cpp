#include "battle/bosses/boss_statistic.h"
#include "engine/scene/register.h"
#include "engine/widgets/image.h"

namespace game {

// A health bar for a boss to carry with it in the garden.
class UIBossHealth : public engine::Component {
public:
    FIELDS(_imgHealthFill, _bossEntity);

    void Start() override {
        _bossEntity->OnHealthChanged.Subscribe(
            this, [this] { _imgHealthFill->fillAmount = _bossEntity->GetHealthPercent() / 100; });
    }

private:
    Ref<engine::Image> _imgHealthFill;
    Ref<BossStatistic> _bossEntity;
};

REGISTER_COMPONENT(UIBossHealth);

}  // namespace game
