#pragma once
// Which pieces each draw call of the last frame drew: the batches of the
// recording backend beside the classes of the pieces that drew from their
// texture, found by walking the shown tree in drawing order. Printed by the
// frame benchmarks when KOLU_BENCH_BATCHES is set, to see where the calls
// of a screen go.
#include <cstdio>
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "runtime/app/app.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/render/texture_source.h"

namespace kolu_bench {

inline std::string class_name(const rt::display_object& in_node) {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(in_node).name(), nullptr, nullptr, &status);
    std::string out = 0 == status && plain ? plain : typeid(in_node).name();
    std::free(plain);
    return out;
}

// The nearest ancestors that are the game's own classes, innermost first.
inline std::string owner_path(const rt::display_object& in_node) {
    std::string out = class_name(in_node);
    int named = 0;
    for (const rt::display_object* up = in_node.parent(); up && named < 2; up = up->parent()) {
        const std::string name = class_name(*up);
        if (name.rfind("rt::", 0) == 0) continue;
        out += " < " + name;
        ++named;
    }
    return out;
}

inline void collect_owners(const rt::display_object& in_node, std::map<std::uint64_t, std::string>& io_owners) {
    if (!in_node.visible() || 0 == in_node.alpha()) return;
    if (const auto* picture = dynamic_cast<const rt::image*>(&in_node)) {
        if (picture->get_texture() && picture->get_texture()->source())
            io_owners.emplace(picture->get_texture()->source()->id(), owner_path(in_node));
    }
    if (const auto* holder = dynamic_cast<const rt::container*>(&in_node))
        for (int i = 0; i < holder->num_children(); ++i) collect_owners(*holder->child_at(i), io_owners);
}

inline bool batches_asked() { return std::getenv("KOLU_BENCH_BATCHES") != nullptr; }

inline void print_batches(rt::app& io_app, const char* in_label) {
    const auto* recording = dynamic_cast<const rt::recording_renderer*>(&io_app.backend());
    if (!recording) return;
    std::map<std::uint64_t, std::string> owners;
    collect_owners(*io_app.get_stage(), owners);
    std::printf("%s: %zu draw calls\n", in_label, recording->batches().size());
    int index = 0;
    for (const auto& batch : recording->batches()) {
        const auto found = owners.find(batch.texture_id);
        std::printf("  %2d texture %-5llu %4d quads %s  %s\n", index++, static_cast<unsigned long long>(batch.texture_id),
                    batch.index_count / 6, batch.blend ? "blend" : "opaque",
                    owners.end() == found ? (0 == batch.texture_id ? "(fill)" : "(text or other)")
                                          : found->second.c_str());
    }
}

}  // namespace kolu_bench
