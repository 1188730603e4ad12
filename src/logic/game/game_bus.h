#pragma once
// The process-wide event bus that screens and managers listen on. The game
// manager raises its events here too, so listeners need only this one
// dispatcher.
//
// New code uses typed events: each event is a small struct of its own,
// raised with game_bus::raise(run_ended{...}) and heard with
// game_bus::on<run_ended>(...), so the compiler checks that a raise and its
// listeners meet and agree on the data. String events stay only for the
// names the game already has: an event or packet name in double quotes is a
// contract and keeps its text. Every string bus event carries its value
// under "data"; the ctest event_pairs checks that each one is both raised and
// heard (or says in docs/events_unpaired.txt why not yet).
#include <functional>
#include <string>
#include <utility>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::game {

class game_bus {
public:
    static rt::event_dispatcher& getInstance();

    // Raises in_name with the payload {data: in_value}.
    static void dispatch_event(const std::string& in_name, rt::payload in_value = {});

    // A typed event on the same bus: heard by the listeners of its type only.
    template <class T>
    [[nodiscard]] static rt::subscription on(std::function<void(const T&)> in_fn) {
        return getInstance().on<T>(std::move(in_fn));
    }
    template <class T>
    static void raise(const T& in_value) {
        getInstance().raise(in_value);
    }
};

}  // namespace logic::game
