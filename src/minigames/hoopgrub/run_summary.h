// What Hoopgrub keeps of its runs between launches: the last run's summary (its time, grade counts and score) as JSON
// text under "CachedScore", and the best score under "BestScore". The high-score sheet reads them back.
#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"
#include "minigames/hoopgrub/framework.h"

namespace game::hoopgrub {

struct CachedScoreData {
    float surviveTime = 0;  // seconds played
    int good = 0, great = 0, perfect = 0, unstoppable = 0;
    int lastScore = 0;
    FIELDS(surviveTime, good, great, perfect, unstoppable, lastScore);
};

// 100, 200, 300 and 600 points a grade.
int TotalScore(const CachedScoreData& run);

// A stored summary read back: an empty or unreadable text (a damaged or older save) gives an empty summary.
CachedScoreData ReadCachedScore(std::string_view text);

// Stores the run's summary and raises the best score when this run beat it.
void StoreRun(const CachedScoreData& run);

// "mm:ss", minutes and seconds of two digits each.
std::string TimeText(float seconds);
namespace TimerUtils {
inline std::string GetStringTimeFromValue(float seconds) {
    return TimeText(seconds);
}
}  // namespace TimerUtils

// The high-score sheet's texts, from what is stored. The nickname is the player's own, shown as typed inside the
// sheet's greeting.
struct HighScoreSheet {
    std::string nickName, lastTime, bestTime, good, great, perfect, unstoppable, lastScore, bestScore;
};
HighScoreSheet ReadHighScoreSheet();

}  // namespace game::hoopgrub
