/*
 * Fills the list and the page that the gallery's tabs share. A tab makes its cards, says through
 * Open whether there are any, then describes the chosen one and marks its card. Marking goes by
 * node name, so a tab must name its cards by the code it later passes to Highlight.
 */
#include "progression/gallery/gallery_page.h"

#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace game {
namespace {

// Any value but "None" and "Single" counts as a group.
std::string TargetText(std::string_view damageAffect) {
    if (damageAffect == "None") return Tr("NO_TARGET");
    return Tr(damageAffect == "Single" ? "SINGLE_TARGET" : "GROUP_TARGET");
}

}  // namespace

void ReportGalleryPurchase(Analytic purchase, AnalyticParam unitKey, std::string_view code) {
    BrekAnalyticsManager::Instance()->AnalyticWithTwoParam(purchase, unitKey, code, AnalyticParam::LOCATION,
                                                           "COLLECTION");
}

REGISTER_COMPONENT(GalleryPage);

// Visits each card rather than just the new one, so the former mark is cleared by the same call; a
// name that no card has clears them all.
void GalleryPage::Highlight(std::string_view cardName) {
    for (Node* card : CardHolder().Children()) card->Get<UnitCard>()->ToggleHighlight(card->Name() == cardName);
}

void GalleryPage::Open(bool hasCards) {
    _info->SetActive(hasCards);
    _empty->SetActive(!hasCards);
    _list->SetVerticalPosition(1);
}

void GalleryPage::Describe(std::string_view nameKey, std::string_view description) {
    _name->SetKey(nameKey);
    _description->Content()->Get<engine::Label>()->SetText(description);
    _description->SetVerticalPosition(1);
}

void GalleryPage::ShowTrait(int row, const std::string& icon, std::string_view text) {
    Node& trait = *_traits->Child(row);
    trait.SetActive(true);
    trait.GetInChildren<engine::Image>()->picture = icon;
    trait.GetInChildren<engine::Label>()->SetText(text);
}

Node& GalleryPage::CardHolder() const {
    return *_list->Content();
}

void GalleryPage::ShowTraits(std::string_view damage, std::string_view armor, std::string_view role,
                             std::string_view roleText, std::string_view affect) {
    // Icon names are in lower case and text keys in upper: a damage named "Fire" gives
    // "ic_fire_attack" and "DMG_FIRE".
    ShowTrait(0, "ic_" + base::ToLower(damage) + "_attack", Tr("DMG_" + base::ToUpper(damage)));
    ShowTrait(1, "ic_" + base::ToLower(armor) + "_armor", Tr("ARM_" + base::ToUpper(armor)));
    ShowTrait(2, "img_attack_" + base::ToLower(role), roleText);
    ShowTrait(3, "img_target_" + base::ToLower(affect), TargetText(affect));
}

}  // namespace game
