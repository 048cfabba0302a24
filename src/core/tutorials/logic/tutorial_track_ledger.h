// The account's record of once-only tutorial pieces: menu chains, the alchemist guide's parts and a few markers that
// play writes (a boost, a power-up used). Each record is a code, why it was closed, and when.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

namespace TutorialTrackKeys {

inline constexpr char MenuL19AlchemistIntro[] = "MENU_L19_ALCHEMIST_INTRO";
inline constexpr char MenuL19AlchemistGuideSpeedUp[] = "MENU_L19_ALCHEMIST_GUIDE_SPEED_UP";
inline constexpr char MenuL19AlchemistGuideCollect[] = "MENU_L19_ALCHEMIST_GUIDE_COLLECT";
inline constexpr char MenuL19AlchemistGuideAlchemize[] = "MENU_L19_ALCHEMIST_GUIDE_ALCHEMIZE";
inline constexpr char L3Boost[] = "L3_BOOST";
inline constexpr char L6MedicineUsed[] = "L6_MEDICINE_USED";
inline constexpr char L7PoppingSeedUsed[] = "L7_POPPING_SEED_USED";
inline constexpr char L1VictoryHintSeen[] = "L1_VICTORY_HINT_SEEN";

inline constexpr char Finished[] = "FINISHED";   // the player completed it
inline constexpr char Skipped[] = "SKIPPED";     // the player pressed skip
inline constexpr char AutoSkip[] = "AUTO_SKIP";  // the game closed it

bool Contains(const std::set<std::string>* keys, std::string_view code);

}  // namespace TutorialTrackKeys

struct TutorialTrackEntry {
    std::string code;
    std::string reason;
    std::int64_t completedAt = 0;  // Unix milliseconds, UTC
    FIELDS(code, reason, completedAt);
};

// The form the record takes in the preferences while the account's database is closed.
struct TutorialTrackLedger {
    static constexpr char KeyPrefix[] = "TUTORIAL_TRACK";

    std::optional<std::vector<TutorialTrackEntry>> entries = std::vector<TutorialTrackEntry>{};  // in insertion order
    FIELDS(entries);

    static std::string StorageKey(std::string_view userCode);  // empty for no user code
    bool Has(std::string_view code) const;
    bool TryAdd(std::string_view code, std::string_view reason, std::int64_t completedAtUnixMs);
    std::set<std::string> Codes() const;
    std::optional<std::string> ReasonOf(std::string_view code) const;
};

struct TutorialTrackWrite {
    std::string Code;
    std::string Reason;
    std::string ToString() const { return Code + ":" + Reason; }
};

class ITutorialTrackStore {
public:
    virtual ~ITutorialTrackStore() = default;
    virtual bool Has(std::string_view code) = 0;
    virtual bool Add(std::string_view code, std::string_view reason) = 0;  // true only when it wrote a new record
    virtual std::set<std::string> All() = 0;
};

class InMemoryTutorialTrackStore : public ITutorialTrackStore {
public:
    bool Has(std::string_view code) override;
    bool Add(std::string_view code, std::string_view reason) override;
    std::set<std::string> All() override;
    std::optional<std::string> ReasonOf(std::string_view code) const;

private:
    std::map<std::string, std::string, std::less<>> _reasons;
};

// What an account's level says it has been taught, for a login on a device that may not know it.
namespace TutorialLevelProgress {

struct Seed {
    std::string_view Code;
    int FromLevel = 0;
};
inline constexpr Seed Seeds[] = {{"L3_BOOST", 4}, {"L6_MEDICINE_USED", 7}, {"L7_POPPING_SEED_USED", 8}};

std::vector<std::string> CompletedSets(int accountLevel);  // the sets of the levels below it
std::vector<std::string> TrackSeeds(int accountLevel);

}  // namespace TutorialLevelProgress

// Whether the level-19 introduction to the alchemist is due.
namespace AlchemistIntroRule {

inline constexpr int UnlockLevel = 19;
NAMED_ENUM(AlchemistIntroAction, Show, WriteKeyAndHide, Hide);

AlchemistIntroAction Decide(const std::set<std::string>* presentKeys, int accountLevel);
bool AllGuidesDone(const std::set<std::string>* presentKeys);
bool MustWriteOnViewOpen(const std::set<std::string>* presentKeys);

}  // namespace AlchemistIntroRule

}  // namespace game
