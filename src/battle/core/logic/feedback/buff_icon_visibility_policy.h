// Which of a unit's buffs get an icon when there is room for only a few: those applied or renewed last.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace game {

class BuffIconVisibilityPolicy {
public:
    static constexpr int Unlimited = 0;

    BuffIconVisibilityPolicy() = default;
    explicit BuffIconVisibilityPolicy(int maxVisible) : MaxVisible(maxVisible) {}

    int MaxVisible = Unlimited;

    void Touch(int buffType) {
        Remove(buffType);
        _tracked.push_back(buffType);
    }
    bool Remove(int buffType) { return std::erase(_tracked, buffType) > 0; }
    void Clear() { _tracked.clear(); }
    int TrackedCount() const { return std::ssize(_tracked); }

    // Oldest first. Good until the next change.
    std::span<const int> Visible() const {
        return std::span(_tracked).last(MaxVisible > 0 ? std::min(MaxVisible, TrackedCount()) : TrackedCount());
    }
    bool IsVisible(int buffType) const { return IndexOf(buffType) >= 0; }
    int IndexOf(int buffType) const {
        const auto visible = Visible();
        const auto found = std::ranges::find(visible, buffType);
        return found == visible.end() ? -1 : found - visible.begin();
    }

private:
    std::vector<int> _tracked;  // in the order they were last touched
};

}  // namespace game
