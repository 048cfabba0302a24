// The keyboard a phone or a TV slides over the game for typing a short text, such as a name. It is opened with the
// text to start from and a limit, and is read each frame: its text, and whether the player finished (Done), gave up
// (Canceled) or went elsewhere (LostFocus). On the desktop there is no keyboard to slide in: the keys typed while it
// is open go to it, Enter finishes and Escape gives up.
#pragma once

#include <memory>
#include <string>

namespace engine {

class ScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    struct Options {
        std::string text;
        std::string placeholder;
        int characterLimit = 0;  // none when 0
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
    };

    static std::shared_ptr<ScreenKeyboard> Open(Options options);
    static bool IsOpen();  // any keyboard

    const std::string& Text() const { return _text; }
    Status GetStatus() const { return _status; }
    bool IsActive() const { return _status == Status::Visible; }
    const Options& GetOptions() const { return _options; }
    void Close();  // as a system keyboard closes when the game drops it

    // The desktop form's own step: this frame's keys.
    static void Step();

private:
    Options _options;
    std::string _text;
    Status _status = Status::Visible;
};

}  // namespace engine
