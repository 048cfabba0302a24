#include "core/tutorials/logic/words_placement.h"

#include <cmath>
#include <optional>
#include <vector>

namespace game::WordsPlacement {
namespace {

base::Rect Moved(const base::Rect& rect, base::Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Within(const base::Rect& rect, const base::Rect& screen) {
    return rect.min.x >= screen.min.x && rect.min.y >= screen.min.y && rect.max.x <= screen.max.x &&
           rect.max.y <= screen.max.y;
}

// Overlap with the gap kept: words that touch what they clear cover its edge.
bool Covers(const base::Rect& words, const base::Rect& aimed, float gap) {
    return words.min.x < aimed.max.x + gap && aimed.min.x - gap < words.max.x && words.min.y < aimed.max.y + gap &&
           aimed.min.y - gap < words.max.y;
}

bool CoversAny(const base::Rect& words, std::span<const base::Rect> aimedAt, float gap) {
    for (const base::Rect& aimed : aimedAt) {
        if (Covers(words, aimed, gap)) return true;
    }
    return false;
}

float Length(base::Vec2 v) {
    return std::hypot(v.x, v.y);
}

}  // namespace

base::Vec2 ClearOf(const base::Rect& words, std::span<const base::Rect> aimedAt, const base::Rect& screen, float gap) {
    // A tiny margin, so that a move that only just clears is not taken for one that still covers.
    constexpr float kSlack = 0.01f;
    if (!CoversAny(words, aimedAt, gap - kSlack)) return {};
    // Each side of each thing aimed at is a way out; with several, a way out of one may land on another, and the
    // moves out of it from there are tried as well.
    std::vector<base::Vec2> moves;
    const auto addWaysOut = [&](base::Vec2 from) {
        const base::Rect at = Moved(words, from);
        for (const base::Rect& aimed : aimedAt) {
            moves.push_back(from + base::Vec2{aimed.max.x + gap - at.min.x, 0});
            moves.push_back(from + base::Vec2{aimed.min.x - gap - at.max.x, 0});
            moves.push_back(from + base::Vec2{0, aimed.max.y + gap - at.min.y});
            moves.push_back(from + base::Vec2{0, aimed.min.y - gap - at.max.y});
        }
    };
    addWaysOut({});
    for (std::size_t first = 0, count = moves.size(); first < count; ++first) addWaysOut(moves[first]);

    // Words that the lesson put partly off the screen may stay as far off it.
    const base::Rect room{glm::min(screen.min, words.min), glm::max(screen.max, words.max)};
    std::optional<base::Vec2> best;
    for (const base::Vec2 move : moves) {
        const base::Rect at = Moved(words, move);
        if (!Within(at, room) || CoversAny(at, aimedAt, gap - kSlack)) continue;
        if (!best || Length(move) < Length(*best)) best = move;
    }
    return best.value_or(base::Vec2{});
}

}  // namespace game::WordsPlacement
