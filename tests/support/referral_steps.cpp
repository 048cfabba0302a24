// The world around the referral programme, for the scripted player.
//
//     referrer ref_code=ABC    from the next launch on, the store hands this referrer over with the install
//     clipboard "ref_code%3D"  fails unless the clipboard holds this text
#include "engine/input/input.h"
#include "platform/device.h"
#include "play/driver.h"
#include "play/script.h"

namespace play {
namespace {

const Step kReferrer("referrer", 1, [](Driver& driver, const Arguments& args) {
    driver.options.installReferrer = args.Text(0);
    platform::Device().installReferrer = args.Text(0);
});

const Step kClipboard("clipboard", 1, [](Driver&, const Arguments& args) {
    const std::string held = engine::Input::Clipboard();
    if (held.find(args.Text(0)) == std::string::npos)
        throw StepFailed(fmt::format("the clipboard holds \"{}\", not \"{}\"", held, args.Text(0)));
});

}  // namespace
}  // namespace play
