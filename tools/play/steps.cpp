// The steps that need nothing but the driver.
#include "base/files.h"
#include "engine/scene/frame.h"
#include "play/script.h"

namespace play {
namespace {

using Args = const Arguments&;

void PressKey(Driver& driver, Args args) {
    const auto key = base::ParseEnum<engine::Key>(args.Text(0), true);
    // An unknown name fails the step before the driver is touched.
    if (!key) throw StepFailed("there is no such key");
    driver.Press(*key);
}

// Words are joined by a single space, however many stood between them in the script; a text in
// quotes keeps its inner spaces. At least one word is needed, since Text(0) fails without it.
void TypeWords(Driver& driver, Args args) {
    std::string text = args.Text(0);
    for (std::size_t index = 1; index < args.words.size(); ++index) text += " " + args.Text(index);
    driver.Type(text);
}

// The path starts from the folder of the script that includes it, and the new file's own path is
// passed on, so includes nest: from journeys/a.txt, "include parts/b.txt" runs
// journeys/parts/b.txt, whose own includes start from journeys/parts. The whole file runs before
// the next line of the script that included it.
void Include(Driver& driver, Args args) {
    const std::filesystem::path file = args.folder / args.Text(0);
    const auto script = base::ReadFile(file);
    if (!script) throw StepFailed("cannot read " + file.string());
    RunScript(driver, *script, file);
}

// For steps whose seconds are the second argument; "either" has two targets ahead of its seconds
// and so reads index 2 itself.
float Patience(Args args) {
    return args.NumberOr(1, Driver::kPatienceSeconds);
}

// Building this array is what registers the steps; nothing reads it afterwards. The number in each
// row is the most arguments the step takes, so a row whose function reads one more argument needs
// a higher number too, or RunLine refuses the line first.
const Step kSteps[] = {
    {"wait", 1, [](Driver& driver, Args args) { driver.Wait(args.Number(0)); }},
    {"until", 2, [](Driver& driver, Args args) { driver.Until(args.Target(0), Patience(args)); }},
    {"gone", 2, [](Driver& driver, Args args) { driver.Gone(args.Target(0), Patience(args)); }},
    // Whichever comes: a notice that a launch may or may not show is tapped away, and the other is left to the steps
    // that follow.
    {"either", 3,
     [](Driver& driver, Args args) {
         // True stands for the first target, and only that one is tapped, so the order of the two
         // arguments matters.
         if (driver.UntilEither(args.Target(0), args.Target(1), args.NumberOr(2, Driver::kPatienceSeconds))) {
             driver.Tap(args.Target(0));
         }
     }},

    {"tap", 1, [](Driver& driver, Args args) { driver.Tap(args.Target(0)); }},
    {"drag", 2, [](Driver& driver, Args args) { driver.Drag(args.Target(0), args.Target(1)); }},
    {"hold", 2, [](Driver& driver, Args args) { driver.Hold(args.Target(0), args.Number(1)); }},
    {"press", 2,
     [](Driver& driver, Args args) {
         driver.PressAndKeep(args.Target(0));
         // The slide is optional and follows the press: "press A" stops at A, "press A B" goes on
         // to B.
         if (args.words.size() > 1) driver.SlideKept(args.Target(1));
     }},
    {"lift", 0, [](Driver& driver, Args) { driver.Lift(); }},
    {"scroll", 2, [](Driver& driver, Args args) { driver.Scroll(args.Target(0), args.Number(1)); }},
    {"type", Step::kAnyNumber, TypeWords},
    {"key", 1, PressKey},

    {"expect", 2, [](Driver& driver, Args args) { driver.Expect(args.Target(0), args.Text(1)); }},
    {"shot", 1, [](Driver& driver, Args args) { driver.Shot(args.Text(0)); }},
    {"tree", 0, [](Driver& driver, Args) { fmt::print("{}", driver.Tree()); }},

    {"clock", 1, [](Driver& driver, Args args) { driver.AdvanceClock(args.Number(0)); }},
    {"setclock", 1, [](Driver& driver, Args args) { driver.SetClock(args.Number(0)); }},
    {"minimise", 0, [](Driver& driver, Args) { driver.Minimise(); }},
    {"restore", 0, [](Driver& driver, Args) { driver.Restore(); }},
    {"restart", 0, [](Driver& driver, Args) { driver.Restart(); }},
    {"quit", 0, [](Driver& driver, Args) { driver.Quit(); }},
    {"ended", 0,
     [](Driver&, Args) {
         if (!engine::IsQuitRequested()) throw StepFailed("the game has not asked to end");
     }},
    {"copies", 1,
     [](Driver& driver, Args args) {
         // Other words are refused before the flag is set, or a misspelt "free" would quietly
         // count as "waited".
         if (args.Text(0) != "free" && args.Text(0) != "waited") throw StepFailed("copies are free or waited");
         driver.copiesRunFree = args.Text(0) == "free";
     }},
    {"allow", 1, [](Driver& driver, Args args) { driver.Allow(args.Text(0)); }},
    {"include", 1, Include},
};

}  // namespace
}  // namespace play
