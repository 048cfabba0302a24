// Builds the content of a view only when it is first shown, and switches the view's canvas off while it is hidden.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class BrekViewLoader : public engine::Component {
public:
    static constexpr char ViewHostName[] = "ViewHost";

    FIELDS(IsLoadByBundle, bundleKey, contentTemplate, isBlockRaycast, isFirstSibling, showOnEnable);

    bool IsLoadByBundle = false;  // then the content comes a frame later, and is built afresh for every show
    std::string bundleKey;        // both name a template
    std::string contentTemplate;
    bool isBlockRaycast = true;
    bool isFirstSibling = false;
    bool showOnEnable = false;  // for a view that a flow shows, with no code to ask for its content

    void OnEnable() override;

    void ShowView();
    void HideView();
    void DestroyView();
    bool IsInitView() const { return static_cast<bool>(_view); }
    Node* Content() const { return _view.Get(); }
    Node* EnsureViewHost();

private:
    engine::Routine InitAndShowView();
    void InitView();
    void SetShown(bool shown);

    Ref<Node> _view;
    Ref<Node> _viewHost;
    engine::Job _building;
};

}  // namespace game
