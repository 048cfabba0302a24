// zone NAME: the device's time zone, a zone of the system's database ("Pacific/Kiritimati"), from this line on and at
// each launch, as a device's setting is: the game running sees it at once, and its offset follows the zone's own
// rules as the calendar moves (a summer-time change moves it). A name the database does not know fails the step.
#include "play/script.h"

namespace play {
namespace {

const Step kZone("zone", 1, [](Driver& driver, const Arguments& args) { driver.SetZone(args.Text(0)); });

}  // namespace
}  // namespace play
