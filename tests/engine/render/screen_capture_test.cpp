// A picture of the screen taken over several frames: one whole frame as it ended, written whole or not at all, and
// safe to give up at any point.
#include <gmock/gmock.h>

#include "../widgets/widget_fixture.h"
#include "base/files.h"
#include "engine/assets/atlas.h"
#include "engine/assets/raster_workers.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/render/repeatable_frames.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/widgets/image.h"
#include "play/temporary_folder.h"
#include "support/pictures.h"

namespace engine {
namespace {

// Steps aside in its update and back, a little further on, in its late update: a picture drawn before the frame has
// ended would show it where no frame ever does.
struct Stepper : Component {
    static constexpr float kAside = 600;
    static constexpr float kStep = 40;

    void Update() override { GetNode()->Translate({kAside, 0}); }
    void LateUpdate() override { GetNode()->Translate({kStep - kAside, 0}); }
};

// Draws nothing, and as it is listed waits for the workers to make what the list has asked for so far: in a long list,
// what a picture lacks may come before the list is done.
struct WaitsForTheWorkers : Drawable {
    void Draw(DrawList& /*list*/) override {
        RasterWorkers::Instance().WaitForUrgent(RasterWorkers::Clock::time_point::max());
    }
};

class ScreenCaptureTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/render/content");
        panel = Node::Create("Panel", canvas);
        panel->Add<Image>()->picture = "raster_probe_panel";
        panel->SetSize({300, 120});
        Frames();
    }

    static void OnADisplay() { Atlas::Instance().animating = true; }

    // Frames until it holds, for ten seconds at most: on a display, threads and the graphics card have their part.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames();
        }
        return done();
    }

    Node* panel = nullptr;
    // Each test's own: tests run side by side, and a picture half written by another would be read back.
    play::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "screen_capture.jpg";
};

TEST_F(ScreenCaptureTest, APictureInPartsIsTheWholeScreenOfOneFrameAsItEnded) {
    panel->Add<Stepper>();
    std::optional<Bitmap> picture;
    Spawn(this, [&picture]() -> Routine { picture = co_await CaptureScreenInParts(); });
    std::vector<Bitmap> frames;
    while (!picture && frames.size() < 30) {
        Frames();
        frames.push_back(CaptureScreen());
    }
    ASSERT_TRUE(picture);
    EXPECT_GT(frames.size(), 2u) << "not all in one frame";
    EXPECT_EQ(picture->width, Screen::PixelSize().x);
    EXPECT_EQ(picture->height, Screen::PixelSize().y);
    const auto same = std::ranges::count(frames, picture->pixels, &Bitmap::pixels);
    EXPECT_EQ(same, 1) << "one frame's screen, neither drawn in the middle of it nor pieced together from several";
}

TEST_F(ScreenCaptureTest, ADrawingMadeWhileTheRestOfTheScreenIsListedIsInThePicture) {
    OnADisplay();
    Node::Create("Waiter", canvas)->Add<WaitsForTheWorkers>();
    for (const bool inParts : {false, true}) {
        Atlas::Instance().Clear();  // the panel is met afresh
        std::optional<Bitmap> picture;
        if (inParts) {
            Spawn(this, [&picture]() -> Routine { picture = co_await CaptureScreenInParts(); });
            ASSERT_TRUE(FramesUntil([&] { return picture.has_value(); }));
        } else {
            picture = CaptureScreen();
        }
        const Bitmap whole = CaptureScreen();
        ASSERT_NE(std::ranges::count(whole.pixels, Pixel{0, 0, 0, 255}), std::ssize(whole.pixels));
        EXPECT_TRUE(picture->pixels == whole.pixels) << inParts;
    }
}

TEST_F(ScreenCaptureTest, ThePictureIsWrittenWholeOrTheTaskThrows) {
    for (const bool display : {false, true}) {
        if (display) OnADisplay();
        std::filesystem::remove(file);
        std::optional<Bitmap> picture;
        std::string failure;
        bool done = false;
        Spawn(this, [&]() -> Routine {
            picture = co_await CaptureScreenInParts();
            co_await SaveJpegAside(*picture, file);
            try {
                co_await SaveJpegAside(*picture, file.parent_path() / "missing" / "picture.jpg");
            } catch (const std::exception& error) {
                failure = error.what();
            }
            done = true;
        });
        ASSERT_TRUE(FramesUntil([&] { return done; })) << display;
        EXPECT_LT(support::MostChangedSquare(*picture, support::ReadPicture(file)), 8) << display;
        EXPECT_NE(std::ranges::count(picture->pixels, Pixel{0, 0, 0, 255}), std::ssize(picture->pixels))
            << "the panel shows";
        EXPECT_THAT(failure, testing::HasSubstr("cannot write")) << display;
    }
}

// The picture that a player shares is written into the data folder: a link at its name is not followed out of it.
TEST_F(ScreenCaptureTest, APictureIsNeverWrittenThroughALink) {
    const std::filesystem::path outside = folder.Path() / "outside.txt";
    base::ReplaceFile(outside, "a file of the player's");
    std::filesystem::create_symlink(outside, file);
    const Bitmap picture(4, 4, Pixel{0, 128, 0, 255});
    EXPECT_THROW(picture.SaveJpeg(file), std::runtime_error);
    EXPECT_THROW(picture.SavePng(file), std::runtime_error);
    EXPECT_EQ(base::ReadFile(outside), "a file of the player's");
    std::filesystem::remove(file);
    picture.SaveJpeg(file);
    EXPECT_EQ(support::ReadPicture(file).width, 4);
}

// Where runs must repeat, a picture and its file take as many frames on a display as with none, whatever the workers,
// the graphics card and the thread that writes it manage meanwhile.
TEST_F(ScreenCaptureTest, WhereFramesMustRepeatThePictureAndItsFileTakeTheFramesThatTheyTakeWithoutADisplay) {
    const auto framesTaken = [this](bool display) {
        Atlas::Instance().animating = display;
        SetFramesRepeatable(display);
        Atlas::Instance().Clear();  // the panel is met afresh
        std::optional<Bitmap> picture;
        bool done = false;
        Spawn(this, [&]() -> Routine {
            picture = co_await CaptureScreenInParts();
            co_await SaveJpegAside(*picture, file);
            done = true;
        });
        int frames = 0;
        for (; !done && frames < 100; ++frames) Frames();
        EXPECT_TRUE(picture && std::ranges::count(picture->pixels, Pixel{0, 0, 0, 255}) != std::ssize(picture->pixels))
            << "the panel shows " << display;
        return frames;
    };
    const int plain = framesTaken(false);
    EXPECT_EQ(framesTaken(true), plain);
    EXPECT_GT(OffTheClock::Take().wall.count(), 0) << "what it waited for was kept apart";
    SetFramesRepeatable(false);
}

TEST_F(ScreenCaptureTest, GivingUpAtAnyPointLeavesTheScreenToBeDrawnAsBefore) {
    OnADisplay();
    const Bitmap before = CaptureScreen();
    // From before its target is made to after its picture is written.
    for (int frames = 0; frames < 16; ++frames) {
        Node* owner = Node::Create("Owner");
        Spawn(owner, [this]() -> Routine { co_await SaveJpegAside(co_await CaptureScreenInParts(), file); });
        Frames(frames);
        owner->Destroy();
        Frames();
    }
    EXPECT_TRUE(CaptureScreen().pixels == before.pixels);
    // And one on its way as the game is torn down, when the test ends.
    Spawn(this, [this]() -> Routine { co_await SaveJpegAside(co_await CaptureScreenInParts(), file); });
    Frames(6);
}

// The world of a portrait view fades into the drawing beside it near its sides: all but that drawing at the very side,
// its own self a little way in. Its controls are drawn over the fade and keep their colour.
TEST_F(ScreenCaptureTest, APortraitViewsWorldMeltsIntoTheBarsAtItsSidesButItsControlsDoNot) {
    Node::Create("Camera")->Add<Camera>()->background = Color::Rgb(0x0000ff);
    Screen::SetPortrait(true);
    Screen::SetLetterbox("raster_probe_letterbox");
    panel->Translate({-panel->WorldRect().min.x, 0});  // to the view's left side
    Frames(2);
    const Bitmap screen = CaptureScreen();
    const Rect view = Screen::Viewport();
    Screen::SetPortrait(false);
    Screen::SetLetterbox("");
    const auto at = [&screen](float x) {
        return screen.pixels.at(screen.height / 2 * screen.width + static_cast<int>(x));
    };
    const Pixel side = at(view.max.x - 1), inside = at(view.max.x - view.Size().x * 0.2f), bar = at(view.max.x + 4);
    EXPECT_EQ(bar, (Pixel{255, 0, 0, 255}));
    EXPECT_GT(side.r, 200) << "all but the bar's drawing";
    EXPECT_EQ(inside, (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(view.min.x + 2), (Pixel{0x3a, 0x7d, 0x44, 255})) << "a control over the side";
}

}  // namespace
}  // namespace engine
