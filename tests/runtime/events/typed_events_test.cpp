// Typed events: a value of its own type, heard by the listeners of that type
// on the dispatcher, with the same order, re-entrancy and lifetime rules as
// the named events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace {

struct went {
    std::string where;
};
struct came {
    std::string where;
};
struct went_far : went {};

// Three listeners a, b, c of `went`, in that order; each writes its name and
// the value into the log and may run a step of the case first.
struct three_listeners {
    rt::event_dispatcher bus;
    std::vector<std::string> log;
    rt::subscription a, b, c, added;
    std::function<void(three_listeners&)> in_a = [](three_listeners&) {};

    three_listeners() {
        a = listen("a", [this] { in_a(*this); });
        b = listen("b", [] {});
        c = listen("c", [] {});
    }
    rt::subscription listen(const std::string& in_name, std::function<void()> in_first) {
        return bus.on<went>([this, in_name, in_first](const went& in_value) {
            log.push_back(in_name + ":" + in_value.where);
            in_first();
        });
    }
};

struct dispatch_case {
    const char* name;
    std::function<void(three_listeners&)> in_a;  // what listener a does when it runs
    std::vector<std::string> first;              // the log of the first raise
    std::vector<std::string> second;             // the log of a second raise
};

TEST(typed_events, keep_the_order_of_subscription_through_changes_made_while_they_run) {
    const std::vector<dispatch_case> cases = {
        {"nothing changes", [](three_listeners&) {}, {"a:1", "b:1", "c:1"}, {"a:2", "b:2", "c:2"}},
        {"a removes b: b does not fire, now or later", [](three_listeners& t) { t.b.reset(); },
         {"a:1", "c:1"}, {"a:2", "c:2"}},
        {"a removes itself: the others still fire", [](three_listeners& t) { t.a.reset(); },
         {"a:1", "b:1", "c:1"}, {"b:2", "c:2"}},
        {"a adds d: d waits for the next raise",
         [](three_listeners& t) {
             if (!t.added.active()) t.added = t.listen("d", [] {});
         },
         {"a:1", "b:1", "c:1"}, {"a:2", "b:2", "c:2", "d:2"}},
        {"a raises again: the inner raise runs whole before b",
         [once = true](three_listeners& t) mutable {
             if (!once) return;
             once = false;
             t.bus.raise(went{"in"});
         },
         {"a:1", "a:in", "b:in", "c:in", "b:1", "c:1"}, {"a:2", "b:2", "c:2"}},
        {"a raises another type: only its listeners hear it",
         [](three_listeners& t) { t.bus.raise(came{"x"}); },
         {"a:1", "b:1", "c:1"}, {"a:2", "b:2", "c:2"}},
    };
    for (const dispatch_case& c : cases) {
        SCOPED_TRACE(c.name);
        three_listeners t;
        t.in_a = c.in_a;
        t.bus.raise(went{"1"});
        EXPECT_EQ(c.first, t.log);
        t.log.clear();
        t.bus.raise(went{"2"});
        EXPECT_EQ(c.second, t.log);
    }
}

TEST(typed_events, a_value_is_heard_by_its_own_type_only_and_never_by_named_events) {
    rt::event_dispatcher bus;
    std::vector<std::string> heard;
    auto on_went = bus.on<went>([&](const went& in_v) { heard.push_back("went:" + in_v.where); });
    auto on_came = bus.on<const came>([&](const came& in_v) { heard.push_back("came:" + in_v.where); });
    auto on_named = bus.add_listener("", [&](rt::event&) { heard.push_back("named"); });
    bus.raise(came{"c"});
    bus.raise(went_far{{"far"}});  // a derived value is its own event
    const went as_const{"w"};
    bus.raise(as_const);
    bus.dispatch_event("");
    EXPECT_EQ((std::vector<std::string>{"came:c", "went:w", "named"}), heard);
    EXPECT_TRUE(bus.has_listener(""));
    on_named.reset();
    EXPECT_FALSE(bus.has_listener("")) << "typed listeners are no named ones";
}

TEST(typed_events, a_subscription_ends_with_its_owner_and_moves_with_it) {
    rt::event_dispatcher bus;
    int heard = 0;
    {
        auto scoped = bus.on<went>([&](const went&) { ++heard; });
        bus.raise(went{});
    }
    bus.raise(went{});
    EXPECT_EQ(1, heard);

    rt::subscription kept = bus.on<went>([&](const went&) { heard += 10; });
    rt::subscription moved = std::move(kept);
    EXPECT_FALSE(kept.active());
    bus.raise(went{});
    EXPECT_EQ(11, heard);
    moved = bus.on<went>([&](const went&) { heard += 100; });  // ends the one it held
    bus.raise(went{});
    EXPECT_EQ(111, heard);
    bus.remove_all_listeners();
    bus.raise(went{});
    EXPECT_EQ(111, heard);
    EXPECT_FALSE(moved.active());
}

TEST(typed_events, the_bus_may_die_first_or_during_a_raise) {
    rt::subscription outlived;
    {
        rt::event_dispatcher bus;
        outlived = bus.on<went>([](const went&) {});
        EXPECT_TRUE(outlived.active());
    }
    EXPECT_FALSE(outlived.active());
    outlived.reset();

    auto bus = std::make_unique<rt::event_dispatcher>();
    int after = 0;
    std::string seen;
    auto first = bus->on<went>([&](const went& in_v) {
        bus.reset();
        seen = in_v.where;  // the raised value outlives its bus
    });
    auto second = bus->on<went>([&](const went&) { ++after; });
    bus->raise(went{"kept"});
    EXPECT_EQ(nullptr, bus);
    EXPECT_EQ("kept", seen);
    EXPECT_EQ(0, after);
}

}  // namespace
