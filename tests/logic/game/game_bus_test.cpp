// The bus carries typed events beside the named ones, on the one process-wide
// dispatcher that every screen listens on.
#include "logic/game/game_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using logic::game::game_bus;

struct hearts_counted {
    int hearts = 0;
};

// The subscriptions are kept in locals, because a listener hears events only while its handle
// lives. A raise through the static function and one through the instance each reach both typed
// listeners, in the order they were added.
TEST(game_bus, typed_events_travel_on_the_same_bus_as_the_named_ones) {
    std::vector<std::string> heard;
    auto typed = game_bus::on<hearts_counted>(
        [&](const hearts_counted& in_e) { heard.push_back("typed:" + std::to_string(in_e.hearts)); });
    auto direct = game_bus::getInstance().on<hearts_counted>([&](const hearts_counted&) { heard.push_back("direct"); });
    auto named = game_bus::getInstance().add_listener(
        "hearts", [&](rt::event& in_e) { heard.push_back("named:" + std::to_string(in_e.data["data"].as_int())); });
    game_bus::raise(hearts_counted{3});
    game_bus::getInstance().raise(hearts_counted{4});
    game_bus::dispatch_event("hearts", 5);
    EXPECT_EQ((std::vector<std::string>{"typed:3", "direct", "typed:4", "direct", "named:5"}), heard);
    // Dropping one handle removes that listener alone, so the raise of 6 still reaches the direct
    // one and leaves "typed:6" out.
    typed.reset();
    heard.clear();
    game_bus::raise(hearts_counted{6});
    EXPECT_EQ((std::vector<std::string>{"direct"}), heard);
}

}  // namespace
