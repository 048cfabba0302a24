/*
 * Packs bordered bitmaps into shared textures and decides which of those to give up. Add puts a
 * border on, and AddBordered offers the pixels to each page from the newest back, making a page
 * when none has room. The pixels then wait in the texture's uploads, and the caller gets a slot
 * onto a region whose lastDrawn tells how recently it was used. NextFrame and DropPagesUnusedSince
 * read that mark and drop whole pages, which turns the slots on them dead.
 */
#include "engine/assets/atlas.h"

#include <algorithm>
#include <optional>

#include "base/global.h"

namespace engine {
namespace {

constexpr int kWhiteSide = 4;
constexpr int kOwnPageArea = 640 * 640;  // anything larger gets a texture to itself and is released by itself
constexpr std::int64_t kIdleFrames = 30;
constexpr float kStaleShare = 0.25f;  // a page with less of it idle is not worth filling again

}  // namespace

// Packs bitmaps left to right on shelves of about their height.
class Atlas::Page {
public:
    Page(int width, int height) : _texture(std::make_shared<Texture>()) {
        _texture->width = width;
        _texture->height = height;
    }

    // Slots share the regions and can outlive the page; the null texture is what makes IsLive turn
    // false for them.
    ~Page() {
        for (const Entry& entry : _entries) {
            entry.region->texture = nullptr;
        }
    }

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    std::size_t Area() const { return static_cast<std::size_t>(_texture->width * _texture->height); }

    // Takes the pixels when it has room for them.
    std::optional<AtlasSlot> TryAdd(Bitmap& bordered, std::int64_t frame) {
        const int width = bordered.width;
        const int height = bordered.height;
        // The pixels are moved only after a shelf is found, so a refusal leaves the bitmap whole
        // for the next page to try.
        Shelf* shelf = FindShelf(width, height);
        if (shelf == nullptr) {
            return std::nullopt;
        }
        // Coordinates leave the border out: a bitmap 10 wide is 12 with its border, and at the
        // left of a 2048 page it runs from 1/2048 to 11/2048.
        const auto u = [this](int x) { return static_cast<float>(x + kBorder) / static_cast<float>(_texture->width); };
        const auto v = [this](int y) { return static_cast<float>(y + kBorder) / static_cast<float>(_texture->height); };
        const auto region = std::make_shared<AtlasRegion>(AtlasRegion{_texture.get(), u(shelf->used), v(shelf->top),
                                                                      u(shelf->used + width - 2 * kBorder),
                                                                      v(shelf->top + height - 2 * kBorder), frame});
        _texture->uploads.push_back({shelf->used, shelf->top, std::move(bordered)});
        _entries.push_back({region, width * height});
        shelf->used += width;
        return AtlasSlot(region);
    }

    bool IsUsedSince(std::int64_t frame) const {
        return std::ranges::any_of(_entries, [frame](const Entry& entry) { return entry.region->lastDrawn >= frame; });
    }

    // The pixels not drawn since `frame`, each counted once for every frame that it has waited.
    double Staleness(std::int64_t frame) const {
        double area = 0;
        double waited = 0;
        for (const Entry& entry : _entries) {
            if (entry.region->lastDrawn < frame) {
                area += entry.area;
                waited += static_cast<double>(entry.area * (frame - entry.region->lastDrawn));
            }
        }
        // Less than a quarter of the page idle scores 0, which keeps it; space never filled is not
        // idle. Half a page that waited 10 frames scores 5.
        return area < static_cast<double>(Area()) * kStaleShare ? 0 : waited / static_cast<double>(Area());
    }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct Entry {
        std::shared_ptr<AtlasRegion> region;
        int area = 0;
    };

    Shelf* FindShelf(int width, int height) {
        Shelf* lowest = nullptr;
        for (Shelf& shelf : _shelves) {
            const bool fits = shelf.height >= height && shelf.used + width <= _texture->width;
            if (fits && (lowest == nullptr || shelf.height < lowest->height)) {
                lowest = &shelf;
            }
        }
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        const bool roomForShelf = top + height <= _texture->height && width <= _texture->width;
        // A height of 20 accepts a shelf up to 38 high. A taller one would waste space, so a new
        // shelf is opened, and the tall one is used only when there is no room for that.
        const bool snug = lowest != nullptr && lowest->height <= height * 3 / 2 + 8;
        if (snug || !roomForShelf) {
            return lowest;
        }
        const int headroom = height / 8;  // lets slightly taller neighbours share the shelf
        return &_shelves.emplace_back(Shelf{top, std::min(height + headroom, _texture->height - top), 0});
    }

    std::shared_ptr<Texture> _texture;
    std::vector<Shelf> _shelves;
    std::vector<Entry> _entries;
};

Atlas& Atlas::Instance() {
    return base::Global<Atlas>();
}

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Bitmap Atlas::Bordered(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return Bordered(Bitmap(1, 1));
    }
    return bitmap.Cropped({-kBorder, -kBorder, bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder});
}

AtlasSlot Atlas::Add(const Bitmap& bitmap) {
    return AddBordered(Bordered(bitmap));
}

AtlasSlot Atlas::AddBordered(Bitmap bordered) {
    const int width = bordered.width;
    const int height = bordered.height;
    // 640 by 640 still shares a page; 641 by 640 does not. An own page has exactly the bitmap's
    // size, so its first shelf fits and value() cannot fail.
    if (width * height > kOwnPageArea || width > kPageSide || height > kPageSide / 2) {
        return _pages.emplace_back(std::make_unique<Page>(width, height))->TryAdd(bordered, _frame).value();
    }
    // The newest page first: what is added together is drawn together.
    for (auto page = _pages.rbegin(); page != _pages.rend(); ++page) {
        if (std::optional<AtlasSlot> slot = (*page)->TryAdd(bordered, _frame)) {
            return *slot;
        }
    }
    return AddSharedPage().TryAdd(bordered, _frame).value();
}

const Texture& Atlas::WhitePage() {
    const auto page = std::find_if(_pages.rbegin(), _pages.rend(),
                                   [](const auto& candidate) { return candidate->GetTexture()->hasWhiteCorner; });
    return *(page != _pages.rend() ? **page : AddSharedPage()).GetTexture();
}

Atlas::Page& Atlas::AddSharedPage() {
    Page& page = *_pages.emplace_back(std::make_unique<Page>(kPageSide, kPageSide));
    // The white goes in first so that it lies at the top left. Its shelf takes 6 rows, which
    // leaves room for the highest bitmap that shares a page, 1024.
    Bitmap white = Bordered(Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
    page.TryAdd(white, _frame);
    page.GetTexture()->hasWhiteCorner = true;
    return page;
}

void Atlas::NextFrame(std::size_t budgetBytes) {
    ++_frame;
    // Without animation, what the frame just ended did not draw is stale at once; with it, a
    // region gets 30 frames of grace.
    const std::int64_t since = animating ? _frame - kIdleFrames : _frame - 1;
    while (Bytes() > budgetBytes) {
        const auto stalest = std::max_element(_pages.begin(), _pages.end(), [since](const auto& a, const auto& b) {
            return a->Staleness(since) < b->Staleness(since);
        });
        // When even the highest score is 0, nothing is worth dropping, and the atlas stays over
        // its budget.
        if ((*stalest)->Staleness(since) == 0) {
            return;
        }
        _pages.erase(stalest);
    }
}

void Atlas::DropPagesUnusedSince(std::int64_t frame) {
    std::erase_if(_pages, [frame](const auto& page) { return !page->IsUsedSince(frame); });
}

void Atlas::Clear() {
    _pages.clear();
}

std::size_t Atlas::Bytes() const {
    std::size_t area = 0;
    for (const auto& page : _pages) {
        area += page->Area();
    }
    // Counts whole pages, filled or not: a shared one is 2048 * 2048 * 4 bytes, 16 MiB.
    return area * sizeof(Pixel);
}

std::vector<std::shared_ptr<Texture>> Atlas::Textures() const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& page : _pages) {
        textures.push_back(page->GetTexture());
    }
    return textures;
}

}  // namespace engine
