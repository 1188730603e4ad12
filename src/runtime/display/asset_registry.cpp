/*
 * Keeps two separate maps of shared pointers, one for atlases and one for textures, so the same
 * name may exist in both. Only get_texture() crosses over, searching the atlases when no texture
 * of that name was added. Removing an entry drops the registry's reference; freeing the pixels is
 * a separate choice.
 */
#include "runtime/display/asset_registry.h"

namespace rt {

asset_registry& asset_registry::main() {
    static asset_registry instance;
    return instance;
}

// Replacing an entry only lets go of the old atlas, without dispose(); other holders keep theirs.
void asset_registry::add_atlas(const std::string& in_name, std::shared_ptr<texture_atlas> in_atlas) {
    atlases_[in_name] = std::move(in_atlas);
}

std::shared_ptr<texture_atlas> asset_registry::get_atlas(const std::string& in_name) const {
    auto it = atlases_.find(in_name);
    return it == atlases_.end() ? nullptr : it->second;
}

void asset_registry::remove_atlas(const std::string& in_name, bool in_dispose) {
    auto it = atlases_.find(in_name);
    if (it == atlases_.end()) return;
    // dispose() acts on the shared object itself, so everyone still holding this atlas is
    // affected, not just the registry.
    if (in_dispose && it->second) it->second->dispose();
    atlases_.erase(it);
}

std::vector<std::string> asset_registry::atlas_names() const {
    std::vector<std::string> out;
    for (const auto& [name, atlas] : atlases_) out.push_back(name);
    return out;
}

void asset_registry::add_texture(const std::string& in_name, std::shared_ptr<texture> in_texture) {
    textures_[in_name] = std::move(in_texture);
}

std::shared_ptr<texture> asset_registry::get_texture(const std::string& in_name) const {
    // A directly added entry wins even when its pointer is null: the atlases are then not
    // searched.
    if (auto it = textures_.find(in_name); it != textures_.end()) return it->second;
    for (auto& [n, atlas] : atlases_)
        if (atlas)
            if (auto t = atlas->get_texture(in_name)) return t;
    return nullptr;
}

void asset_registry::remove_texture(const std::string& in_name, bool in_dispose) {
    auto it = textures_.find(in_name);
    if (it == textures_.end()) return;
    if (in_dispose && it->second) it->second->dispose();
    textures_.erase(it);
}

// Disposal has to come before the maps are emptied, since they may hold the last references. Null
// entries are passed over.
void asset_registry::clear(bool in_dispose) {
    if (in_dispose) {
        for (auto& [n, a] : atlases_)
            if (a) a->dispose();
        for (auto& [n, t] : textures_)
            if (t) t->dispose();
    }
    atlases_.clear();
    textures_.clear();
}

}  // namespace rt
