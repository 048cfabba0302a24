#include "support/caption_sizes.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/named_enum.h"
#include "core/text/language.h"
#include "core/text/texts.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace support {

void ExpectEveryLanguageAtItsSize(play::Driver& game, const std::vector<std::string>& paths, float share) {
    for (const game::Language language : base::EnumValues<game::Language>()) {
        game::SetTextLanguage(language);
        game.Frames(2);
        for (const std::string& path : paths) {
            const engine::Node* node = engine::FindNode(path);
            ASSERT_TRUE(node) << path;
            engine::Label* label = node->Get<engine::Label>();
            ASSERT_TRUE(label) << path;
            EXPECT_GE(label->Layout().size, label->size * share)
                << base::EnumName(language) << ": " << label->ShownText();
        }
    }
}

namespace {

// The words as the screen draws them: their size in canvas units, however the screen scales the panel.
float DrawnSize(const engine::Node& caption, engine::Label& label) {
    const float local = caption.LocalRect().Size().y;
    return local > 0 ? label.Layout().size * caption.WorldRect().Size().y / local : 0;
}

void ExpectBadgeClear(std::string_view shape, game::Language language, const std::string& button) {
    const engine::Node* badge = engine::FindNode(button + "/Afford");
    const engine::Node* caption = engine::FindNode(button + "/Caption");
    ASSERT_TRUE(badge && caption) << button;
    ASSERT_TRUE(badge->IsActive()) << button;
    engine::Label* label = caption->Get<engine::Label>();
    const std::string where =
        fmt::format("{} {}: {} \"{}\"", shape, base::EnumName(language), button, label->ShownText());
    const engine::Rect mark = badge->WorldRect();
    EXPECT_FALSE(mark.Overlaps(caption->WorldTransform().Apply(label->TextBounds()))) << where;
    EXPECT_GE(DrawnSize(*caption, *label), kLeastTextSize) << where;
    const engine::Node* own = caption->Parent();
    for (const engine::Node* beside : own->Parent()->Children()) {
        if (beside == own || !beside->IsActive() || !beside->Get<engine::Button>()) continue;
        EXPECT_FALSE(mark.Overlaps(beside->WorldRect())) << where << " on " << beside->Name();
    }
}

}  // namespace

void ExpectBadgesClearOfTheirCaptions(play::Driver& game, const std::vector<std::string>& buttons) {
    const auto window = engine::Screen::PixelSize();
    const game::Language shown = game::TextLanguage();
    [&] {
        for (const auto [width, height] :
             {std::pair{1920, 1080}, {1600, 900}, {1024, 768}, {1440, 1080}, {2560, 1080}}) {
            engine::Screen::SetPixelSize(width, height);
            for (const game::Language language : base::EnumValues<game::Language>()) {
                game::SetTextLanguage(language);
                game.Frames(2);
                for (const std::string& button : buttons) {
                    ExpectBadgeClear(fmt::format("{}x{}", width, height), language, button);
                }
            }
        }
    }();
    engine::Screen::SetPixelSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game::SetTextLanguage(shown);
    game.Frames(2);
}

}  // namespace support
