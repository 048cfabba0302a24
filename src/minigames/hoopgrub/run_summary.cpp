/*
 * Turns a run's grade counts into points, stores the run and reads it back as texts ready for
 * display. StoreRun compares the run's points with the stored best and replaces the previous
 * summary, and ReadHighScoreSheet later joins that summary with the best time and nickname, which
 * other code stores.
 */
#include "minigames/hoopgrub/run_summary.h"

#include <cmath>
#include <cstdio>

#include "base/json.h"
#include "base/log.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"

namespace game::hoopgrub {

int TotalScore(const CachedScoreData& run) {
    // 2 good, 1 great and 1 perfect give 100 * (2 + 2 + 3) = 700.
    return 100 * (run.good + 2 * run.great + 3 * run.perfect + 6 * run.unstoppable);
}

CachedScoreData ReadCachedScore(std::string_view text) {
    if (text.empty()) return {};
    try {
        return base::FromJsonText<CachedScoreData>(text);
    } catch (const std::exception& error) {
        base::LogWarning("Hoopgrub: the stored run summary cannot be read ({}); showing none", error.what());
        return {};
    }
}

void StoreRun(const CachedScoreData& run) {
    namespace prefs = engine::Preferences;
    const int score = TotalScore(run);
    if (score > prefs::GetInt(PrefKey::BestScore)) prefs::SetInt(PrefKey::BestScore, score);
    // Written for a weaker run too. `lastScore` goes in as the caller set it: the score worked out
    // above serves the best score alone.
    prefs::SetString(PrefKey::CachedScore, base::ToJsonText(run));
    prefs::Save();
}

std::string TimeText(float seconds) {
    // Part seconds are dropped and a negative time counts as zero: 125.9 becomes 125 and reads
    // "02:05".
    const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60 % 100, whole % 60);
    return text;
}

HighScoreSheet ReadHighScoreSheet() {
    namespace prefs = engine::Preferences;
    const CachedScoreData last = ReadCachedScore(prefs::GetString(PrefKey::CachedScore));
    std::string nick = prefs::GetString(PrefKey::NickName);
    if (nick.empty()) nick = Tr("HG_DEFAULT_NICKNAME");
    return {.nickName = std::move(nick),
            .lastTime = TimeText(last.surviveTime),
            .bestTime = TimeText(prefs::GetFloat(PrefKey::BestTime)),
            .good = std::to_string(last.good),
            .great = std::to_string(last.great),
            .perfect = std::to_string(last.perfect),
            .unstoppable = std::to_string(last.unstoppable),
            .lastScore = std::to_string(last.lastScore),
            .bestScore = std::to_string(prefs::GetInt(PrefKey::BestScore))};
}

}  // namespace game::hoopgrub
