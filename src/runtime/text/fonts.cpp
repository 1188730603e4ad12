/*
 * Keeps the fonts that text can name and builds the chain of faces for a name and pixel size. A
 * name sits in one of three maps: opened TrueType faces, bitmap fonts, or files offered but not
 * yet opened. Registering a font removes its name from the other two. TrueType fonts, whether from
 * a file, bytes, a cache folder or a package, end up in register_face. resolve first opens the
 * offers it needs, then searches the maps. generation_ rises when a font is registered, the
 * fallback order is set or the registry is cleared.
 */
#include "runtime/text/fonts.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "runtime/io/file_read.h"
#include "runtime/io/file_write.h"
#include "runtime/text/bitmap_font.h"
#include "runtime/text/font_pack.h"
#include "runtime/text/ttf_face.h"

namespace rt {

fonts::fonts() : fallback_{NANUM_GOTHIC, MINGLIU} {}

fonts::~fonts() = default;

fonts& fonts::current() {
    static fonts registry;
    return registry;
}

void fonts::clear() {
    offered_.clear();
    faces_.clear();
    bitmap_fonts_.clear();
    fallback_ = {NANUM_GOTHIC, MINGLIU};
    // The counter goes on rising instead of restarting, so a number noted before the clear does
    // not come round again.
    ++generation_;
}

bool fonts::register_file(const std::string& in_name, const std::filesystem::path& in_path, int in_face_index) {
    // The file is read as glyphs are drawn: a font is megabytes, a screen's
    // text needs a few of its tables and glyphs.
    std::string error;
    auto face = ttf_face::open_file(in_path, in_face_index, error);
    if (!face) {
        std::fprintf(stderr, "font %s: cannot use %s (%s)\n", in_name.c_str(), in_path.string().c_str(), error.c_str());
        return false;
    }
    return register_face(in_name, std::move(face));
}

bool fonts::register_bytes(const std::string& in_name, std::vector<std::uint8_t> in_file_bytes, int in_face_index) {
    std::string error;
    auto face = ttf_face::open(std::move(in_file_bytes), in_face_index, error);
    if (!face) {
        std::fprintf(stderr, "font %s: not a usable font (%s)\n", in_name.c_str(), error.c_str());
        return false;
    }
    return register_face(in_name, std::move(face));
}

namespace {

// Sixteen hex digits: a cached font's file name carries nothing a package says.
std::string hex_of(std::uint64_t in_value) {
    char out[17];
    // Zero padding gives each hash the same width, so the name prefix built from it has a fixed
    // length; the 17th byte is the terminator.
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(in_value));
    return out;
}

// The standard promises equal std::hash results only within one run. A different value in a later
// run just misses the cached file, and the font is written again.
std::uint64_t hash_of(std::string_view in_bytes) { return std::hash<std::string_view>{}(in_bytes); }

// The files in in_folder made for the same name as in_kept, but not it.
void remove_older_copies(const std::filesystem::path& in_folder, const std::string& in_prefix,
                         const std::filesystem::path& in_kept) {
    // With an error_code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(in_folder, failed)) {
        const std::string file = entry.path().filename().string();
        // rfind with position 0 tests only the start of the name. The length test keeps size() - 4
        // from wrapping on short names.
        if (entry.path() != in_kept && file.rfind(in_prefix, 0) == 0 && file.size() > 4 &&
            file.compare(file.size() - 4, 4, ".ttf") == 0)
            std::filesystem::remove(entry.path(), failed);
    }
}

}  // namespace

// Opens the font from a file in in_folder, so that its bytes need not stay in memory. If the file
// cannot be written or opened, the font is registered from the bytes instead.
bool fonts::register_cached(const std::string& in_name, const std::vector<std::uint8_t>& in_file_bytes,
                            int in_face_index, const std::filesystem::path& in_folder) {
    if (in_file_bytes.empty() || in_folder.empty()) return register_bytes(in_name, in_file_bytes, in_face_index);
    const std::string_view contents(reinterpret_cast<const char*>(in_file_bytes.data()), in_file_bytes.size());
    const std::string prefix = hex_of(hash_of(in_name)) + "-";
    // The name joins the hash of the font's name, the hash of its contents and its size, so
    // changed contents get a new path instead of overwriting the old file.
    const std::filesystem::path path =
        in_folder / (prefix + hex_of(hash_of(contents)) + "-" + std::to_string(in_file_bytes.size()) + ".ttf");
    std::error_code failed;
    // Files are written whole or not at all: one of the right size is the font.
    const bool cached = std::filesystem::file_size(path, failed) == in_file_bytes.size() && !failed;
    if (cached || write_file(path, std::span<const std::uint8_t>(in_file_bytes))) {
        std::string error;
        if (auto face = ttf_face::open_file(path, in_face_index, error)) {
            // Older copies go only once the new file has opened.
            remove_older_copies(in_folder, prefix, path);
            return register_face(in_name, std::move(face));
        }
        // Spoilt on disk: written again at the next start.
        std::filesystem::remove(path, failed);
    }
    return register_bytes(in_name, in_file_bytes, in_face_index);
}

bool fonts::register_face(const std::string& in_name, std::unique_ptr<ttf_face> in_face) {
    bitmap_fonts_.erase(in_name);
    offered_.erase(in_name);
    faces_[in_name] = std::move(in_face);
    ++generation_;
    return true;
}

bool fonts::register_pack(const std::vector<std::uint8_t>& in_package) {
    std::vector<font_pack_face> pack_faces;
    std::string error;
    if (!font_pack::decode(in_package.data(), in_package.size(), pack_faces, error)) {
        std::fprintf(stderr, "font package: %s\n", error.c_str());
        return false;
    }
    bool all = true;
    // The call stands to the left of &&, so it runs even after a failure: if the first of two
    // faces is bad, the second is still registered and the result is false.
    for (font_pack_face& f : pack_faces)
        all = register_bytes(f.name, std::move(f.file_bytes), static_cast<int>(f.face_index)) && all;
    return all;
}

bool fonts::register_pack_file(const std::filesystem::path& in_path) {
    auto bytes = read_file(in_path);
    if (!bytes) {
        std::fprintf(stderr, "font package: cannot read %s\n", in_path.string().c_str());
        return false;
    }
    return register_pack(*bytes);
}

void fonts::register_bitmap_font(std::shared_ptr<bitmap_font> in_font) {
    if (!in_font) return;
    faces_.erase(in_font->face());
    offered_.erase(in_font->face());
    // std::move is only a cast here. The pointer is emptied inside the assignment, after face()
    // has supplied the key.
    bitmap_fonts_[in_font->face()] = std::move(in_font);
    ++generation_;
}

bool fonts::has(const std::string& in_name) const {
    return faces_.count(in_name) > 0 || bitmap_fonts_.count(in_name) > 0 || offered_.count(in_name) > 0;
}

// A second offer for a name replaces the first. Offering leaves generation_ alone; it rises once
// the file is opened and registered.
void fonts::offer_file(const std::string& in_name, const std::filesystem::path& in_path, int in_face_index) {
    if (faces_.count(in_name) > 0 || bitmap_fonts_.count(in_name) > 0) return;
    offered_[in_name] = {in_path, in_face_index};
}

void fonts::take_offer(const std::string& in_name) {
    const auto found = offered_.find(in_name);
    if (found == offered_.end()) return;
    // The entry is copied and erased before the file is opened, because register_face erases the
    // same name and would leave a reference into the map dangling. It also means a file that fails
    // to open is not tried again at each resolve.
    const offered_file file = found->second;
    offered_.erase(found);
    if (faces_.count(in_name) == 0 && bitmap_fonts_.count(in_name) == 0) register_file(in_name, file.path, file.face_index);
}

void fonts::set_fallback_chain(std::vector<std::string> in_names) {
    fallback_ = std::move(in_names);
    ++generation_;
}

font_chain fonts::resolve(const std::string& in_name, int in_pixels, bool in_bold) {
    // Offers are taken before any lookup so that the searches below find them, which means resolve
    // itself can raise generation_.
    take_offer(in_name);
    for (const std::string& name : fallback_) take_offer(name);
    font_chain chain;
    if (auto b = bitmap_fonts_.find(in_name); b != bitmap_fonts_.end()) {
        // The scaled view is made for this chain, which owns it and shares the bitmap font, so
        // replacing the registration does not pull the font away. TrueType sizes are added as
        // borrowed pointers.
        chain.add_owned(b->second->at_size(in_pixels), b->second);
    } else if (auto f = faces_.find(in_name); f != faces_.end()) {
        chain.add(f->second->at_size(in_pixels, in_bold));
    }
    // An unknown name starts with the default face; every text ends with the fallbacks.
    for (const std::string& name : fallback_)
        if (auto f = faces_.find(name); f != faces_.end()) chain.add(f->second->at_size(in_pixels, in_bold));
    // With none of the fallbacks registered, any face beats drawing nothing.
    if (chain.empty() && !faces_.empty()) chain.add(faces_.begin()->second->at_size(in_pixels, in_bold));
    return chain;
}

std::uint64_t fonts::sizes_opened() { return ttf_face::sizes_opened(); }

}  // namespace rt
