/*
 * Places the focus of a TV remote in panels, links their buttons and shows what is focused. The
 * components switch themselves off as they wake when the device is not a TV, and TvFirstSelection
 * tests for that before it moves the focus. Panels call the CommonUtils functions directly:
 * SetupNavigation writes the links into a Navigation component on each button and returns the one
 * to focus.
 */
#include "minigames/hub/framework/tv_focus.h"

#include "base/log.h"
#include "core/util/platform_utils.h"
#include "engine/scene/register.h"
#include "engine/widgets/image_effect.h"
#include "engine/widgets/scroll_view.h"

namespace game::minigame {

REGISTER_COMPONENT(TvFirstSelection);
REGISTER_COMPONENT(ScrollToSelection);
REGISTER_COMPONENT(TextSelectableHandler);
REGISTER_COMPONENT(TvUiNavigationManager);

void TvFirstSelection::OnCreate() {
    if (PlatformUtils::IsTV()) return;
    SetEnabled(false);
    engine::Selectable::ClearFocus();
}

// Unset or unusable entries are passed over; when none can be used the focus stays where it was.
void TvFirstSelection::SetSelection() {
    if (!IsEnabled()) return;
    for (const Ref<engine::Selectable>& first : firstSelections) {
        if (first && first->CanBeUsed()) return first->Select();
    }
}

void TvFirstSelection::SetSelectionTo(engine::Selectable* selectable) {
    if (IsEnabled() && selectable) selectable->Select();
}

void TvFirstSelection::SetSelectionTo(engine::Toggle* toggle) {
    if (!toggle) return;
    if (IsEnabled()) toggle->Select();
    toggle->SetIsOn(true);
}

void ScrollToSelection::OnCreate() {
    if (!PlatformUtils::IsTV()) SetEnabled(false);
}

void ScrollToSelection::LateUpdate() {
    const engine::Selectable* focused = engine::Selectable::Focused();
    Node* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!focused || !content) return;
    if (!focused->GetNode()->IsInside(content)) return scrollRect->SetVerticalPosition(1);
    const float height = content->Size().y;
    if (height <= 0) return;
    const float y = content->ToLocal(focused->GetNode()->Position()).y;
    // y is 0 at the top of the content and falls downwards; scroll position 1 is the top. In a
    // list 1000 high, an item 100 high at y -300 gives p 0.7 and a 0.1, and p is used as it is. At
    // -100, 0.9 + 0.2 passes 1 and snaps to the top; at -950, 0.05 - 0.1 is below 0 and snaps to
    // the bottom.
    const float p = 1 - (-y / height);
    const float a = focused->GetNode()->Size().y / height;
    scrollRect->SetVerticalPosition(p + 2 * a > 1 ? 1 : p - a < 0 ? 0 : p);
}

void TextSelectableHandler::OnCreate() {
    auto* selectable = Get<engine::Selectable>();
    if (!PlatformUtils::IsTV() || !textMP || !selectable) {
        SetEnabled(false);
        return;
    }
    // Taken before the first change of colour, as Show puts it back when the focus leaves.
    _normal = textMP->color;
    selectable->onSelect.Subscribe(this, [this] { Show(true); });
    selectable->onDeselect.Subscribe(this, [this] { Show(false); });
}

void TextSelectableHandler::Show(bool focused) {
    if (!textMP) return base::LogError("{}: textMP is invalid", GetNode()->Name());
    textMP->color = focused ? selectedColor : _normal;
}

void TvUiNavigationManager::OnCreate() {
    if (!PlatformUtils::IsTV()) SetEnabled(false);
}

void TvUiNavigationManager::Update() {
    // A remote with keys moves the focus through Navigation; only a touch-surface remote would need swipes read here.
    if (!PlatformUtils::IsTvOs()) return;
}

namespace CommonUtils {

// Right comes before left, and all four share one type, so swapped arguments compile unnoticed.
NavigationTargets CreateNavigation(engine::Selectable* up, engine::Selectable* down, engine::Selectable* right,
                                   engine::Selectable* left) {
    return {up, down, right, left};
}

void SetNavigation(engine::Selectable& button, const NavigationTargets& targets) {
    auto* navigation = button.GetNode()->Get<engine::Navigation>();
    if (!navigation) navigation = button.GetNode()->Add<engine::Navigation>();
    navigation->Set(targets.up, targets.down, targets.right, targets.left);
}

// With A, B and an enabled close button X: X leads down to A, A up to X and down to B, B up to A,
// and right leads from both to X, which is returned. Without X, A has nothing above it and is
// returned. The entries must not be null.
engine::Selectable* SetupNavigation(const std::vector<engine::Selectable*>& items, engine::Selectable* closeButton) {
    if (items.empty()) return nullptr;
    const bool withClose = closeButton && closeButton->IsActiveAndEnabled();
    if (withClose) SetNavigation(*closeButton, CreateNavigation(nullptr, items.front(), nullptr, nullptr));
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Selectable* up = i > 0 ? items[i - 1] : withClose ? closeButton : nullptr;
        engine::Selectable* down = i + 1 < items.size() ? items[i + 1] : nullptr;
        SetNavigation(*items[i], CreateNavigation(up, down, withClose ? closeButton : nullptr, nullptr));
    }
    return withClose ? closeButton : items.front();
}

void ClearCurrentSelection() {
    engine::Selectable::ClearFocus();
}

void ProceedAndroidTvBackButton(engine::Selectable* closeButton, bool deactivateParent) {
    if (!PlatformUtils::IsAndroidTV() || !closeButton) return;
    // Disabled as well as hidden, so SetupNavigation leaves it out even if its frame is shown
    // again.
    closeButton->SetEnabled(false);
    Node* parent = closeButton->GetNode()->Parent();
    (deactivateParent && parent ? parent : closeButton->GetNode())->SetActive(false);
}

void GreyOut(Node& element) {
    // Drops every listener, so a button that is to answer again has to be subscribed anew.
    if (auto* button = element.Get<engine::Button>()) button->onClick.Clear();
    auto* effect = element.Get<engine::ImageEffect>();
    if (!effect) effect = element.Add<engine::ImageEffect>();
    effect->SetMode(engine::ImageEffectMode::Grayscale);
}

}  // namespace CommonUtils
}  // namespace game::minigame
