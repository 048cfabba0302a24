// The developers' buttons along the foot of the battle, which only a feature flag of the back end brings up.
#include "battle/core/boss_flow/boss_manager.h"
#include "battle/core/game_play_manager.h"
#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "ui/popups/popup_manager.h"

namespace game {

class DebugToolbar : public engine::Component {
public:
    FIELDS(_bar, _addPollen, _spawnBoss, _win, _lose);

    // Each handler looks up its manager when the button is pressed, so the toolbar keeps no
    // pointer to the battle or the boss.
    void OnCreate() override {
        _addPollen->onClick.Subscribe(this, [] { BrekGamePlayManager::Instance()->AddPollen(kPollenGift); });
        _spawnBoss->onClick.Subscribe(this, [] { BrekBossManager::Instance()->SpawnBoss(); });
        _win->onClick.Subscribe(this, &DebugToolbar::Win);
        _lose->onClick.Subscribe(this, [] { BrekPopupManager::Instance()->ShowResult(false); });
    }

    // The flag is polled rather than read once, so the bar follows flags that arrive or change
    // during a battle. It stays hidden without a player or flags.
    void Update() override {
        const BrekDataManager* player = BrekDataManager::Instance();
        const auto flags = player ? player->GetFeatureFlags() : nullptr;
        _bar->SetActive(flags && flags->displayGamePlayBottomToolbar);
    }

private:
    static constexpr int kPollenGift = 50000;

    // On the first play of a boss level the cut scene comes before the result; otherwise the
    // result shows at once.
    void Win() {
        BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
        if (!battle.IsFirstTimePlayBossLevel()) return BrekPopupManager::Instance()->ShowResult(true);
        engine::SetTimeScale(0);
        battle.ShowCutScene(base::Owned(this, [] {
            // Undoes the stop made before the cut scene. Time stands still until this callback
            // runs, so ShowCutScene has to call it.
            engine::SetTimeScale(1);
            BrekPopupManager::Instance()->ShowResult(true);
        }));
    }

    Ref<Node> _bar;
    Ref<engine::Button> _addPollen;
    Ref<engine::Button> _spawnBoss;
    Ref<engine::Button> _win;
    Ref<engine::Button> _lose;
};

REGISTER_COMPONENT(DebugToolbar);

}  // namespace game
