// A scripted end for a boss level: the boss's seed rises, a star swallows the screen, and behind it the seed flies home
// to the menu's tree, which grows and speaks. The popup outlives the battle's scene. Its waits are on real time and its
// movements on game time.
#include <algorithm>

#include "base/log.h"
#include "battle/core/boss_flow/boss_manager.h"
#include "battle/core/session/level_played.h"
#include "core/audio/audio_manager.h"
#include "core/player/user_data.h"
#include "core/text/texts.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menus/menu_common.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

using engine::Ease;
using engine::Image;
using engine::ParticleSystem;
using engine::RealSeconds;
using engine::Routine;
using engine::TweenFade;
using engine::TweenScale;

// A level's place here picks its entry in _bossItemReference: level 75 has index 2 and takes the
// third. A level added here needs an entry there as well, since at() throws when the index is past
// the end.
constexpr int kBossLevels[] = {25, 50, 75, 100};
constexpr int kLastLevel = 100;
constexpr float kSilenceSeconds = 13;
constexpr float kOverlayAlpha = 0.75f;
constexpr float kCoveringScale = 10;
constexpr float kBeatSeconds = 0.5f;  // every short fade and pause
constexpr float kMenuSettleSeconds = 1;
constexpr float kItemFadeSeconds = 1.5f;
constexpr float kTypingSeconds = 5;
constexpr float kReadingSeconds = 5;
constexpr float kLevelDetailDelaySeconds = 0.25f;

void Sound(AudioName name) {
    BrekAudioManager::Instance()->PlaySfxCutScene(name);
}

// Runs on after the popup has gone.
Routine OfferNextLevel() {
    co_await RealSeconds(kBeatSeconds);
    MenuSignals::SelectLevel.Send();
    const int current = Menus::Player()->CurrentLevel();
    // Works whether or not the win has already moved the player on: after level 25, a current
    // level of 26 offers 26, and a current level still at 25 offers 26 too. Past the last level
    // the offer stays at 100.
    const int next = std::min(LevelBeingPlayed() < current ? current : current + 1, kLastLevel);
    co_await RealSeconds(kMenuSettleSeconds);
    MenuSignals::SelectLevel.Send();
    co_await RealSeconds(kLevelDetailDelaySeconds);
    Menus::ShowLevelDetail(next, false);
}

}  // namespace

// Perform plays five stages as one routine, each waiting for its main movement or pause before the
// next begins. RevealMenu swaps the battle for the menu, so anything taken from the battle, such
// as the boss's position, must be read before that stage. The close button and the end of the
// routine both leave through HidePopUp.
class BrekPopupCutSceneBoss : public engine::Component {
public:
    // What differs from boss to boss. Wear copies the picture and colours onto the shared widgets,
    // but only points the popup at the particle systems, so the stages then act on this boss's own
    // ones.
    struct BossInvidualItem {
        engine::Picture itemBoss;
        Color starColor;
        Color glowColor;
        Ref<ParticleSystem> particalEffect;
        Ref<ParticleSystem> trailEffect;
        std::string shifuText;  // a text key
        FIELDS(itemBoss, starColor, glowColor, particalEffect, trailEffect, shifuText);
    };

    FIELDS(_overlay, _bossItem, _imgStar, _particalEffect, _trailEffect, _imgItem, _imgItemLight, _imgStarLight,
           _imgStarBackground, _textBox, _glowEffect, _text, _btnClose, _bossItemReference, _paths, _jumpPower,
           _jumpDuration, _sizeScaleUpItem, _sizeScaleUpStar, _sizeScaleUpParticalEffect,
           _durationDelayBeforeScaleUpStar, _maxTimeScaleUpStar, _maxSizeScaleUpStar, _timeScaleDownStar,
           _timeDoMoveItemToPath, _scaleDownImageItem, _timeDelayWaitPlayTreeGrownAnim);

    void OnCreate() override {
        // Starts at 1 because a leg joins a point to the one before it. With fewer than two points
        // the length stays 0, and DoMoveToPath, looping the same way, never divides by it.
        for (std::size_t i = 1; i < _paths.size(); ++i) _pathLength += LegLength(i);
        _btnClose->onClick.Subscribe(this, &BrekPopupCutSceneBoss::HidePopUp);
    }

    void OnEnable() override {
        SetUpItem();
        Run(Perform());
    }

    void HidePopUp() {
        // A click during the reading pause or the fade may be followed by a second call; only the
        // first one fades, destroys the node and offers the next level.
        if (std::exchange(_isHided, true)) return;
        TweenFade(_textBox, 0, kBeatSeconds);
        // Only the text's fade carries the follow-up. The box fades for the same time, so both are
        // gone when the popup is hidden.
        TweenFade(_text, 0, kBeatSeconds).OnComplete(this, [this] {
            BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupCutSceneBoss);
            GetNode()->Destroy();
            // Given to the whole run, because a routine owned by this node would have lost its
            // owner.
            engine::Spawn(Owner::WholeRun(), OfferNextLevel());
        });
    }

private:
    float LegLength(std::size_t to) const {
        return glm::distance(_paths[to - 1]->LocalPosition(), _paths[to]->LocalPosition());
    }

    void SetUpItem() {
        _isHided = false;
        _btnClose->GetNode()->SetActive(false);
        // Puts the seed where the boss stands, by taking the boss's position through the main
        // camera's view.
        _bossItem->SetPosition(engine::Camera::MainView().Apply(BrekBossManager::Instance()->GetBossPosition()));
        const auto* level = std::ranges::find(kBossLevels, LevelBeingPlayed());
        // For a level that is not in the list the error is logged and the scene still plays, with
        // the pictures, colours and effects the popup already had.
        if (level == std::end(kBossLevels)) {
            base::LogError("ERROR - Cut scene set up item");
        } else {
            Wear(_bossItemReference.at(level - kBossLevels));
        }
        // Has to follow Wear, which may have changed the pictures whose sizes are taken here. The
        // effects below also come after it, or the previous references would be switched instead
        // of this boss's.
        _imgItem->SetNativeSize();
        _imgItemLight->SetNativeSize();
        _imgStarBackground->SetAlpha(0);
        _trailEffect->GetNode()->SetActive(false);
        _particalEffect->GetNode()->SetActive(true);
    }

    void Wear(const BossInvidualItem& boss) {
        _imgItem->picture = _imgItemLight->picture = boss.itemBoss;
        _imgStarLight->color = _imgStarBackground->color = boss.starColor;
        _glowEffect->color = boss.glowColor;
        _particalEffect = boss.particalEffect;
        _trailEffect = boss.trailEffect;
        _shifuText = Tr(boss.shifuText);
    }

    Routine Perform() {
        co_await RaiseItem();
        co_await CoverScreen();
        co_await RevealMenu();
        co_await FlyHome();
        co_await DoAnimTextBox();
    }

    Routine RaiseItem() {
        BrekAudioManager::Instance()->ForceStopAllSFX(kSilenceSeconds);
        Sound(AudioName::CutScene1);
        Sound(AudioName::CutScene2);
        // These tweens are started without waiting and run alongside the jump. All share
        // _jumpDuration, so waiting for the jump alone is enough to see them through.
        TweenFade(_overlay, kOverlayAlpha, _jumpDuration).SetEase(Ease::InQuad);
        TweenFade(_glowEffect, 0, _jumpDuration).SetEase(Ease::InQuart);
        TweenScale(_bossItem, _sizeScaleUpItem, _jumpDuration).SetEase(Ease::Linear);
        TweenScale(_imgStar, _sizeScaleUpStar, _jumpDuration).SetEase(Ease::Linear);
        TweenScale(_particalEffect->GetNode(), _sizeScaleUpParticalEffect, _jumpDuration).SetEase(Ease::Linear);
        // The seed makes one hop to its parent's position, which draws it from the boss to the
        // place the popup is laid out around.
        co_await engine::TweenJump(_bossItem, _bossItem->Parent()->Position(), _jumpPower, 1, _jumpDuration).Ended();
        co_await RealSeconds(_durationDelayBeforeScaleUpStar);
    }

    Routine CoverScreen() {
        Sound(AudioName::CutScene3);
        // Runs beside the growing star: with the default of 3 s the particles go out after 1 s.
        After(_maxTimeScaleUpStar / 3, [this] { _particalEffect->GetNode()->SetActive(false); });
        co_await TweenScale(_imgStar, _maxSizeScaleUpStar, _maxTimeScaleUpStar).SetEase(Ease::InQuad).Ended();
        // The coloured background comes in during the star's last growth, so both are complete
        // before RevealMenu changes the scene behind them.
        TweenFade(_imgStarBackground, 1, kBeatSeconds).SetEase(Ease::InQuad);
        co_await TweenScale(_imgStar, kCoveringScale, kBeatSeconds).SetEase(Ease::Linear).Ended();
    }

    Routine RevealMenu() {
        // The callback sets this once the menu is loaded, and the routine sleeps until then. The
        // lambda holds its own copy, so it doesn't depend on a reference into the routine.
        const engine::Future<bool> loaded;
        BrekSceneManager::Instance()->BackToMainMenu([loaded] { loaded.Set(true); });
        co_await loaded;
        // Needs no fade, since the star and its background cover the change.
        _overlay->SetAlpha(0);
        co_await RealSeconds(kMenuSettleSeconds);
        // Sent after the menu has had a second to settle and before the star shrinks, so that the
        // player first sees the tree as it was and GrowTree later has something to change.
        MenuSignals::SetUpTree.Send();
        TweenFade(_imgStarBackground, 0, _timeScaleDownStar).SetEase(Ease::Linear);
        co_await TweenScale(_imgStar, 0.0f, _timeScaleDownStar).SetEase(Ease::Linear).Ended();
        co_await RealSeconds(kBeatSeconds);
    }

    Routine FlyHome() {
        Sound(AudioName::CutScene4);
        // Started and not awaited: the path, the shrinking, the turning and the fade below all run
        // over the same flight.
        Run(DoMoveToPath());
        _trailEffect->GetNode()->SetActive(true);
        TweenScale(_imgItem->GetNode(), _scaleDownImageItem, _timeDoMoveItemToPath).SetEase(Ease::Linear);
        engine::TweenRotate(_imgItem->GetNode(), 360, _timeDoMoveItemToPath).SetEase(Ease::Linear);
        // Leaves the fade for the end of the flight: with 7.5 s in all it waits 6 s and fades for
        // the last 1.5 s. The flight time must therefore not be shorter than the fade.
        co_await RealSeconds(_timeDoMoveItemToPath - kItemFadeSeconds);
        co_await TweenFade(_imgItem, 0, kItemFadeSeconds).SetEase(Ease::Linear).Ended();
        Sound(AudioName::CutScene5);
        BrekAudioManager::Instance()->PlayMusic();
        _trailEffect->Stop();
        MenuSignals::GrowTree.Send();
        // Gives the tree's growth time to play before the text box comes up.
        co_await RealSeconds(_timeDelayWaitPlayTreeGrownAnim);
    }

    // Each leg starts just before the last has ended, so that the flight never stands still.
    Routine DoMoveToPath() {
        for (std::size_t i = 1; i < _paths.size(); ++i) {
            // Each leg gets time in proportion to its length, which keeps the speed even: a leg of
            // 200 on a path of 1000 takes a fifth of 7.5 s, so 1.5 s.
            const float seconds = LegLength(i) / _pathLength * _timeDoMoveItemToPath;
            engine::TweenLocalMove(_bossItem, _paths[i]->LocalPosition(), seconds).SetEase(Ease::Linear);
            co_await engine::GameSeconds(seconds - engine::kFixedStepSeconds);
        }
    }

    Routine DoAnimTextBox() {
        co_await TweenFade(_textBox, 1, kBeatSeconds).Ended();
        co_await engine::TweenText(_text, _shifuText, kTypingSeconds).Ended();
        // The button was switched off in SetUpItem and returns only now, so the scene can't be
        // closed before the text is fully typed. Without a click the popup closes itself after the
        // reading time.
        _btnClose->GetNode()->SetActive(true);
        co_await RealSeconds(kReadingSeconds);
        HidePopUp();
    }

    Ref<Image> _overlay;
    Ref<Node> _bossItem;
    Ref<Node> _imgStar;
    // This and _trailEffect are pointed at the current boss's systems by Wear.
    Ref<ParticleSystem> _particalEffect;
    Ref<ParticleSystem> _trailEffect;
    Ref<Image> _imgItem;
    Ref<Image> _imgItemLight;
    Ref<Image> _imgStarLight;
    Ref<Image> _imgStarBackground;
    Ref<Image> _textBox;
    Ref<Image> _glowEffect;
    Ref<engine::Label> _text;
    Ref<engine::Button> _btnClose;
    std::vector<BossInvidualItem> _bossItemReference;  // in the order of the boss levels
    std::vector<Ref<Node>> _paths;

    float _jumpPower = 1;
    float _jumpDuration = 4;
    float _sizeScaleUpItem = 0.7f;
    float _sizeScaleUpStar = 0.3f;
    float _sizeScaleUpParticalEffect = 1;
    float _durationDelayBeforeScaleUpStar = 2;
    float _maxTimeScaleUpStar = 3;
    float _maxSizeScaleUpStar = 3;
    float _timeScaleDownStar = 1;
    float _timeDoMoveItemToPath = 7.5f;
    float _scaleDownImageItem = 0.4f;
    float _timeDelayWaitPlayTreeGrownAnim = 6;

    bool _isHided = false;
    // The translated text, ready to be typed out, unlike the key held in BossInvidualItem.
    std::string _shifuText;
    // Summed once in OnCreate, so points moved after that would upset the timing of the legs.
    float _pathLength = 0;
};

REGISTER_COMPONENT(BrekPopupCutSceneBoss);

}  // namespace game
