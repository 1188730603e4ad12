#pragma once
// The pixels behind one or more textures (an atlas sheet, a picture, a text
// rendering). Keeps its CPU copy so any renderer can upload it lazily and
// the painter can make filtered copies; the renderer's own handles are
// released with the source.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "runtime/render/bitmap.h"

namespace rt {

class texture_source {
public:
    // Pixels of this size and more are let go off the loop.
    static constexpr std::size_t FREED_OFF_LOOP_BYTES = 128 * 1024;

    explicit texture_source(bitmap in_pixels);
    ~texture_source();
    texture_source(const texture_source&) = delete;
    texture_source& operator=(const texture_source&) = delete;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const bitmap& pixels() const { return pixels_; }
    // Replaces the pixels (a re-rendered text); uploaded copies are dropped.
    void replace(bitmap in_pixels);
    // Changes the pixels where they are (a sheet of labels putting one in),
    // as replace() does but without a copy of the whole picture.
    void edit(const std::function<void(bitmap&)>& in_change);
    // A number unique to this source for the process's lifetime.
    std::uint64_t id() const { return id_; }
    // Bumped on replace(), so caches of derived copies can tell.
    std::uint64_t version() const { return version_; }
    // The one colour of a picture whose pixels are all equal (0xRRGGBBAA),
    // which the painter draws as an untextured fill; found once per version.
    std::optional<std::uint32_t> solid_rgba() const {
        if (solid_.version != version_) scan_solid();
        return solid_.rgba;
    }

    // Backend handles keyed by renderer id (used by the renderers and by
    // caches of derived copies, which learn this way when the pixels go).
    struct backend_handle {
        void* handle = nullptr;
        std::uint64_t version = 0;
        std::function<void(void*)> release;
    };
    backend_handle* handle_for(std::uint64_t in_renderer_id);
    void set_handle(std::uint64_t in_renderer_id, backend_handle in_handle);
    void release_handles();
    // Releases and forgets the handle of one key (an owner going away first).
    void drop_handle(std::uint64_t in_renderer_id);
    // A fresh key for handles_, unique for the process's lifetime.
    static std::uint64_t new_handle_key();

private:
    bitmap pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    struct solid_scan {
        std::uint64_t version = 0;  // 0: not scanned yet
        std::optional<std::uint32_t> rgba;
    };
    mutable solid_scan solid_;
    void scan_solid() const;
    std::unordered_map<std::uint64_t, backend_handle> handles_;
};

}  // namespace rt
