/*
 * Copies a tuning record read from a file over the active one, field by field; the type of a field
 * decides whether an empty value keeps what is active.
 */
#include "battle/core/tuning/tuning_assets.h"

#include <set>
#include <type_traits>
#include <vector>

namespace game {
namespace {

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

template <class T>
constexpr bool IsExclusions = false;
template <>
constexpr bool IsExclusions<std::set<std::string>> = true;

// The file's record becomes the active one, but for the lists that it leaves empty.
template <class Tuning>
void CopyOver(Tuning file, Tuning& active) {
    // Fields are matched by their place in the visit, so both records must be visited in the same
    // order. The index therefore moves on for fields of every type.
    std::vector<void*> kept;
    base::ForEachField(active, [&](std::string_view, auto& field) { kept.push_back(&field); });
    std::size_t index = 0;
    base::ForEachField(file, [&](std::string_view, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (IsList<Field>) {
            if (field.empty()) field = *static_cast<Field*>(kept[index]);
        } else if constexpr (IsExclusions<Field>) {
            field.erase("");
        }
        ++index;
    });
    active = std::move(file);
}

}  // namespace

void DdaConfig::Apply(DdaTuning& tuning) const {
    // Naming the type cuts the copy down to the base record; deduction would find DdaConfig and
    // DdaTuning in conflict.
    CopyOver<DdaTuning>(*this, tuning);
}

void EliteConfig::Apply(EliteTuning& tuning) const {
    CopyOver(elite, tuning);
}

void EliteConfig::ApplyBounty(EliteBountyTuning& tuning) const {
    CopyOver(bounty, tuning);
}

void EliteConfig::ApplyDrop(EliteDropTuning& tuning) const {
    CopyOver(drop, tuning);
}

void CombatPopupConfig::Apply(CombatPopupTuning& tuning) const {
    CopyOver<CombatPopupTuning>(*this, tuning);
}

}  // namespace game
