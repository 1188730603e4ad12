#pragma once
// The three owners of the game's single objects. Every manager, table and
// store that the game reaches through `getInstance()` belongs to one of them:
//
// - the application: what serves every player alike for the whole process
//   (the tables, the fonts and pictures, the sound, the layers and screens,
//   the popup registry, the request queue, the bus);
// - the account: what belongs to the player who is logged in (money,
//   hearts, stars and results, items, the worn set, help flags, queued
//   popups, the session's standing): made on first use, destroyed when the
//   player logs out or changes account, so nothing of one player can show
//   for the next;
// - the run: the play states and what else lives for one run of a stage,
//   destroyed when the run controller that owns them goes.
//
// `getInstance()` stays the accessor: it asks its owner for the member.
#include <memory>

#include "common_lib/owner/scope.h"

namespace common_lib::owner {

scope& application();
scope& account();
scope& run();

// The player leaves: every account object is destroyed now, the last made
// first. What asks for one afterwards gets the next player's, fresh.
// Callers hold no reference to an account object across this call.
void end_account();

// The run controller that owned the run goes: the run's objects are no
// longer handed out, and they are destroyed at the end of the loop turn, so
// a play state that ends its own run still returns safely.
void end_run();

// Everything goes, the run first and the application last (tests start
// each case from nothing; the program leaves it to the process's end).
void end_all();

// One value an owner keeps under a tag: a hook a higher layer gives once
// for every player (in the application), or a flag of one run (in the
// run). It is value-initialised when first asked for and goes with its owner.
template <class T, class Tag>
T& value_in(scope& in_owner) {
    struct slot {
        T value{};
    };
    return in_owner.get<slot>([] { return std::make_unique<slot>(); }).value;
}

}  // namespace common_lib::owner
