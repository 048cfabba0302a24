#include "support/caption_sizes.h"

#include <gtest/gtest.h>

#include <utility>

#include <fmt/format.h>

#include "base/named_enum.h"
#include "core/text/language.h"
#include "core/text/texts.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"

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

void ExpectBadgesClearOfTheirCaptions(play::Driver& game, const std::vector<std::string>& buttons) {
    for (const auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}}) {
        engine::Screen::SetPixelSize(width, height);
        for (const game::Language language : base::EnumValues<game::Language>()) {
            game::SetTextLanguage(language);
            game.Frames(2);
            for (const std::string& button : buttons) {
                const engine::Node* badge = engine::FindNode(button + "/Afford");
                const engine::Node* caption = engine::FindNode(button + "/Caption");
                ASSERT_TRUE(badge && caption) << button;
                ASSERT_TRUE(badge->IsActive()) << button;
                engine::Label* label = caption->Get<engine::Label>();
                const engine::Rect words = caption->WorldTransform().Apply(label->TextBounds());
                EXPECT_FALSE(badge->WorldRect().Overlaps(words)) << fmt::format(
                    "{}x{} {}: {} \"{}\"", width, height, base::EnumName(language), button, label->ShownText());
            }
        }
    }
    game::SetTextLanguage(game::Language::English);
    game.Frames(2);
}

}  // namespace support
