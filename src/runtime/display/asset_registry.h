#pragma once
// The process's registry of atlases and textures by name: add (replaces),
// get, remove, and remove-and-free.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/texture_atlas.h"

namespace rt {

class asset_registry {
public:
    static asset_registry& main();

    void add_atlas(const std::string& in_name, std::shared_ptr<texture_atlas> in_atlas);
    std::shared_ptr<texture_atlas> get_atlas(const std::string& in_name) const;
    // Removes the atlas; with in_dispose its pixels are freed too.
    void remove_atlas(const std::string& in_name, bool in_dispose = false);
    // The names of the atlases held, in name order.
    std::vector<std::string> atlas_names() const;

    void add_texture(const std::string& in_name, std::shared_ptr<texture> in_texture);
    // A texture added by name, else the first atlas (in name order) holding it.
    std::shared_ptr<texture> get_texture(const std::string& in_name) const;
    void remove_texture(const std::string& in_name, bool in_dispose = false);

    void clear(bool in_dispose = false);

private:
    std::map<std::string, std::shared_ptr<texture_atlas>> atlases_;
    std::map<std::string, std::shared_ptr<texture>> textures_;
};

}  // namespace rt
