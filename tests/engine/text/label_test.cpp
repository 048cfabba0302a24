#include "engine/text/label.h"

#include <thread>

#include "../widgets/widget_fixture.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/translator.h"

namespace engine {
namespace {

class Labels : public WidgetFixture {
protected:
    Label* Write(std::string_view text, Vec2 box = {}) {
        auto* label = Node::Create("Label", canvas)->Add<Label>();
        label->GetNode()->SetSize(box);
        label->SetText(text);
        return label;
    }

    // Where the second line begins (a byte of the text) when `filling` is followed by `rest` in a box as wide as
    // `filling` alone; none unless they make two lines.
    std::size_t SecondLineOf(const std::string& filling, const std::string& rest) {
        const TextLayout& layout = Write(filling + rest, {Write(filling)->PreferredSize().x, 400})->Layout();
        EXPECT_EQ(layout.lineCount, 2) << filling;
        const auto next = std::ranges::find_if(
            layout.glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y != layout.glyphs.front().pen.y; });
        return layout.lineCount == 2 && next != layout.glyphs.end() ? next->glyph.shape.source : std::string::npos;
    }
};

TEST_F(Labels, ReadColourTagsButLeaveOtherBracketsAndPlayersWordsAlone) {
    const Color red{1, 0, 0, 1};
    const Color green = Color::Rgb(0x46a82c);
    const std::tuple<std::string, std::string, std::vector<Color>> cases[] = {
        {"a<color=#ff0000>b</color>c", "abc", {base::kWhite, red, base::kWhite}},
        {"<color=green>a<#f00>b</color> c", "ab c", {green, red, green}},
        {"</color><b>", "<b>", {base::kWhite, base::kWhite, base::kWhite}},
    };
    for (const auto& [markup, shown, colors] : cases) {
        Label* label = Write(markup);
        EXPECT_EQ(label->ShownText(), shown);
        ASSERT_EQ(label->Quads().size(), colors.size()) << markup;
        for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(label->Quads()[i].colors[0], colors[i]) << markup;
        label->SetPlainText(markup);
        EXPECT_EQ(label->ShownText(), markup);
    }
}

TEST_F(Labels, WrapThenShrinkToStayInsideTheirBoxInEveryScript) {
    const Vec2 box{220, 110};
    for (const char* text :
         {"Defend the garden against every pest", "Hãy bảo vệ khu vườn của bạn ngay", "ปกป้องสวนของคุณจากศัตรูพืชทุกตัวเดี๋ยวนี้",
          "快來守護你的花園，別讓任何害蟲闖進來！", "Защитите свой сад от вредителей"}) {
        Label* label = Write(text, box);
        EXPECT_GT(label->Layout().lineCount, 1) << text;
        EXPECT_LT(label->Layout().size, label->size) << text;
        const Rect room = label->GetNode()->LocalRect();
        for (const GlyphQuad& quad : label->Quads()) {
            EXPECT_TRUE(room.Contains((quad.corners[0] + quad.corners[2]) / 2.0f)) << text;
        }

        label->GetNode()->SetSize(label->PreferredSize(2 * box.x));
        EXPECT_EQ(label->Layout().size, label->size) << text;
    }

    // A word wider than its room is measured as it will be shown: on one line, smaller.
    Label* word = Write("Ведьмохимик");
    const Vec2 natural = word->PreferredSize();
    const Vec2 narrow = word->PreferredSize(natural.x * 0.8f);
    EXPECT_LE(narrow.x, natural.x * 0.8f + 0.1f);
    EXPECT_LT(narrow.y, natural.y);
}

// Thai has no spaces between words, only between phrases: a line that has a space to break at does not end inside
// the phrase after it, unless that would leave it half empty.
TEST_F(Labels, BreakThaiAtTheSpaceBetweenPhrases) {
    const std::string phrase = "หมุนแล้วได้รางวัลทุกครั้ง ";
    const std::string shortPhrase = "ฟรี ";
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {phrase + "ฟรีวันละ", "ครั้ง!", phrase.size()},
        {shortPhrase + "หมุนแล้วได้รางวัล", "ทุกครั้ง", shortPhrase.size() + std::string("หมุนแล้วได้รางวัล").size()},
    };
    for (const auto& [filling, rest, secondLine] : cases) EXPECT_EQ(SecondLineOf(filling, rest), secondLine) << filling;

    // The last word of a paragraph broken off alone takes the word before it along.
    const std::string ultimate = "ท่าไม้ตาย: โจมตีและทำให้ทุกตัวในระยะ";
    const TextLayout& lonely = Write(ultimate + "มึน\nหนอน", {Write(ultimate)->PreferredSize().x, 400})->Layout();
    ASSERT_EQ(lonely.lineCount, 3);
    const auto last = std::ranges::find_if(
        lonely.glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y != lonely.glyphs.front().pen.y; });
    EXPECT_LT(last->glyph.shape.source, ultimate.size());

    // Its repetition mark stays with the word before it, on the far side of a space.
    const std::string word = "กลับมาใหม่เร็ว";
    const TextLayout& layout = Write(word + " ๆ นี้นะ", {Write(word)->PreferredSize().x, 400})->Layout();
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
        if (layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) EXPECT_NE(layout.glyphs[i].glyph.codePoint, U'ๆ');
    }
}

// Chinese breaks between any two characters: a space beside one is no place that a line prefers to end at, so a
// number keeps its word when the line has room for more.
TEST_F(Labels, BreakChineseAnywhereRatherThanAtASpaceBesideANumber) {
    const std::tuple<std::string, std::string> cases[] = {
        {"治療相鄰 4 塔，各可", "復活一次。"},
        {"暈眩害蟲，5 秒內傷害", "減半。"},
    };
    for (const auto& [filling, rest] : cases) {
        const std::size_t secondLine = SecondLineOf(filling, rest);
        EXPECT_GT(secondLine, filling.rfind(' ') + 1) << filling;  // not broken off at a space
        EXPECT_LT(secondLine, std::string::npos) << filling;
    }

    // A line may break after a unit, but not before it: "秒" does not begin a line with its number ending the last.
    const std::string stun = "暈眩害蟲，5 ";
    const TextLayout& layout = Write(stun + "秒內傷害減半。", {Write(stun)->PreferredSize().x, 400})->Layout();
    const auto lineOf = [&](std::size_t byte) {
        return std::ranges::find(layout.glyphs, byte,
                                 [](const PlacedGlyph& placed) { return placed.glyph.shape.source; })
            ->pen.y;
    };
    EXPECT_GT(layout.lineCount, 1);
    EXPECT_EQ(lineOf(stun.find('5')), lineOf(stun.size()));
}

// A number, with its sign and its per cent, never begins a line after a word or its colon: in a box a little too narrow
// for the whole text, the line breaks before the word, or the text is set smaller, and the number stays with its word.
TEST_F(Labels, KeepANumberOnTheLineOfTheWordBeforeIt) {
    const std::tuple<std::string, std::string> cases[] = {
        {"Пауза между действиями ", "-10%."},
        {"Скорость снарядов ", "+15%."},
        {"Дешевле на 15 ", "%."},
        {"ช่วงพักระหว่างครั้ง ", "-10%"},
        {"ความเร็วกระสุน ", "+15%"},
        {"Rewards ", "x2"},
        {"Wave ", "3/10"},
        {"Attack speed ", "+15%."},
        {"行動間隔 ", "-10%。"},
        {"攻擊", "+15%。"},
        {"獎勵 ", "x2"},
        {"Зарядов осталось: ", "10"},
        {"Stock left: ", "12"},
        {"ใช้ได้อีก: ", "10"},
        // The word after a number, whatever its length: a unit in each language's own abbreviation or in full, with
        // its full stop, or a count.
        {"Dá 1 de pólen a cada 18 ", "s."},
        {"Makes 1 pollen every 18 ", "seconds."},
        {"Menara di dekatnya mendapat 20% pertahanan selama 3 ", "detik."},
        {"Dagdag na 20% depensa sa mga kalapit na tore nang 3 ", "segundo."},
        {"Torres próximas ganham 20% de defesa por 3 ", "segundos."},
        {"Башни рядом получают защиту на 3 ", "секунды."},
        {"Hồi máu cho 4 ", "tháp."},
        {"附近防禦塔的防禦提高20%，持續3", "秒。"},
        {"Makes 1 pollen every 18 ", "s."},
        {"Пыльца: 1 шт. раз в 18 ", "с."},
        {"Раз в 10-19 ", "мин"},
        {"Tiap 10-19 ", "dtk."},
        {"Hồi 4 máu mỗi 10 ", "giây."},
        {"Tuwing 10-19 ", "s,"},
        {"ลดป้องกัน 3 นาน 5 ", "วิ"},
        {"每 18 ", "秒"},
        {"Cura 4 por 5 ", "seg."},
    };
    for (const auto& [words, number] : cases) {
        const std::string text = words + number;
        const float width = Write(text)->PreferredSize().x - Write(number.substr(number.size() - 1))->PreferredSize().x;
        const TextLayout& layout = Write(text, {width, 400})->Layout();
        const auto lineOf = [&](std::size_t byte) {  // of the character that holds the byte
            float line = -1;
            for (const PlacedGlyph& placed : layout.glyphs) {
                if (placed.glyph.shape.source <= byte) line = placed.pen.y;
            }
            return line;
        };
        const std::size_t lastLetter = words.find_last_not_of(' ');
        EXPECT_EQ(lineOf(lastLetter), lineOf(words.size())) << text;
        EXPECT_EQ(lineOf(words.size()), lineOf(text.size() - 1)) << text;
    }

    // Where no word comes before it, a number begins its line as any word does; a word after a word, or a number
    // written into a word ("x2"), begins a line as any word does.
    const std::tuple<std::string, std::string> free[] = {
        {"Пауза\n", "-10%"}, {"Cura 4 vezes a ", "cada"}, {"Rewards 3 ", "x2"}};
    for (const auto& [words, rest] : free) EXPECT_EQ(SecondLineOf(words, rest), words.size()) << words;
}

// In a box too narrow for a word and its number together, even at the smallest size, the number goes to the next line
// whole and the word stays whole: neither is cut between two of its letters. Where the word before a number, the
// number and the word after it take more than a line, the number goes on with the word after it, and so does a number
// that begins the line ("3 นาน" over "5 วิ", not "3" over "นาน 5 วิ").
TEST_F(Labels, PartANumberFromItsWordRatherThanCutEitherWhenNoLineHoldsBoth) {
    const std::tuple<std::string, std::string> cases[] = {
        {"Пауза", "-10%"},      {"Rewards", "x2"},   {"Награда", "х2"}, {"ฟรี", "+15%"},    {"Wave", "3/10"},
        {"Ends", "04:05"},      {"18", "s."},        {"10", "мин"},     {"5", "วิ"},        {"10", "giây."},
        {"nang", "3 segundo."}, {"на", "3 секунды"}, {"3 นาน", "5 วิ"},  {"1 h", "20 min"},
    };
    for (const auto& [word, number] : cases) {
        Label* label = Write(word + " " + number);
        label->minSize = label->size;
        label->GetNode()->SetSize(
            {std::max(Write(word)->PreferredSize().x, Write(number)->PreferredSize().x) + 1, 400});
        const TextLayout& layout = label->Layout();
        ASSERT_EQ(layout.lineCount, 2) << word;
        for (const PlacedGlyph& placed : layout.glyphs) {
            const bool inNumber = placed.glyph.shape.source > word.size();
            EXPECT_EQ(placed.pen.y, inNumber ? layout.glyphs.back().pen.y : layout.glyphs.front().pen.y)
                << word << " " << number << " at byte " << placed.glyph.shape.source;
        }
    }
}

// A word wider than its box even at the least size is set smaller still rather than cut between two of its letters,
// in every language, whether or not its label may shrink; a text that fits keeps its size.
TEST_F(Labels, NeverCutAWordBetweenItsLettersButSetItSmallerThanTheLeastSize) {
    const std::tuple<std::string, bool> cases[] = {
        {"Habilidades", true}, {"Habilidades", false}, {"Strengthen", true}, {"Ведьмохимик", true},
        {"Kemampuan", true},   {"Kasanayan", false},   {"Nghiêng", true},    {"สวัสดี", true},
    };
    for (const auto& [word, shrinks] : cases) {
        Label* label = Write(word);
        label->size = 27;
        label->minSize = 26;
        label->shrink = shrinks;
        Label* atTheLeastSize = Write(word);
        atTheLeastSize->size = 26;
        const float width = atTheLeastSize->PreferredSize().x * 0.8f;
        label->GetNode()->SetSize({width, 400});
        const TextLayout& layout = label->Layout();
        EXPECT_EQ(layout.lineCount, 1) << word;
        EXPECT_LT(layout.size, 26 * 0.85f) << word;
        EXPECT_GT(layout.size, 26 * 0.7f) << word << ": no smaller than it must";
        EXPECT_LE(label->TextBounds().Size().x, width + 0.5f) << word;

        label->GetNode()->SetSize({width * 2, 400});
        EXPECT_EQ(label->Layout().size, 27) << word;
    }
}

TEST_F(Labels, FollowTheLanguageUntilTheyAreGivenAText) {
    std::string pattern = "Hello <color=red>{0}";
    SetTranslator([&](std::string_view) { return pattern; });
    Label* label = Write("");
    label->SetKey("GREETING", {"<#00f>Bo"});
    EXPECT_EQ(label->ShownText(), "Hello <#00f>Bo");

    pattern = "{0}, olá";
    NotifyLanguageChanged();
    EXPECT_EQ(label->ShownText(), "<#00f>Bo, olá");

    label->SetNumber(7);
    NotifyLanguageChanged();
    EXPECT_EQ(label->ShownText(), "7");
}

TEST_F(Labels, KeepAnEffectsQuadsUntilTheTextChanges) {
    Label* label = Write("Go");
    int rebuilds = 0;
    label->onQuadsRebuilt.Subscribe(this, [&] { ++rebuilds; });
    label->Quads()[0].corners[0].y = 500;
    label->SetAlpha(0.5f);
    label->SetText("Go");
    EXPECT_EQ(label->Quads()[0].corners[0].y, 500);
    label->SetText("Gone");
    EXPECT_LT(label->Quads()[0].corners[0].y, 0);
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(Labels, ReportAMissingGlyphOnlyInTheGamesOwnTexts) {
    Label* label = Write("");
    label->SetPlainText("\U00013000");
    label->Layout();
    EXPECT_TRUE(failures.empty());
    label->SetText("\U00013000");
    label->Layout();
    EXPECT_EQ(std::exchange(failures, {}).size(), 1u);
}

// The raster workers rasterise glyphs several at once; under the thread sanitizer a shared face is a report.
TEST_F(Labels, HaveTheirGlyphsRasterisedOnSeveralThreadsAtOnceAlike) {
    Fonts& fonts = Fonts::Instance();
    const std::vector<ShapedGlyph> glyphs = fonts.Shape("Verdimere ภาษาไทย 花园");
    const auto rasterizeAll = [&] {
        std::vector<std::vector<std::uint8_t>> coverage;
        for (const ShapedGlyph& glyph : glyphs) {
            for (const float outline : {0.0f, 2.5f})
                coverage.push_back(fonts.Rasterize(glyph.id, 40, outline).coverage);
        }
        return coverage;
    };
    const auto alone = rasterizeAll();
    std::vector<std::vector<std::vector<std::uint8_t>>> together(4);
    std::vector<std::thread> threads;
    for (auto& each : together) threads.emplace_back([&] { each = rasterizeAll(); });
    for (std::thread& thread : threads) thread.join();
    for (const auto& each : together) EXPECT_EQ(each, alone);
}

// An underlay lies under the outline in its own colour, moved by its offset; a soft one is drawn as fainter layers.
TEST_F(Labels, AnUnderlayIsDrawnBeneathTheOutlineMovedAndSoftened) {
    Label* label = Write("Sale", {300, 80});
    label->outline = 4;
    Frames();
    DrawList list;
    PrepareFrame(list, std::chrono::steady_clock::now());
    const std::size_t plain = list.Vertices().size();
    ASSERT_EQ(plain, 4u * 4 * 2) << "four letters and their outlines";
    const Vec2 outlined = list.Vertices()[0].position;

    label->underlay = Color::Rgb(0x2a0a00);
    label->underlayOffset = {0.1f, -0.1f};
    Frames();
    PrepareFrame(list, std::chrono::steady_clock::now());
    ASSERT_EQ(list.Vertices().size(), plain + 4 * 4);
    EXPECT_EQ(list.Vertices()[0].color, (Pixel{42, 10, 0, 255})) << "it comes first, under the rest";
    EXPECT_GT(list.Vertices()[0].position.x, outlined.x);
    EXPECT_NE(list.Vertices()[0].position.y, outlined.y);

    label->underlaySoftness = 0.2f;
    Frames();
    PrepareFrame(list, std::chrono::steady_clock::now());
    ASSERT_EQ(list.Vertices().size(), plain + 3 * 4 * 4);
    EXPECT_EQ(list.Vertices()[0].color.a, 85) << "a third of it in each of its three layers";
}

}  // namespace
}  // namespace engine
