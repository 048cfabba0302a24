// ads Fill|NoFill|Fail: from now on the ad network fills, has nothing to give, or gives ads that will not open.
#include "base/named_enum.h"
#include "platform/settings.h"
#include "play/script.h"

namespace play {
namespace {

const Step kAds("ads", 1, [](Driver&, const Arguments& args) {
    const auto supply = base::ParseEnum<platform::AdSupply>(args.Text(0), true);
    if (!supply) throw StepFailed("ads are Fill, NoFill or Fail");
    platform::Settings().ads = *supply;
});

}  // namespace
}  // namespace play
