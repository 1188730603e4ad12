#pragma once
// The process's font registry: TrueType faces (from a font package, a font
// file or bytes) and bitmap fonts, each under a name text fields ask for.
// A name that is not registered ("arial", "", anything unknown) draws with
// the default face, the first registered face of the fallback chain, and
// every text falls back per glyph along that chain, so Korean, Chinese and
// Latin always draw. Registering a name again replaces it; the generation
// number tells text fields to draw again with the new font.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/text/font_chain.h"

namespace rt {

class bitmap_font;
class ttf_face;

class fonts {
public:
    static constexpr const char* NANUM_GOTHIC = "nanumgothic";
    static constexpr const char* MINGLIU = "mingliu";

    fonts();
    ~fonts();
    fonts(const fonts&) = delete;
    fonts& operator=(const fonts&) = delete;

    static fonts& current();

    // A .ttf, or face in_face_index of a .ttc, read from the file as its
    // glyphs are drawn (the file stays mapped); false (logged) when the file
    // is missing or is not a font.
    bool register_file(const std::string& in_name, const std::filesystem::path& in_path, int in_face_index = 0);
    // A font file's bytes; false (logged) when they are not a font.
    bool register_bytes(const std::string& in_name, std::vector<std::uint8_t> in_file_bytes, int in_face_index = 0);
    // A font file's bytes (a face out of a package) written once to a file
    // in in_folder named after their contents, and read from there as
    // glyphs are drawn, as register_file does: the megabytes of a font are
    // not held in memory. Files of the name's earlier fonts in the folder
    // go. Where the file cannot be written or opened, the bytes are held as
    // register_bytes holds them. False (logged) when they are not a font.
    bool register_cached(const std::string& in_name, const std::vector<std::uint8_t>& in_file_bytes,
                         int in_face_index, const std::filesystem::path& in_folder);
    // Every face of a font package under the name it carries; false (logged)
    // when the package cannot be read or one of its faces is not a font.
    bool register_pack(const std::vector<std::uint8_t>& in_package);
    bool register_pack_file(const std::filesystem::path& in_path);
    // A font file opened only when a text first asks for in_name (directly or
    // as a fallback), so a program that never draws that font never pays
    // for it; a name registered otherwise first keeps its font.
    void offer_file(const std::string& in_name, const std::filesystem::path& in_path, int in_face_index = 0);
    // Under the font's face name; null is ignored.
    void register_bitmap_font(std::shared_ptr<bitmap_font> in_font);

    // Forgets every font and offer, and the fallback chain is the default
    // one again (a fresh start of the process's registry).
    void clear();

    // Registered, or offered and not yet read.
    bool has(const std::string& in_name) const;
    // The names the default face and glyph fallback are taken from, in order
    // (nanumgothic, then mingliu, until set otherwise).
    void set_fallback_chain(std::vector<std::string> in_names);
    const std::vector<std::string>& fallback_chain() const { return fallback_; }
    // Bumped by every registration.
    std::uint64_t generation() const { return generation_; }

    // The fonts a text in in_name draws with at a pixel size; empty when no
    // font at all is registered. A face is opened at each size the first
    // time it is asked for.
    font_chain resolve(const std::string& in_name, int in_pixels, bool in_bold);
    // How many times a face was opened at a size in this process, all
    // registries together.
    static std::uint64_t sizes_opened();

private:
    struct offered_file {
        std::filesystem::path path;
        int face_index = 0;
    };
    // Opens an offered file for in_name, once.
    void take_offer(const std::string& in_name);
    // The face now drawn under in_name, in place of any other of that name.
    bool register_face(const std::string& in_name, std::unique_ptr<ttf_face> in_face);

    std::map<std::string, offered_file> offered_;
    std::map<std::string, std::unique_ptr<ttf_face>> faces_;
    std::map<std::string, std::shared_ptr<bitmap_font>> bitmap_fonts_;
    std::vector<std::string> fallback_;
    std::uint64_t generation_ = 1;
};

}  // namespace rt
