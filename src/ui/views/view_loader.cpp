/*
 * Builds the content under a host node of its own, then switches content, host and canvas on and
 * off together. ShowView starts the building routine or, if the content is already there, just
 * shows it. With IsLoadByBundle each show first destroys the old content, so the building runs
 * again.
 */
#include "ui/views/view_loader.h"

#include "base/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(BrekViewLoader);

void BrekViewLoader::OnEnable() {
    if (showOnEnable) ShowView();
}

void BrekViewLoader::ShowView() {
    if (IsLoadByBundle) DestroyView();
    if (_view) return SetShown(true);
    // While a build is waiting for its frame, another call starts no second one.
    if (!_building) _building = engine::Spawn(this, InitAndShowView());
}

void BrekViewLoader::HideView() {
    SetShown(false);
}

void BrekViewLoader::DestroyView() {
    if (const Ref<Node> view = std::exchange(_view, nullptr)) view->Destroy();
}

Node* BrekViewLoader::EnsureViewHost() {
    if (!_viewHost) {
        _viewHost = Node::Create(ViewHostName, GetNode());
        _viewHost->SetActive(false);
        _viewHost->SetAnchors({0, 0}, {1, 1});
    }
    return _viewHost.Get();
}

engine::Routine BrekViewLoader::InitAndShowView() {
    EnsureViewHost()->SetActive(false);
    if (IsLoadByBundle) co_await engine::NextFrame();
    // If Instantiate throws, _view stays null and the SetShown below does nothing.
    base::Guarded("BrekViewLoader/InitView", [this] { InitView(); });
    base::Guarded("BrekViewLoader/DoInitAndShowView", [this] { SetShown(true); });
}

void BrekViewLoader::InitView() {
    _view = engine::Instantiate(IsLoadByBundle ? bundleKey : contentTemplate, EnsureViewHost());
    if (isFirstSibling) _viewHost->SetAsFirstSibling();
    if (auto* group = Get<engine::CanvasGroup>(); group && isBlockRaycast) group->blocksRaycasts = true;
    HideView();
}

void BrekViewLoader::SetShown(bool shown) {
    if (!_view) return;
    _view->SetActive(shown);
    if (_viewHost) _viewHost->SetActive(shown);
    if (auto* canvas = Get<engine::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace game
