/*
 * Checks how captions come out once they are laid out: their size, whole words, numbers kept
 * beside their words, and badges that leave the text free. The checks of a single label read the
 * glyphs of its finished layout, while the sweeps set a language, and some a window size, run two
 * frames and only then look up the nodes and call those checks. Glyph sources and word boundaries
 * are both byte offsets into the UTF-8 text, which is what lets them be compared. The sweeps over
 * window sizes put the former size and language back at their end.
 */
#include "support/caption_sizes.h"

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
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

// Compares the size the layout settled on with the size the label asks for: with a share of 0.75,
// a label of 40 must be laid out at 30 or more. A missing node or label ends the whole sweep,
// while a caption that is too small is reported and the sweep goes on.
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

// Chinese and Japanese lines may begin between any two of these.
bool BreaksAnywhere(char32_t codePoint) {
    // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so Korean lines are held to
    // word boundaries.
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFF00 && codePoint <= 0xFFEF) || (codePoint >= 0x20000 && codePoint <= 0x3FFFF);
}

// Where the words of a text begin and end, as the dictionary of its script reads them (Thai too).
std::vector<std::size_t> WordBoundaries(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // Reading the UTF-8 directly makes the iterator count in bytes rather than UTF-16 units. The
    // bytes are not copied, so the text must outlive the loop below.
    icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    words->setText(source.getAlias(), status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    std::vector<std::size_t> offsets;
    if (U_FAILURE(status)) return offsets;
    // Offsets come out in ascending order, with both ends included, as the binary search in
    // ExpectWordsWhole needs: "2 ok" gives 0, 1, 2, 4.
    for (int offset = words->first(); offset != icu::BreakIterator::DONE; offset = words->next()) {
        offsets.push_back(static_cast<std::size_t>(offset));
    }
    return offsets;
}

// The words as the screen draws them: their size in canvas units, however the screen scales the panel.
float DrawnSize(const engine::Node& caption, engine::Label& label) {
    // World height over local height is the scale: size 30 in a rect 50 high that is drawn 40 high
    // gives 24. A rect without height gives 0 instead of a division by zero.
    const float local = caption.LocalRect().Size().y;
    return local > 0 ? label.Layout().size * caption.WorldRect().Size().y / local : 0;
}

// Every word on a row of buttons is whole, and every caption reads at no less than the least size.
void ExpectRowReadable(const engine::Node& node, const std::string& where) {
    // A hidden node ends the walk for its children too, so only what is shown is judged.
    if (!node.IsActive()) return;
    if (engine::Label* label = node.Get<engine::Label>()) {
        const std::string at = fmt::format("{}: {} \"{}\"", where, node.Path(), label->ShownText());
        ExpectWordsWhole(*label, at);
        if (node.Name() == "Caption") EXPECT_GE(DrawnSize(node, *label), kLeastTextSize) << at;
    }
    for (const engine::Node* child : node.Children()) ExpectRowReadable(*child, where);
}

void ExpectBadgeClear(std::string_view shape, game::Language language, const std::string& button) {
    const engine::Node* badge = engine::FindNode(button + "/Afford");
    const engine::Node* caption = engine::FindNode(button + "/Caption");
    ASSERT_TRUE(badge && caption) << button;
    // A hidden badge would make the overlap checks below say nothing about the screen.
    ASSERT_TRUE(badge->IsActive()) << button;
    engine::Label* label = caption->Get<engine::Label>();
    const std::string where =
        fmt::format("{} {}: {} \"{}\"", shape, base::EnumName(language), button, label->ShownText());
    const engine::Rect mark = badge->WorldRect();
    // Takes the bounds of the text, not the caption's rect, so the badge may lie over the empty
    // part of the caption. They are moved into world space to match the badge's rect.
    EXPECT_FALSE(mark.Overlaps(caption->WorldTransform().Apply(label->TextBounds()))) << where;
    // The caption's parent is the button itself, and that one's parent is the row with its
    // neighbours.
    const engine::Node* own = caption->Parent();
    ExpectRowReadable(*own->Parent(), fmt::format("{} {}", shape, base::EnumName(language)));
    for (const engine::Node* beside : own->Parent()->Children()) {
        if (beside == own || !beside->IsActive() || !beside->Get<engine::Button>()) continue;
        EXPECT_FALSE(mark.Overlaps(beside->WorldRect())) << where << " on " << beside->Name();
    }
}

}  // namespace

// A change of pen height between two neighbouring glyphs marks a new line, whose first glyph must
// then start at a word boundary. "Start battle" has boundaries 0, 5, 6 and 12, so a line may begin
// at byte 6, but one at byte 9 has cut "battle".
void ExpectWordsWhole(engine::Label& label, std::string_view where) {
    const engine::TextLayout& layout = label.Layout();
    const std::vector<std::size_t> boundaries = WordBoundaries(label.ShownText());
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
        const engine::PlacedGlyph& first = layout.glyphs[i];
        const engine::PlacedGlyph& last = layout.glyphs[i - 1];
        if (first.pen.y == last.pen.y || BreaksAnywhere(first.glyph.codePoint) ||
            BreaksAnywhere(last.glyph.codePoint)) {
            continue;
        }
        EXPECT_TRUE(std::ranges::binary_search(boundaries, first.glyph.shape.source))
            << where << ": \"" << label.ShownText() << "\" cut at byte " << first.glyph.shape.source;
    }
}

// For each line that begins with a letter, steps back over spaces to the character before it,
// which must not be a digit. In "Wait 5 min" a line starting at byte 7 fails, since the space at 6
// is skipped and the 5 is found. A line that begins with the number itself passes.
void ExpectNumbersWithTheirWords(engine::Label& label, std::string_view where) {
    const std::string& text = label.ShownText();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    const engine::TextLayout& layout = label.Layout();
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
        if (layout.glyphs[i].pen.y == layout.glyphs[i - 1].pen.y) continue;
        auto at = static_cast<int32_t>(layout.glyphs[i].glyph.shape.source);
        // Kept for the message, because U8_PREV moves the offset back.
        const int32_t begins = at;
        UChar32 first = 0;
        U8_GET(bytes, 0, at, size, first);
        if (!u_isalpha(first)) continue;
        // Starts as a space so that the loop reads at least one character. Ordinary, no-break,
        // narrow no-break and ideographic spaces are all stepped over.
        UChar32 last = U' ';
        while (at > 0 && (last == U' ' || last == 0x00A0 || last == 0x202F || last == 0x3000))
            U8_PREV(bytes, 0, at, last);
        EXPECT_FALSE(u_isdigit(last)) << where << ": \"" << text << "\" begins a line at byte " << begins
                                      << " with the word after a number";
    }
}

void ExpectNumbersWithTheirWordsIn(play::Driver& game, const std::string& root,
                                   const std::vector<std::pair<int, int>>& shapes, const std::function<void()>& show) {
    const auto window = engine::Screen::PixelSize();
    const game::Language shown = game::TextLanguage();
    for (const auto [width, height] : shapes) {
        engine::Screen::SetPixelSize(width, height);
        for (const game::Language language : base::EnumValues<game::Language>()) {
            game::SetTextLanguage(language);
            game.Frames(2);
            show();
            // Looked up anew after each show(), which may have rebuilt the view.
            const engine::Node* top = engine::FindNode(root);
            ASSERT_TRUE(top) << root;
            const std::string where = fmt::format("{}x{} {}", width, height, base::EnumName(language));
            for (engine::Label* label : top->GetAllInChildren<engine::Label>())
                ExpectNumbersWithTheirWords(*label, where);
        }
    }
    engine::Screen::SetPixelSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game::SetTextLanguage(shown);
    game.Frames(2);
}

void ExpectBadgesClearOfTheirCaptions(play::Driver& game, const std::vector<std::string>& buttons) {
    const auto window = engine::Screen::PixelSize();
    const game::Language shown = game::TextLanguage();
    [&] {
        // Two sizes each at or near 16:9, 4:3 and 21:9.
        for (const auto [width, height] :
             {std::pair{1920, 1080}, {1600, 900}, {1024, 768}, {1440, 1080}, {2560, 1080}, {2100, 900}}) {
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
