/*
 * Holds a picture's pixels beside the handles that renderers and caches store for their copies. A
 * change through replace() or edit() raises the version, then releases and forgets those handles,
 * so the next lookup finds none. Ids and handle keys come from two separate process-wide counters,
 * so the two may share numbers.
 */
#include "runtime/render/texture_source.h"

#include <atomic>

#include "runtime/core/free_memory.h"

namespace rt {

namespace {
std::atomic<std::uint64_t> next_id{1};
std::atomic<std::uint64_t> next_handle_key{1};
}  // namespace

std::uint64_t texture_source::new_handle_key() { return next_handle_key++; }

texture_source::texture_source(bitmap in_pixels) : pixels_(std::move(in_pixels)), id_(next_id++) {}

texture_source::~texture_source() {
    release_handles();
    // A large picture's own pixels are unmapped off the loop, so that the
    // frame dropping a screen's sheets does not pay for it.
    if (pixels_.byte_size() >= FREED_OFF_LOOP_BYTES) free_off_loop(std::move(pixels_));
}

void texture_source::replace(bitmap in_pixels) {
    pixels_ = std::move(in_pixels);
    ++version_;
    release_handles();
}

void texture_source::edit(const std::function<void(bitmap&)>& in_change) {
    in_change(pixels_);
    ++version_;
    release_handles();
}

// Stores the version even when no single colour is found, so a mixed picture is scanned once too.
void texture_source::scan_solid() const { solid_ = {version_, pixels_.uniform_rgba()}; }

texture_source::backend_handle* texture_source::handle_for(std::uint64_t in_renderer_id) {
    auto it = handles_.find(in_renderer_id);
    return it == handles_.end() ? nullptr : &it->second;
}

void texture_source::set_handle(std::uint64_t in_renderer_id, backend_handle in_handle) {
    auto* old = handle_for(in_renderer_id);
    // An empty std::function throws when called, hence the check.
    if (old && old->release && old->handle) old->release(old->handle);
    handles_[in_renderer_id] = std::move(in_handle);
}

void texture_source::release_handles() {
    for (auto& [id, h] : handles_)
        if (h.release && h.handle) h.release(h.handle);
    handles_.clear();
}

void texture_source::drop_handle(std::uint64_t in_renderer_id) {
    auto it = handles_.find(in_renderer_id);
    if (it == handles_.end()) return;
    // Taken out of the map before the release runs, so a release that calls back here finds the
    // entry gone.
    backend_handle h = std::move(it->second);
    handles_.erase(it);
    if (h.release && h.handle) h.release(h.handle);
}

}  // namespace rt
