// What the gallery's three tabs are made of (template GalleryPage): a list of cards, and a page about the chosen one.
#pragma once

#include "base/strings.h"
#include "engine/scene/component.h"
#include "telemetry/analytics_manager.h"
#include "ui/units/unit_card.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

void ReportGalleryPurchase(Analytic purchase, AnalyticParam unitKey, std::string_view code);

class GalleryPage : public engine::Component {
public:
    FIELDS(_list, _info, _empty, _name, _description, _traits);

    // ---- The list ----
    template <class Card>
    std::vector<Ref<Card>> ShowCards(std::string_view templateName, std::size_t count) {
        return ShowWidgets<Card>(CardHolder(), templateName, count);
    }
    void Highlight(std::string_view cardName);
    void Open(bool hasCards);  // at the top of the list, with the page or the word that there is nothing

    // ---- The page ----
    void Describe(std::string_view nameKey, std::string_view description);
    void ShowTrait(int row, const std::string& icon, std::string_view text);

    // The damage, the armour, the role and the targets of a tower or a pest.
    template <class Attributes>
    void ShowTraits(const Attributes& unit, std::string_view role, std::string_view roleText) {
        ShowTraits(base::EnumName(unit.damageType), base::EnumName(unit.armorType), role, roleText,
                   base::EnumName(unit.damageAffect));
    }

private:
    Node& CardHolder() const;
    void ShowTraits(std::string_view damage, std::string_view armor, std::string_view role, std::string_view roleText,
                    std::string_view affect);

    Ref<engine::ScrollView> _list;
    Ref<Node> _info;
    Ref<Node> _empty;
    Ref<engine::Label> _name;
    Ref<engine::ScrollView> _description;
    Ref<Node> _traits;  // a column of rows, each with an icon and a label
};

}  // namespace game
