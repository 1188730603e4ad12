/*
 * Checks named events and the payload values they carry. Listeners live as long as the
 * subscription that add_listener returns, so the tests hold, reset or outlive those subscriptions
 * to change the listener list at awkward moments, including in the middle of a dispatch. The
 * payload tests cover kinds, record order and the conversion of reals to whole numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace {

TEST(event_dispatcher, dispatches_in_add_order_and_tolerates_changes_mid_dispatch) {
    rt::event_dispatcher d;
    std::vector<std::string> calls;
    // Declared before the first listener, whose lambda captures both by reference and changes them
    // while the dispatch runs.
    rt::subscription second, added;
    auto first = d.add_listener("go", [&](rt::event&) {
        calls.push_back("first");
        second.reset();  // removed mid-dispatch: must not fire now
        added = d.add_listener("go", [&](rt::event&) { calls.push_back("added"); });
    });
    second = d.add_listener("go", [&](rt::event&) { calls.push_back("second"); });
    auto third = d.add_listener("go", [&](rt::event& e) { calls.push_back("third:" + e.data["v"].as_text()); });
    d.dispatch_event("go", rt::payload(rt::payload_record{{"v", "x"}}));
    EXPECT_EQ((std::vector<std::string>{"first", "third:x"}), calls);
    calls.clear();
    first.reset();
    d.dispatch_event("go");
    // The listener added during the first dispatch fires only now, after the older one. This
    // dispatch has no payload, so "v" reads as empty text.
    EXPECT_EQ((std::vector<std::string>{"third:", "added"}), calls);
}

TEST(event_dispatcher, subscription_outliving_its_dispatcher_is_harmless) {
    rt::subscription s;
    {
        auto d = std::make_unique<rt::event_dispatcher>();
        s = d->add_listener("x", [](rt::event&) {});
        EXPECT_TRUE(s.active());
    }
    EXPECT_FALSE(s.active());
    s.reset();
}

TEST(event_dispatcher, listener_may_destroy_the_dispatcher) {
    auto d = std::make_unique<rt::event_dispatcher>();
    int after = 0;
    // The dispatcher dies while its own dispatch is on the stack, so the loop over the listeners
    // must not touch it afterwards, and the second listener must not run.
    auto a = d->add_listener("x", [&](rt::event&) { d.reset(); });
    auto b = d->add_listener("x", [&](rt::event&) { ++after; });
    d->dispatch_event("x");
    EXPECT_EQ(nullptr, d);
    EXPECT_EQ(0, after);
}

TEST(payload, keeps_kinds_apart_and_records_in_insertion_order) {
    rt::payload p;
    p.set("b", 2).set("a", "text").set("c", rt::payload_list{1, 2.5, true});
    ASSERT_EQ(3u, p.as_record().size());
    // "b" was set before "a", so it stays first; keys are not sorted.
    EXPECT_EQ("b", p.as_record()[0].first);
    EXPECT_EQ(2, p["b"].as_int());
    EXPECT_EQ("text", p["a"].as_text());
    EXPECT_TRUE(p["missing"].is_null());
    EXPECT_EQ(2.5, p["c"].as_list()[1].as_real());
    auto obj = std::make_shared<int>(7);
    auto ref = rt::payload::object(obj);
    EXPECT_EQ(7, *ref.as_object<int>());
    rt::payload fn(rt::payload_callable([](const rt::payload& x) { return rt::payload(x.as_int() * 2); }));
    EXPECT_EQ(10, fn.call(5).as_int());
}

TEST(payload, reals_beyond_whole_numbers_read_as_the_nearest_limit_and_nan_as_the_default) {
    using i64 = std::numeric_limits<std::int64_t>;
    using u64 = std::numeric_limits<std::uint64_t>;
    // Casting a double outside the integer's range is undefined in C++, so the payload has to
    // clamp before it converts.
    EXPECT_EQ(i64::max(), rt::payload(1e300).as_int());
    EXPECT_EQ(i64::min(), rt::payload(-1e300).as_int());
    // The fraction is cut off towards zero; rounding down would give -8.
    EXPECT_EQ(-7, rt::payload(-7.9).as_int());
    EXPECT_EQ(5, rt::payload(std::nan("")).as_int(5));
    EXPECT_EQ(u64::max(), rt::payload(1e300).as_uint());
    EXPECT_EQ(9u, rt::payload(std::nan("")).as_uint(9));
    EXPECT_EQ(u64::max(), rt::payload(std::numeric_limits<double>::infinity()).as_uint());
}

}  // namespace
