// The list in which the player watches again the cinematics already reached. Nothing is granted from here.
#include "base/log.h"
#include "base/progress_log.h"
#include "base/strings.h"
#include "boot/cinematics/cinematic_player.h"
#include "core/audio/audio_manager.h"
#include "core/config/cut_scene_properties.h"
#include "core/player/user_data.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "menus/logic/tree_stages.h"
#include "menus/menu_common.h"
#include "menus/settings/cinematic_item.h"
#include "ui/popups/popup_manager.h"

namespace game {

// Choosing and playing are separate steps: a card reports to Select, which fills the preview and
// remembers it in _cachedItem, and PlayButton later starts the film of that card.
class BrekPopupCinematic : public engine::Component {
public:
    FIELDS(_btnCancel, _btnPlay, _title, _thumbnail, _openingStory, _components, _icPlay);

    void OnEnable() override {
        _btnPlay->onClick.Subscribe(this, &BrekPopupCinematic::PlayButton);
        _icPlay->SetActive(true);
        BrekAudioManager::Instance()->PlaySfx(AudioName::Popup);
        _btnCancel->onClick.Subscribe(this, &BrekPopupCinematic::CancelBtn);
        // Loaded before the cards are dealt, since DealCards walks these rows and Select looks
        // them up again.
        _config = LoadConfigCinematic();
        // Dealt at each opening, because a card drops its callback and click handler when it is
        // disabled, and because more films may have been reached since.
        DealCards();
    }

    void OnDisable() override {
        _btnPlay->onClick.Unsubscribe(this);
        _btnCancel->onClick.Unsubscribe(this);
    }

    void PlayButton() {
        BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
        // Until a card has been selected, the button makes its sound and nothing else.
        if (_cachedItem) Play(_cachedItem->GetCinematicType());
    }

    void CancelBtn() {
        BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
        Get<engine::Popup>()->Hide();
    }

private:
    // The story keeps step with the garden's tree: each boss beaten grows the one and opens a film of the other.
    void DealCards() {
        const int reached = TreeStages::FilmsReached(Menus::Player()->CurrentLevel(), Menus::IsGameFinished());
        for (int i = 0; i < std::ssize(_config.Configs); ++i) {
            const ConfigCinematicInfo& row = _config.Configs[i];
            // Children already there are reused and child 0 is the pattern for the rest. With 3
            // children and 5 rows, rows 0 to 2 take the children and rows 3 and 4 get clones.
            Node* slot = i < _components->ChildCount() ? _components->Child(i)
                                                       : engine::Clone(*_components->Child(0), _components.Get());
            slot->SetActive(true);
            // The numbers of CinematicType must rise in the order the films open: with 3 reached,
            // types up to 3 are unlocked and type 4 is locked. All cards share one _prevent, so
            // pressing one briefly holds off the others too.
            CardIn(*slot).SetUp(
                row, reached >= static_cast<int>(row.cinematicType), [this](CinematicItem& card) { Select(card); },
                _prevent);
        }
        // Comes after the loop, as the first card needs its callback. With no rows, no card was
        // set up and none is selected.
        if (!_config.Configs.empty()) CardIn(*_components->Child(0)).DefaultSelected();
    }

    static CinematicItem& CardIn(Node& slot) { return *slot.GetInChildren<CinematicItem>(true); }

    void Select(CinematicItem& card) {
        // The card chosen before is turned back, unless it is the same one, which would otherwise
        // undo its own selection.
        if (_cachedItem && _cachedItem.Get() != &card) _cachedItem->ResetStatus();
        const ConfigCinematicInfo* row = _config.GetConfigByType(card.GetCinematicType());
        _thumbnail->picture = row->imgThumbnail;
        // The text key is derived from the name: "First Bloom" would become "FIRST_BLOOM".
        _title->SetKey(base::ToUpper(base::ReplaceAll(row->cinematicName, " ", "_")));
        _cachedItem = &card;
    }

    // The opening is a node of this screen that is switched on, while the other films are popups.
    // A type that is neither Opening nor Ending is played as a boss's cut scene.
    void Play(CinematicType type) {
        using Id = BrekConstant::Popup;
        if (type == CinematicType::Opening) {
            base::LogProgressAtErrorLevel("Play opening");
            _openingStory->SetActive(true);
        } else if (type != CinematicType::Ending) {
            base::LogProgressAtErrorLevel("Play cut scene boss {}", static_cast<int>(type));
            // The type travels in the properties, so one popup serves all the bosses.
            BrekPopupManager::Instance()->ShowPopup(Id::CutSceneView, CutSceneProperties(type, nullptr));
        } else if (Menus::Player()->CurrentLevel() >= TreeStages::kLastLevel) {
            base::LogProgressAtErrorLevel("Play ending");
            BrekPopupManager::Instance()->ShowPopup(Id::EndingStoryView, EndingStoryProperties());
        }
    }

    Ref<engine::Button> _btnCancel;
    Ref<engine::Button> _btnPlay;
    Ref<engine::Label> _title;
    Ref<engine::Image> _thumbnail;
    Ref<Node> _openingStory;
    Ref<Node> _components;
    Ref<Node> _icPlay;

    ConfigCinematic _config;
    // Kept when the popup closes, so that the first Select of the next opening can call
    // ResetStatus on it.
    Ref<CinematicItem> _cachedItem;
    std::shared_ptr<PreventMultipleClicks> _prevent = std::make_shared<PreventMultipleClicks>();
};

REGISTER_COMPONENT(BrekPopupCinematic);

}  // namespace game
