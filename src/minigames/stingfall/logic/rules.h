// Stingfall's small rules, apart from the engine: the clock's text, the stage cycle, the damage of a creature's health,
// where the status icons stand over Bumble, and when the how-to-play pages are owed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::stingfall {

// "mm:ss", or "hh:mm:ss" from an hour on; seconds are cut, not rounded, and only the hours of a day are written.
std::string TimeText(float seconds);
// The result's count: "m:ss" of whole seconds, the minutes unbounded.
std::string CountText(int seconds);

enum class Stage { Stage1, Stage2, Stage3 };
inline constexpr int kStages = 3;
// The stage after `stage` (after the third comes the first), and whether it opens with the cut-scene.
struct NextStage {
    Stage stage;
    bool cutscene;
};
NextStage StageAfter(Stage stage);

// A hit of `damage` on `health` (16-bit, as stored): the health left, floored at 0, and whether it ran out. A hit
// that finds the health at 0 runs it out again.
struct Damage {
    std::int16_t health;
    bool outOfHealth;
};
Damage TakeDamage(std::int16_t health, int damage);

// The x of icon `k` of `n` shown over Bumble: centred on 0 for an odd count, halves going outwards for an even one.
float IconX(int k, int n);

// A large number shortened: from 100000 on in thousands with one digit after the point ("123.5K"), from a million on
// in millions and from a billion on in billions with two ("1.23M"), the last digit rounded half to even; below that as
// it is.
std::string AbbreviateNumber(long long number);

// The pages show at the start of a run until Stingfall's own mark reaches 9. Without it, a shared mark from 9 to 12,
// which only Stingfall ever wrote, counts as done.
bool OwesHowToPlay(std::optional<int> ownMark, std::optional<int> sharedMark);
inline constexpr int kHowToPlayDone = 9;

}  // namespace game::stingfall
