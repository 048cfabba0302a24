#include "support/caption_sizes.h"

#include <gtest/gtest.h>

#include "base/named_enum.h"
#include "core/text/language.h"
#include "core/text/texts.h"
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

}  // namespace support
