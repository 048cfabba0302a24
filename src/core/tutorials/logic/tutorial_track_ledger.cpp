/*
 * Keeps the records of tutorial pieces that were closed, in a storable ledger and in an in-memory
 * store, and works out from an account's level which pieces it must already have passed. Both
 * stores refuse an empty code or reason and keep the first record of a code, so a later add cannot
 * change why it was closed. The alchemist rule reads a set of such codes together with the account
 * level and decides whether to show the introduction, hide it, or hide it and record that.
 */
#include "core/tutorials/logic/tutorial_track_ledger.h"

#include <algorithm>

#include "core/tutorials/logic/tutorial_sets.h"

namespace game {

bool TutorialTrackKeys::Contains(const std::set<std::string>* keys, std::string_view code) {
    // A missing set counts as an empty one. The set's comparator is not transparent, so the code
    // has to become a string for the lookup.
    return keys && !code.empty() && keys->contains(std::string(code));
}

std::string TutorialTrackLedger::StorageKey(std::string_view userCode) {
    // User code "u1" gives "TUTORIAL_TRACK_u1".
    return userCode.empty() ? std::string() : std::string(KeyPrefix) + "_" + std::string(userCode);
}

bool TutorialTrackLedger::Has(std::string_view code) const {
    if (code.empty() || !entries) return false;
    return std::ranges::any_of(*entries, [&](const TutorialTrackEntry& entry) { return entry.code == code; });
}

bool TutorialTrackLedger::TryAdd(std::string_view code, std::string_view reason, std::int64_t completedAtUnixMs) {
    if (code.empty() || reason.empty() || Has(code)) return false;
    // The list itself may be absent, which the queries treat as empty; the first add creates it.
    if (!entries) entries.emplace();
    entries->push_back({std::string(code), std::string(reason), completedAtUnixMs});
    return true;
}

std::set<std::string> TutorialTrackLedger::Codes() const {
    std::set<std::string> codes;
    if (!entries) return codes;
    for (const TutorialTrackEntry& entry : *entries) {
        // TryAdd lets no empty code in, but entries can be filled without it.
        if (!entry.code.empty()) codes.insert(entry.code);
    }
    return codes;
}

std::optional<std::string> TutorialTrackLedger::ReasonOf(std::string_view code) const {
    if (!entries) return std::nullopt;
    for (const TutorialTrackEntry& entry : *entries) {
        if (entry.code == code) return entry.reason;
    }
    return std::nullopt;
}

bool InMemoryTutorialTrackStore::Has(std::string_view code) {
    return !code.empty() && _reasons.contains(code);
}

bool InMemoryTutorialTrackStore::Add(std::string_view code, std::string_view reason) {
    if (code.empty() || reason.empty() || Has(code)) return false;
    _reasons.emplace(code, reason);
    return true;
}

std::set<std::string> InMemoryTutorialTrackStore::All() {
    std::set<std::string> codes;
    for (const auto& [code, reason] : _reasons) codes.insert(code);
    return codes;
}

std::optional<std::string> InMemoryTutorialTrackStore::ReasonOf(std::string_view code) const {
    const auto found = _reasons.find(code);
    return found == _reasons.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> TutorialLevelProgress::CompletedSets(int accountLevel) {
    std::vector<std::string> ids;
    if (accountLevel <= 0) return ids;
    for (const TutorialSetDefinition& set : TutorialSetCatalog::AllSets()) {
        // Strictly below: account level 4 gives the five sets of levels 1 to 3 and leaves out
        // level 4, which is still to be played.
        if (set.Level < accountLevel) ids.push_back(set.Id);
    }
    return ids;
}

std::vector<std::string> TutorialLevelProgress::TrackSeeds(int accountLevel) {
    std::vector<std::string> codes;
    if (accountLevel <= 0) return codes;
    for (const Seed& seed : Seeds) {
        // Here the bound is included: level 7 gives L3_BOOST (4) and L6_MEDICINE_USED (7), but not
        // L7_POPPING_SEED_USED (8).
        if (seed.FromLevel <= accountLevel) codes.emplace_back(seed.Code);
    }
    return codes;
}

AlchemistIntroRule::AlchemistIntroAction AlchemistIntroRule::Decide(const std::set<std::string>* presentKeys,
                                                                    int accountLevel) {
    // The introduction's own record settles it first, so the key is not asked for again once
    // written.
    if (TutorialTrackKeys::Contains(presentKeys, TutorialTrackKeys::MenuL19AlchemistIntro)) {
        return AlchemistIntroAction::Hide;
    }
    if (accountLevel > UnlockLevel || AllGuidesDone(presentKeys)) return AlchemistIntroAction::WriteKeyAndHide;
    // Below the unlock level nothing is written, so the introduction can still show when the
    // account reaches 19.
    return accountLevel == UnlockLevel ? AlchemistIntroAction::Show : AlchemistIntroAction::Hide;
}

bool AlchemistIntroRule::AllGuidesDone(const std::set<std::string>* presentKeys) {
    using namespace TutorialTrackKeys;
    return Contains(presentKeys, MenuL19AlchemistGuideSpeedUp) && Contains(presentKeys, MenuL19AlchemistGuideCollect) &&
           Contains(presentKeys, MenuL19AlchemistGuideAlchemize);
}

bool AlchemistIntroRule::MustWriteOnViewOpen(const std::set<std::string>* presentKeys) {
    return !TutorialTrackKeys::Contains(presentKeys, TutorialTrackKeys::MenuL19AlchemistIntro);
}

}  // namespace game
