// watch seed-target: from this line on, the lesson that has a popping seed thrown at a pest points only at a live pest:
// any frame in which its finger shows on a tile of the garden where none is fails the script. A seed that a player
// throws where the finger shows must not be spent on nothing.
// watch words: from this line on, any frame in which the banner of a wave crosses a battle lesson's words fails it.
// watch lesson-words: from this line on, any frame in which a lesson's words, in the battle, the loadout or the menus,
// cover what the lesson points at fails it: the control where it stands on the screen, or the tile of the garden, as
// wide as the garden's own cells, around the place that it points at.
#include "battle/core/game_play_manager.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "play/script.h"
#include "play/target.h"

namespace play {
namespace {

constexpr float kHalfTile = 0.5f;  // of the garden's units

bool IsOnALivePest(engine::Vec2 place) {
    const game::BrekGamePlayManager* battle = game::BrekGamePlayManager::Instance();
    if (!battle || !battle->WaveManager()) return false;
    for (const auto& pest : battle->WaveManager()->EnemiesInstance()) {
        if (!pest || !pest->GetNode()->IsActive() || pest->IsDead()) continue;
        const engine::Vec2 at = pest->GetNode()->Position();
        if (std::abs(at.x - place.x) <= kHalfTile && std::abs(at.y - place.y) <= kHalfTile) return true;
    }
    return false;
}

// Throws at the frame after the one whose picture showed the finger where no pest is.
void LookAtTheFinger() {
    const game::TutorialV2Manager* lessons = game::TutorialV2Manager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!lessons || !camera || !lessons->IsStepActive(game::ETutorialV2Code::L7_ENEMY_TARGET)) return;
    const auto pointing = lessons->PointedAt();
    if (!pointing || pointing->dragFrom) return;
    const engine::Vec2 place = camera->ScreenToWorld(pointing->at);
    if (!IsOnALivePest(place)) {
        throw StepFailed(
            fmt::format("the lesson points at {:.1f},{:.1f} of the garden, where there is no pest", place.x, place.y));
    }
}

void LookAtTheWords() {
    const game::TutorialV2Manager* lessons = game::TutorialV2Manager::Instance();
    const auto words = lessons ? lessons->WordsOnScreen() : std::nullopt;
    if (!words) return;
    for (const char* banner : {"WaveStatus/Status", "WaveStatus/FinalStatus"}) {
        for (const Spot& shown : FindSpots(banner)) {
            if (shown.node && engine::ScreenRect(*shown.node).Overlaps(*words)) {
                throw StepFailed(fmt::format("{} crosses the lesson's words", banner));
            }
        }
    }
}

// On the screen, a cell of the garden centred on the place: the cells are all of one size, so any of them measures it.
std::optional<engine::Rect> TileOnScreen(engine::Vec2 place) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* cell = engine::FindComponent<game::MapGroundItem>();
    const auto* box = cell ? cell->Get<engine::BoxCollider>() : nullptr;
    if (!camera || !box) return std::nullopt;
    const engine::Vec2 half = box->Bounds().Size() / 2.0f;
    const engine::Vec2 low = camera->WorldToScreen(place - half);
    const engine::Vec2 high = camera->WorldToScreen(place + half);
    return engine::Rect{glm::min(low, high), glm::max(low, high)};
}

std::vector<engine::Rect> OnScreen(const std::vector<const engine::Node*>& controls) {
    std::vector<engine::Rect> rects;
    for (const engine::Node* control : controls) rects.push_back(engine::ScreenRect(*control));
    return rects;
}

void LookAtWhatTheWordsCover() {
    const auto check = [](std::optional<engine::Rect> words, const std::vector<engine::Rect>& aimedAt,
                          std::string_view where) {
        if (!words) return;
        for (const engine::Rect& aimed : aimedAt) {
            if (!words->Overlaps(aimed)) continue;
            throw StepFailed(
                fmt::format("the words of the {} lesson ({:.0f},{:.0f} to {:.0f},{:.0f}) cover what it "
                            "points at ({:.0f},{:.0f} to {:.0f},{:.0f})",
                            where, words->min.x, words->min.y, words->max.x, words->max.y, aimed.min.x, aimed.min.y,
                            aimed.max.x, aimed.max.y));
        }
    };
    if (const game::TutorialV2Manager* lessons = game::TutorialV2Manager::Instance()) {
        const game::TutorialOverlay::Aimed aimed = lessons->AimedAt();
        std::vector<engine::Rect> rects;
        if (aimed.control) rects.push_back(engine::ScreenRect(*aimed.control));
        if (const auto tile = aimed.place ? TileOnScreen(*aimed.place) : std::nullopt) rects.push_back(*tile);
        check(lessons->WordsOnScreen(), rects, "battle's");
    }
    if (const game::TutorialMenu* lessons = game::TutorialMenu::Instance()) {
        check(lessons->WordsOnScreen(), OnScreen(lessons->AimedAt()), "menu's");
    }
}

struct Watches : base::Tracked {};

const Step kWatch("watch", 1, [](Driver& driver, const Arguments& args) {
    static Watches watches;
    const std::string what = args.Text(0);
    const auto watch = what == "words"          ? LookAtTheWords
                       : what == "lesson-words" ? LookAtWhatTheWordsCover
                       : what == "seed-target"  ? LookAtTheFinger
                                                : nullptr;
    if (!watch) throw StepFailed(fmt::format("there is no watch \"{}\"", what));
    driver.onBeforeFrame.Subscribe(&watches, watch);
});

}  // namespace
}  // namespace play
