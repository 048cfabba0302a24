/*
 * Keeps the reminders' timetable as one JSON file, which is the state these methods share: each
 * call reads it whole and nothing is held in memory between calls. The methods that register,
 * schedule and cancel pass their change to Update, which writes the result back when its text
 * differs. ShowDue does its own read and write, moving what has fallen due from the scheduled list
 * to the displayed one before it raises onShown. A channel has to be registered before a reminder
 * that names it can be scheduled.
 */
#include "platform/notices/desktop_notices.h"

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/files/own_file.h"
#include "platform/device.h"

namespace platform {
namespace {

struct StoredNotice {
    int id = 0;
    std::string title;
    std::string body;
    // The device's wall-clock time put through the same conversion as a Unix time, so it compares
    // rightly with a converted LocalNow() and not with a UTC stamp.
    std::int64_t fireLocalMs = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    FIELDS(id, title, body, fireLocalMs, smallIcon, largeIcon, channelId);
};

struct StoredChannel {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
    FIELDS(id, name, importance, description);
};

struct Timetable {
    std::vector<StoredChannel> channels;
    std::vector<StoredNotice> scheduled;
    std::vector<int> displayed;  // shown, and still in the device's list
    FIELDS(channels, scheduled, displayed);
};

// Throws rather than yield a bare file name, which would resolve against the working directory.
// Each read and write passes through here, so without a data folder the other methods throw, while
// ShowDue checks first.
std::filesystem::path FileOf() {
    const std::filesystem::path& folder = Device().dataFolder;
    if (folder.empty()) throw std::runtime_error("the device has no data folder");
    return folder / "reminders.json";
}

// A file that no longer reads is started afresh, so that one bad write cannot stop every later reminder.
Timetable Read() {
    const std::optional<std::string> text = engine::ReadOwnFile(FileOf());
    if (!text) return {};
    try {
        return base::FromJsonText<Timetable>(*text);
    } catch (const base::JsonError& error) {
        base::LogWarning("[Reminders] reminders.json does not read ({}); starting afresh", error.what());
        return {};
    }
}

LocalNotification ToNotification(const StoredNotice& notice) {
    return {notice.id,        notice.title,     notice.body,     base::FromUnixMs(notice.fireLocalMs),
            notice.smallIcon, notice.largeIcon, notice.channelId};
}

void Write(const Timetable& schedule) {
    base::ReplaceFile(FileOf(), base::ToJsonText(schedule));
}

// A change that leaves the timetable as it was writes nothing: the game registers its channels and plans the same
// reminders again at every start and return to the menu, and each write would replace the file for nothing.
template <class Change>
void Update(Change change) {
    Timetable schedule = Read();
    const std::string before = base::ToJsonText(schedule);
    // An exception thrown by the change leaves the file untouched, since nothing has been written
    // yet.
    change(schedule);
    std::string after = base::ToJsonText(schedule);
    if (after != before) base::ReplaceFile(FileOf(), after);
}

}  // namespace

void DesktopNotices::RegisterChannel(const NotificationChannel& channel) {
    Update([&](Timetable& schedule) {
        std::erase_if(schedule.channels, [&](const StoredChannel& known) { return known.id == channel.id; });
        schedule.channels.push_back({channel.id, channel.name, channel.importance, channel.description});
    });
}

void DesktopNotices::Schedule(const LocalNotification& notification) {
    Update([&](Timetable& schedule) {
        // Runs inside the change, so a reminder on an unknown channel is refused before its
        // earlier namesake is removed.
        if (std::ranges::none_of(schedule.channels,
                                 [&](const StoredChannel& known) { return known.id == notification.channelId; }))
            throw std::invalid_argument("no channel \"" + notification.channelId + "\" was registered");
        std::erase_if(schedule.scheduled, [&](const StoredNotice& known) { return known.id == notification.id; });
        // The id is planned anew, so it no longer counts as displayed; an id thus stands in one of
        // the two lists at a time.
        std::erase(schedule.displayed, notification.id);
        schedule.scheduled.push_back({notification.id, notification.title, notification.body,
                                      base::ToUnixMs(notification.fireLocal), notification.smallIcon,
                                      notification.largeIcon, notification.channelId});
    });
}

void DesktopNotices::CancelAllScheduled() {
    Update([](Timetable& schedule) { schedule.scheduled.clear(); });
}

void DesktopNotices::CancelAllDisplayed() {
    Update([](Timetable& schedule) { schedule.displayed.clear(); });
}

std::vector<LocalNotification> DesktopNotices::Scheduled() const {
    std::vector<LocalNotification> planned;
    // The loop binds to a member of the temporary, which keeps the whole timetable alive until the
    // loop ends.
    for (const StoredNotice& notice : Read().scheduled) planned.push_back(ToNotification(notice));
    return planned;
}

void DesktopNotices::ShowDue() {
    // This is called about once a second, and Read would throw each time without a folder.
    if (Device().dataFolder.empty()) return;
    platform::Timetable schedule = Read();
    const std::int64_t now = base::ToUnixMs(base::LocalNow());
    std::vector<StoredNotice> due;
    // A reminder due exactly now counts as due: with now at 5000, those at 4000 and 5000 move to
    // the due list and one at 6000 stays.
    std::erase_if(schedule.scheduled, [&](const StoredNotice& notice) {
        if (notice.fireLocalMs > now) return false;
        due.push_back(notice);
        return true;
    });
    if (due.empty()) return;
    // The file holds them in the order they were scheduled, so they are sorted to be shown
    // earliest first.
    std::ranges::sort(due, {}, &StoredNotice::fireLocalMs);
    for (const StoredNotice& notice : due) schedule.displayed.push_back(notice.id);
    // Written first: a reminder is shown at most once, even when the game stops while it shows.
    Write(schedule);
    // Works from the local list after the write, so a listener that schedules or cancels changes
    // the file without this method overwriting it.
    for (const StoredNotice& notice : due) onShown.Raise(ToNotification(notice));
}

}  // namespace platform
