// language NAME and size WxH: before the first frame, what --language and --size would say, so that one script can be
// played in several languages and shapes by small scripts that include it.
#include "base/named_enum.h"
#include "base/strings.h"
#include "core/text/texts.h"
#include "platform/device.h"
#include "play/script.h"

namespace play {

void StartInLanguage(Driver& driver, game::Language language) {
    driver.BeforeEachStart([language] {
        platform::Device().systemLanguage = language == game::Language::TraditionalChinese
                                                ? "ChineseTraditional"
                                                : std::string(base::EnumName(language));
        // A phone names no Filipino among its languages: the game finds it by the locale.
        if (language == game::Language::Filipino) platform::Device().locale = "fil-PH";
    });
    driver.BeforeFirstStart([language] { game::SetTextLanguage(language); });
}

namespace {

const Step kLanguage("language", 1, [](Driver& driver, const Arguments& args) {
    const auto language = base::ParseEnum<game::Language>(args.Text(0), true);
    if (!language) throw StepFailed("no such language: " + args.Text(0));
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    StartInLanguage(driver, *language);
});

const Step kSize("size", 1, [](Driver& driver, const Arguments& args) {
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    const std::vector<std::string> sides = base::Split(args.Text(0), 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? base::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 200 || pixels > 8192) throw StepFailed("a size is WIDTHxHEIGHT, each from 200 to 8192");
        return pixels;
    };
    driver.options.width = side(0);
    driver.options.height = side(1);
});

}  // namespace
}  // namespace play
