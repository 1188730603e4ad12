#pragma once
// Turns ".pack" files into registered skeletons and builds armatures from
// them. A pack is read and its data checked at once; its sheet is decoded
// in a later loop turn, and then its atlas is registered under the data's
// name. Every request is answered exactly once in a later turn, success or
// failure, unless its handle is dropped first: a second pack of a name that
// is loading or loaded answers "already there" (after the first load, when
// it is still running), and a sheet that cannot be decoded answers failure
// and forgets the name, so it can be loaded again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/asset_registry.h"
#include "runtime/display/image.h"
#include "runtime/io/load_handle.h"
#include "runtime/io/load_result.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_data.h"

namespace rt {

enum class skeleton_load_status { loaded, already_there, failed };

// The name is the skeleton's data name; "" when the pack could not be read.
using skeleton_load_fn = std::function<void(skeleton_load_status in_status, const std::string& in_name)>;

class skeleton_factory {
public:
    // The process's factory, registering atlases in asset_registry::main().
    static skeleton_factory& main();

    explicit skeleton_factory(asset_registry& in_registry);
    ~skeleton_factory();
    skeleton_factory(const skeleton_factory&) = delete;
    skeleton_factory& operator=(const skeleton_factory&) = delete;

    // Reads a pack from memory.
    [[nodiscard]] load_handle parse_pack(const std::vector<std::uint8_t>& in_bytes, skeleton_load_fn in_done);
    // Reads a pack file through the file loader, then parses it.
    [[nodiscard]] load_handle load_pack(const std::filesystem::path& in_path, skeleton_load_fn in_done);
    // The same for a name from outside below a root (refused names fail).
    [[nodiscard]] load_handle load_pack(const std::filesystem::path& in_root, std::string_view in_relative,
                                        skeleton_load_fn in_done);

    // Forgets every skeleton, loaded or loading (a fresh start of the
    // process's state; their atlases stay with the registry).
    void clear();
    // Forgets one loaded skeleton and takes its atlas out of the registry,
    // leaving the pixels to the armatures still built from it, which keep
    // them until they go; false when the name is not loaded.
    bool unload(const std::string& in_name);

    bool is_loaded(const std::string& in_name) const;
    bool is_loading(const std::string& in_name) const;
    // The data of a loaded skeleton; null otherwise.
    std::shared_ptr<const skeleton_data> data(const std::string& in_name) const;

    // A new armature of a loaded skeleton, looked up by armature name; null
    // when no loaded skeleton has it.
    std::shared_ptr<armature> build_armature(const std::string& in_armature_name) const;
    // An image of a texture of a registered atlas, its pivot at the
    // picture's centre (where a bone holds its parts); null when missing.
    std::shared_ptr<image> make_image(const std::string& in_atlas, const std::string& in_texture) const;

private:
    struct state;
    // Shared with the turns that finish decodes, which hold it weakly.
    static load_handle parse_into(const std::shared_ptr<state>& in_state, const std::vector<std::uint8_t>& in_bytes,
                                  skeleton_load_fn in_done);
    load_handle load_file(const std::function<load_handle(load_callbacks)>& in_load, skeleton_load_fn in_done);
    std::shared_ptr<state> state_;
};

}  // namespace rt
