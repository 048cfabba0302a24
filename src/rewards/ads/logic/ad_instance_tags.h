// Something remembered about an ad for as long as the ad lives, without keeping it alive.
#pragma once

#include <map>
#include <memory>
#include <optional>

namespace game {

template <class T>
class AdInstanceTags {
public:
    void Set(const std::weak_ptr<void>& ad, T tag) {
        _tags.insert_or_assign(ad, std::move(tag));
        std::erase_if(_tags, [](const auto& entry) { return entry.first.expired(); });
    }

    std::optional<T> TryGet(const std::weak_ptr<void>& ad) const {
        const auto found = _tags.find(ad);
        return found == _tags.end() || ad.expired() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::weak_ptr<void>, T, std::owner_less<>> _tags;
};

}  // namespace game
