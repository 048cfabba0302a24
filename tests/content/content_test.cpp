// Loads everything under content/, and checks the rules that hold between its files.
#include "engine/assets/content.h"

#include <regex>

#include "base/build_info.h"
#include "base/files.h"
#include "base/named_enum.h"
#include "base/strings.h"
#include "core/text/texts.h"
#include "engine/assets/picture.h"
#include "engine/audio/sounds.h"
#include "engine/render/particle_effect.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/fonts.h"
#include "support/caption_sizes.h"
#include "support/game_test.h"
#include "support/listing.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Calls `check` with each text that is given to that field of that component, anywhere in a template or scene.
void ForEachField(const base::Json& json, std::string_view component, std::string_view field,
                  const std::function<void(const std::string&)>& check) {
    if (const auto* array = json.if_array()) {
        for (const base::Json& element : *array) ForEachField(element, component, field, check);
    }
    if (!json.is_object()) return;
    for (const auto& member : json.get_object()) {
        const base::Json& value = member.value();
        const base::Json* given =
            member.key() == component && value.is_object() ? value.get_object().if_contains(field) : nullptr;
        if (given && given->is_string() && !given->get_string().empty()) check(std::string(given->get_string()));
        ForEachField(value, component, field, check);
    }
}

// Characters that only the simplified script has, among those that a garden game's texts use. The zh column is read by
// players of the traditional script.
constexpr std::string_view kSimplifiedOnly =
    "与 两 个 习 买 价 传 伤 体 关 军 冻 击 剂 务 动 励 单 卫 却 双 变 叶 吗 听 园 围 图 场 备 "
    "复 奖 学 对 将 属 师 带 帮 广 应 开 强 战 扩 扫 护 拥 损 敌 数 无 时 晕 暂 条 来 柠 标 栏 "
    "树 横 没 浓 满 灵 点 炼 烟 环 电 疗 礼 种 级 纯 织 绝 继 续 缠 缩 胜 药 获 萤 虫 蚁 袭 观 "
    "让 设 请 败 购 赢 轻 辅 边 达 过 还 这 连 释 链 锁 锅 长 门 间 雾 领 额 风 黄";

class ContentTest : public support::GameTest {
protected:
    void SetUp() override { StartOnStage(); }
};

TEST_F(ContentTest, EveryJsonFileParses) {
    for (const fs::path& file : support::AtLeast(900, FilesUnder(engine::ContentRoot(), ".json"))) {
        EXPECT_NO_THROW(base::ParseJson(*base::ReadFile(file), base::JsonMode::Strict)) << file;
    }
}

TEST_F(ContentTest, EveryTemplateAndSceneBuilds) {
    for (const std::string& name : support::AtLeast(400, engine::ListContent("templates")))
        EXPECT_NO_THROW(engine::CheckTemplate(name));
    for (const std::string& name : support::AtLeast(7, engine::ListContent("scenes")))
        EXPECT_NO_THROW(engine::CheckScene(name));
}

TEST_F(ContentTest, WhatTemplatesAndScenesNameExists) {
    struct Rule {
        const char* component;
        const char* field;
        bool (*exists)(std::string_view);
    };
    constexpr Rule kRules[] = {
        {"Label", "key", HasText},
        {"Rig", "rig", engine::RigData::Exists},
        {"ParticleSystem", "effect",
         [](std::string_view name) { return engine::FindContent("particles", name).has_value(); }},
    };
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::string& name : support::AtLeast(7, engine::ListContent(folder))) {
            const base::Json json = engine::ReadContentJson(folder, name);
            for (const Rule& rule : kRules) {
                ForEachField(json, rule.component, rule.field, [&](const std::string& value) {
                    EXPECT_TRUE(rule.exists(value)) << name << ": " << rule.field << " " << value;
                });
            }
        }
    }
}

TEST_F(ContentTest, EveryDrawingRigEffectAndSoundLoads) {
    for (const std::string& name : support::AtLeast(20, engine::ListContent("particles")))
        EXPECT_FALSE(engine::ParticleEffectNamed(name).empty());
    for (const std::string& name : support::AtLeast(600, engine::ListContent("art")))
        EXPECT_TRUE(engine::Picture(name).Drawing()) << name;
    for (const std::string& name : support::AtLeast(250, engine::RigData::List()))
        EXPECT_NO_THROW(engine::RigData::Load(name));
    for (const std::string& name : support::AtLeast(180, engine::ListContent("audio")))
        EXPECT_GT(engine::SoundSeconds(name), 0) << name;
}

TEST_F(ContentTest, EveryTextIsThereOnceInEveryLanguageWithTheSamePlaceholdersAndKnownGlyphs) {
    const std::regex placeholder(R"((\{\d+\}))");
    std::set<std::string> keys;
    for (const fs::path& file : support::AtLeast(17, FilesUnder(engine::ContentRoot() / "text", ".tsv"))) {
        const std::vector<std::string> lines = base::Split(*base::ReadFile(file), '\n');
        EXPECT_EQ(lines.front(), "key\ten\tvi\tid\tfil\tth\tzh\tru\tpt") << file;
        for (const std::string& line : std::span(lines).subspan(1)) {
            if (base::IsBlank(line) || line.starts_with('#')) continue;
            const std::vector<std::string> cells = base::Split(line, '\t');
            SCOPED_TRACE(file.filename().string() + ": " + cells.front());
            EXPECT_TRUE(keys.insert(cells.front()).second) << "the key is given twice";
            EXPECT_EQ(cells.size(), 1 + kLanguageCount);
            // The screens know a tower that has no ultimate by its empty text.
            const bool isAbsent = line.starts_with("ULT_") && cells[1].empty();
            // The labels of a shared invite only ever leave the game, with the marks of the player's own phone.
            const bool isDrawn = !line.starts_with("REFERRAL_SHARE_LABEL_");
            for (const std::string& text : std::span(cells).subspan(1)) {
                EXPECT_EQ(base::IsBlank(text), isAbsent);
                EXPECT_EQ(Matches(text, placeholder), Matches(cells[1], placeholder));
                if (isDrawn) EXPECT_TRUE(engine::Fonts::Instance().MissingGlyphs(text).empty()) << text;
            }
            for (const std::string& simplified : base::Split(kSimplifiedOnly, ' '))
                EXPECT_FALSE(base::Contains(cells.at(6), simplified)) << "zh: " << cells[6];
        }
    }
}

// Wherever a text puts a number, the word after it ("3 detik.", "nang 3 segundo.", "3 секунды", "持續3秒") keeps the
// line of its number, in every language, at widths from twelve times the letters' size on, which hold the longest
// number with its word.
TEST_F(ContentTest, EveryTextKeepsEachNumberWithTheWordAfterIt) {
    const std::string threes[] = {"3", "3", "3", "3", "3", "3"};
    auto* label = engine::Node::Create("Label", engine::FindNode("Canvas"))->Add<engine::Label>();
    label->size = label->minSize = 40;
    for (const fs::path& file : FilesUnder(engine::ContentRoot() / "text", ".tsv")) {
        const std::vector<std::string> lines = base::Split(*base::ReadFile(file), '\n');
        for (const std::string& line : std::span(lines).subspan(1)) {
            const std::string key = base::Split(line, '\t').front();
            if (!HasText(key)) continue;
            for (const Language language : base::EnumValues<Language>()) {
                const std::string text = FillPlaceholders(TrIn(language, key), threes);
                if (text.find_first_of("0123456789") == std::string::npos) continue;
                label->SetText(text);
                for (float width = 12 * label->size; width <= 32 * label->size; width += label->size) {
                    label->GetNode()->SetSize({width, 2000});
                    support::ExpectNumbersWithTheirWords(*label, fmt::format("{} at {}", key, width));
                }
            }
        }
    }
}

// Thai sets phrases apart with a space, but writes the word that ends a sentence onto the word before it ("กด เล่นเลย!",
// never "กด เล่น เลย!"), so that no line begins with it and it never stands alone on a text's last line. After a number,
// a placeholder or a word of another script a space stays ("{0} แล้ว").
TEST_F(ContentTest, EveryThaiTextWritesItsEndingWordOntoTheWordBeforeIt) {
    const std::string_view endings[] = {"เลย", "นะ", "ด้วย",  "กัน",  "แล้ว", "ครับ",  "ค่ะ", "คะ", "จ้า", "จ้ะ",
                                        "สิ",   "ซิ",  "หน่อย", "ไหม", "มั้ย",  "เถอะ", "ล่ะ", "น้า", "ซะ"};
    const std::string_view repetitionMark = "\u0E46";
    const auto thaiLetterBefore = [&](const std::string& text, std::size_t at) {
        if (at < 3) return false;
        const std::string_view last = std::string_view(text).substr(at - 3, 3);
        return last[0] == '\xE0' && (last[1] == '\xB8' || last[1] == '\xB9') && last != repetitionMark;
    };
    const auto endsASentence = [](const std::string& text, std::size_t at) {
        return at == text.size() || std::string_view(" \n!?.,)\"").find(text[at]) != std::string_view::npos ||
               std::string_view(text).substr(at).starts_with("…");
    };
    int texts = 0;
    for (const fs::path& file : FilesUnder(engine::ContentRoot() / "text", ".tsv")) {
        const std::vector<std::string> lines = base::Split(*base::ReadFile(file), '\n');
        for (const std::string& line : std::span(lines).subspan(1)) {
            const std::string key = base::Split(line, '\t').front();
            if (!HasText(key)) continue;
            const std::string text = TrIn(Language::Thai, key);
            ++texts;
            for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
                if (!thaiLetterBefore(text, space)) continue;
                for (const std::string_view ending : endings) {
                    const std::size_t after = space + 1 + ending.size();
                    if (std::string_view(text).substr(space + 1).starts_with(ending) && endsASentence(text, after))
                        ADD_FAILURE() << key << ": " << text;
                }
            }
        }
    }
    EXPECT_GE(texts, 1000);
}

// A place that the menu names is known by that name on its own screen and in the popup that opens it, whatever case
// the title is set in.
TEST_F(ContentTest, APlaceHasOneNameOnTheMenuAndOnItsOwnScreens) {
    const auto Plain = [](std::string text) {
        while (text.ends_with('!')) text.pop_back();
        if (text.ends_with("\uFF01")) text.resize(text.size() - std::string_view("\uFF01").size());
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::vector<std::vector<std::string_view>> places = {
        {"MENU_SHOP", "SHOP_TITLE"},
        {"MENU_ALCHEMIST", "ALCHEMY_TITLE", "ALCHEMIST", "UNLOCKED_ALCHEMIST"},
    };
    for (const auto& keys : places) {
        for (const Language language : base::EnumValues<Language>()) {
            const std::string menu = Plain(TrIn(language, keys.front()));
            for (std::string_view key : std::span(keys).subspan(1))
                EXPECT_EQ(Plain(TrIn(language, key)), menu) << base::EnumName(language) << ": " << key;
        }
    }
}

TEST_F(ContentTest, EveryTextKeyThatTheCodeSpellsOutExists) {
    const std::regex use(R"re(\b(?:Tr|SetKey|GetTranslationText)\("([^"]+)"\s*[,)])re");
    for (const fs::path& file : support::AtLeast(700, FilesUnder(fs::path(base::SourceDir()) / "src", ".cpp"))) {
        for (const std::string& line : base::Split(*base::ReadFile(file), '\n')) {
            if (!base::Contains(line, "(\"")) continue;
            for (const std::string& key : Matches(line, use)) EXPECT_TRUE(HasText(key)) << file << ": " << key;
        }
    }
}

}  // namespace
}  // namespace game
