#include "engine/text/fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSans = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

std::uint32_t ReadBigEndian(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

// A copy of the sans font whose character map is whole but whose outlines are all rubbish: shaping finds every
// glyph, and not one of them can be drawn.
class DamagedFont : public testing::Test {
protected:
    DamagedFont() {
        std::ifstream in(kSans, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::uint32_t tables = ReadBigEndian(bytes, 4, 2);
        for (std::uint32_t table = 0; table < tables; ++table) {
            const std::size_t record = 12 + 16 * table;
            if (std::string(bytes.data() + record, 4) == "glyf") {
                const auto offset = ReadBigEndian(bytes, record + 8, 4);
                const auto length = ReadBigEndian(bytes, record + 12, 4);
                std::fill_n(bytes.begin() + offset, length, '\xff');
            }
        }
        std::ofstream(_path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~DamagedFont() override { fs::remove(_path); }

    FontFile Damaged() const { return {_path.c_str(), "a test", 0, 1.2f}; }
    static FontFile Sound() { return {kSans, "fonts-noto-core", 0, 1.3f}; }

private:
    std::string _path = (fs::temp_directory_path() / ("damaged-" + std::to_string(getpid()) + ".ttf")).string();
};

TEST_F(DamagedFont, GivesWayToTheNextFontThatCanDrawTheText) {
    Fonts fonts({Damaged(), Sound()});
    const std::vector<ShapedGlyph> glyphs = fonts.Shape("Garden");
    ASSERT_EQ(glyphs.size(), 6u);
    for (const ShapedGlyph& glyph : glyphs) {
        EXPECT_EQ(glyph.id.face, 1u);
        EXPECT_NE(glyph.id.index, 0u);
        EXPECT_FALSE(fonts.Rasterize(glyph.id, 40, 0).coverage.empty());
        EXPECT_FLOAT_EQ(fonts.LineHeight(glyph.id), 1.3f);
    }
    EXPECT_TRUE(fonts.MissingGlyphs("Garden").empty());
}

// With nothing to fall back on, the text shows the missing box, which a label reports, instead of drawing blank.
TEST_F(DamagedFont, AloneCountsItsGlyphsAsMissing) {
    Fonts fonts({Damaged()});
    for (const ShapedGlyph& glyph : fonts.Shape("Ant")) EXPECT_EQ(glyph.id.index, 0u);
    EXPECT_EQ(fonts.MissingGlyphs("Anna"), (std::vector<char32_t>{U'A', U'n', U'a'}));
}

}  // namespace
}  // namespace engine
