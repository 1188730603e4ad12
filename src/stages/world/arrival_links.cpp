/*
 * Holds one slot per link, pairing a function with a watch on the registration behind the
 * feature's handle; call runs the function only while both are there.
 */
#include "stages/world/arrival_links.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::world {

arrival_links& arrival_links::getInstance() {
    return common_lib::owner::application().get<arrival_links>(
        [] { return std::unique_ptr<arrival_links>(new arrival_links()); });
}

rt::hook_handle arrival_links::set_link(link in_link, link_fn in_fn) {
    slot& place = slots_.at(static_cast<std::size_t>(in_link));
    place.fn = std::move(in_fn);
    // Each call makes a new liveness, so when a place is set again, dropping the older handle
    // leaves the new registration alive.
    rt::liveness registration;
    place.registration = registration.watch();
    return rt::hook_handle(std::move(registration));
}

bool arrival_links::call(link in_link) const {
    const slot& place = slots_.at(static_cast<std::size_t>(in_link));
    if (!place.fn || !place.registration) return false;
    // The feature may give up its place from inside its own link.
    const link_fn fn = place.fn;
    return fn();
}

}  // namespace stages::world
