/*
 * Steps the dot count on a timer and rewrites the end of the label, keeping the words before it.
 */
#include "ui/widgets/loading_text_dots_animator.h"

#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace game {

REGISTER_COMPONENT(LoadingTextDotsAnimator);

void LoadingTextDotsAnimator::OnEnable() {
    _timer = 0;
    _dotCount = minDots;
    Apply();
}

void LoadingTextDotsAnimator::Update() {
    _timer += engine::RealDeltaTime();
    if (_timer < interval) return;
    _timer = 0;
    _dotCount = _dotCount < maxDots ? _dotCount + 1 : minDots;
    Apply();
}

void LoadingTextDotsAnimator::Apply() {
    auto* label = Get<engine::Label>();
    std::string text = label->Text();
    // A text of nothing but dots gives npos, and npos + 1 is 0, so all of it is erased.
    text.erase(text.find_last_not_of(". \t\r\n") + 1);
    label->SetText(text.append(std::max(_dotCount, 0), '.'));
}

}  // namespace game
