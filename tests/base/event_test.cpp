/*
 * These tests pin down what Ref and Event promise when owners die or subscriptions change
 * mid-raise. Handlers append to one string, so a single comparison checks both who ran and in what
 * order.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace base {
namespace {

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    first.reset();
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Life(), DeadRefError);
}

TEST(Event, ToleratesChangesWhileRaised) {
    Tracked listener, leaver;
    Event<int> event;
    std::string heard;
    event.Subscribe(&listener, [&](int round) {
        heard += "a";
        if (round > 1) return;
        // Round 1 adds only "a": the leaver is dropped before its turn, and the handler added here
        // is first heard in round 2, which adds "ac".
        event.Unsubscribe(&leaver);
        event.Subscribe(&listener, [&] { heard += "c"; });
    });
    event.Subscribe(&leaver, [&] { heard += "b"; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "aac");
}

TEST(Event, SkipsDeadOwnersAndSurvivesAThrowingHandler) {
    Tracked listener;
    auto gone = std::make_unique<Tracked>();
    auto event = std::make_unique<Event<>>();
    std::string heard;
    OnFailure().Subscribe(&listener, [&](std::string_view, std::string_view what) { heard += what; });
    event->Subscribe(gone.get(), [&] { heard += "gone"; });
    event->Subscribe(&listener, [] { throw std::runtime_error("ouch "); });
    // Destroys the event from inside its own Raise; the handler after it must still run.
    event->Subscribe(&listener, [&] { event.reset(); });
    event->Subscribe(&listener, [&] { heard += "last"; });
    gone.reset();
    event->Raise();
    EXPECT_EQ(heard, "ouch last");
}

}  // namespace
}  // namespace base
