/*
 * Turns the asset sources into the game's files, running only the steps whose inputs have changed.
 * run reads the settings, then queue_steps calls the build methods, which describe their work as
 * steps: a hash of the inputs, the output paths and a maker. step compares the hash with the
 * manifest and either keeps the old result or hands the maker to the worker threads. finish_steps
 * waits for them and records the successes. Staged outputs gather in staged_, and build_archive
 * zips them once the other steps have succeeded; the rest go beside the program or into the
 * embedded source.
 */
#include "asset_build.h"

#include "atlas_builder.h"
#include "bitmap_font_builder.h"
#include "embedded_source.h"
#include "file_io.h"
#include "picture_scene.h"
#include "skeleton_builder.h"
#include "sound/synth.h"
#include "style/style_helpers.h"
#include "svg_picture.h"
#include "texture_source.h"
#include "zip_writer.h"

#include "runtime/codec/aes_cipher.h"
#include "runtime/codec/archive_manifest.h"
#include "runtime/codec/json_codec.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/text/font_pack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace assetc {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
// Applies to embedded SVG drawings only; a layered scene is rendered without it.
constexpr int EMBEDDED_MAX_SIDE = 2048;
// For the embedded pictures; scenes that go into the archive use PICTURE_JPEG_QUALITY. A change to
// either reaches existing outputs, because the compiler's own bytes are hashed into each step.
constexpr int LOADING_JPEG_QUALITY = 90;
constexpr int PICTURE_JPEG_QUALITY = 90;

// The two font packages beside the program and the Debian fonts they hold.
struct font_source {
    // Both the path below the program's folder and the name of the step in the manifest.
    const char* pack;
    const char* name;
    // Matched against the bare file name at any depth below the font root.
    const char* file;
    std::uint32_t face_index;
};
constexpr font_source FONTS[] = {
    {"font/nanum.pack", "nanumgothic", "NanumGothic.ttf", 0},
    {"font/mingliu.pack", "mingliu", "wqy-microhei.ttc", 0},
};

// The bitmap fonts compiled into the program, each from assets/fonts/<name>.json
// as the blobs <name> (the PNG sheet) and <name>_xml (its description).
constexpr const char* BITMAP_FONTS[] = {"texture_font_arial", "texture_font_number"};

// A borrowed view: it is valid only while the text behind in_text lives unchanged.
std::span<const std::uint8_t> bytes_of(std::string_view in_text) {
    return {reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()};
}

// Hashes the path as well as the bytes, so a moved file counts as changed. A file that cannot be
// read adds its path alone, which means that creating it later changes the hash and runs the step
// again. Returns the same hash so that calls can be chained.
content_hash& add_file(content_hash& io_hash, const fs::path& in_file) {
    std::optional<std::vector<std::uint8_t>> bytes = read_file(in_file);
    io_hash.add(in_file.generic_string());
    if (bytes) io_hash.add(*bytes);
    return io_hash;
}

// The folders directly below in_dir, sorted; names starting with "." are skipped.
std::vector<fs::path> subfolders(const fs::path& in_dir) {
    std::error_code ec;
    std::vector<fs::path> out;
    // A source folder that does not exist gives an empty list and no error, which makes the asset
    // folders that are walked this way optional.
    if (!fs::is_directory(in_dir, ec)) return out;
    for (const fs::directory_entry& entry : fs::directory_iterator(in_dir, ec))
        if (entry.is_directory() && entry.path().filename().string()[0] != '.') out.push_back(entry.path());
    // Directory iteration has no defined order. Sorting fixes the order in which steps are queued,
    // and with it which failure is reported first.
    std::sort(out.begin(), out.end());
    return out;
}

// Whether a folder is an atlas: it holds its recipes or an SVG drawing directly.
bool holds_atlas_sources(const fs::path& in_dir) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(in_dir, ec)) {
        const fs::path& file = entry.path();
        // Files in deeper folders do not count, so a folder that merely contains atlases is not
        // taken for one itself.
        if (!entry.is_regular_file() || file.filename().string()[0] == '.') continue;
        if (file.filename() == texture_source::RECIPE_FILE || file.extension() == ".svg") return true;
    }
    return false;
}

// The atlas folders at any depth below in_dir, sorted; the folders inside an
// atlas are its texture names' paths, not further atlases.
void find_atlas_folders(const fs::path& in_dir, std::vector<fs::path>& out_atlases) {
    // in_dir itself is not tested, so a drawing lying directly in the root makes no atlas. Results
    // are appended to out_atlases, which lets the recursion share one list.
    for (const fs::path& dir : subfolders(in_dir)) {
        if (holds_atlas_sources(dir))
            out_atlases.push_back(dir);
        else
            find_atlas_folders(dir, out_atlases);
    }
}

// Hashes each file's relative name and its content, so adding, removing, renaming or editing a
// file changes the result.
content_hash folder_inputs(const fs::path& in_dir) {
    content_hash inputs;
    for (const std::string& relative : list_files(in_dir)) add_file(inputs.add(relative), in_dir / relative);
    return inputs;
}

std::optional<fs::path> find_font(const fs::path& in_root, const std::string& in_file) {
    std::error_code ec;
    // The first match of the walk wins. An error while walking ends the loop, and the font then
    // counts as not found.
    for (fs::recursive_directory_iterator it(in_root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().filename() == in_file) return it->path();
    return std::nullopt;
}

// A strict parse, so a broken table or setting fails the build instead of the game.
bool parse_json(const fs::path& in_file, const std::string& in_text, rt::json_value& out_value,
                std::string& out_error) {
    // On failure out_value keeps what it had and the message starts with the file's path, as the
    // parser knows only the text.
    rt::json_parse_result parsed = rt::json_codec::parse(in_text);
    if (!parsed.ok()) {
        out_error = in_file.string() + ": " + parsed.error;
        return false;
    }
    out_value = std::move(parsed.value);
    return true;
}

// An embedded picture from assets/embedded/<name>.<ext> as it is, or drawn
// from <name>.svg or the layered scene <name>.json and encoded; nothing when
// none of them exists.
bool embedded_picture(const fs::path& in_dir, const std::string& in_name, bool in_jpeg,
                      std::vector<std::uint8_t>& out_bytes, std::string& out_error) {
    // The order of the tests is the order of preference: a ready picture hides a drawing of the
    // same name, and an SVG hides a scene.
    const fs::path ready = in_dir / (in_name + (in_jpeg ? ".jpg" : ".png"));
    const fs::path drawn = in_dir / (in_name + ".svg");
    const fs::path scene = in_dir / (in_name + ".json");
    // The caller reuses one buffer for several pictures. Without this, a missing "loading" picture
    // would be embedded with the bytes of "bg_white".
    out_bytes.clear();
    if (fs::exists(ready)) {
        std::optional<std::vector<std::uint8_t>> bytes = read_file(ready);
        if (!bytes) out_error = ready.string() + ": cannot be read";
        if (bytes) out_bytes = std::move(*bytes);
        return bytes.has_value();
    }
    rt::bitmap picture;
    if (fs::exists(drawn)) {
        if (!render_svg_file(drawn, EMBEDDED_MAX_SIDE, picture, out_error)) return false;
    } else if (fs::exists(scene)) {
        if (!picture_scene::render(scene, picture, out_error)) return false;
    } else {
        // Success with empty bytes means that there is no such picture; the caller tests for empty
        // and leaves the blob out.
        return true;
    }
    std::optional<std::vector<std::uint8_t>> encoded =
        in_jpeg ? rt::picture_encoder::jpeg(picture, LOADING_JPEG_QUALITY) : rt::picture_encoder::png(picture);
    if (!encoded) {
        out_error = in_name + ": the drawn picture cannot be encoded";
        return false;
    }
    out_bytes = std::move(*encoded);
    return true;
}

// The SVG files a scene draws beside it, which are as much its inputs as the
// scene itself; none when it cannot be read (drawing it then fails, as it
// does for a name that reaches outside the folder).
std::vector<fs::path> scene_drawings(const fs::path& in_scene) {
    std::vector<fs::path> out;
    std::optional<std::string> text = read_text_file(in_scene);
    // Parsing without exceptions gives a discarded value for broken JSON. That value, like the
    // null for an unreadable file, is not an object, so both end in the empty list.
    const nlohmann::ordered_json scene = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nullptr;
    if (!scene.is_object() || !scene.contains("layers") || !scene["layers"].is_array()) return out;
    for (const auto& layer : scene["layers"])
        if (layer.is_object() && layer.contains("svg") && layer["svg"].is_string()) {
            const std::string name = layer["svg"].get<std::string>();
            if (name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "..")
                out.push_back(in_scene.parent_path() / name);
        }
    return out;
}
}  // namespace

// manifest_ is built from options_.work_dir, so options_ has to be declared before it in the
// class: members are initialised in the order of declaration.
asset_build::asset_build(build_options in_options)
    : options_(std::move(in_options)), manifest_(options_.work_dir / "manifest.json") {
    // A rebuilt compiler may draw or pack differently, so its own bytes are
    // part of every step's inputs.
    content_hash tool;
    add_file(tool, "/proc/self/exe");
    // Kept as text so that step can add it each time without reading the program again.
    tool_digest_ = tool.hex();
}

// Decides whether a step must run and queues it if so. The digest covers the caller's inputs, the
// compiler and the output paths, so sending an output elsewhere also makes it again. The maker
// runs later on a worker thread: whatever it captures by reference or through this must stay alive
// and unchanged until finish_steps has waited.
void asset_build::step(const std::string& in_step, content_hash in_inputs, std::vector<fs::path> in_outputs,
                       bool in_staged, maker in_make) {
    in_inputs.add(tool_digest_);
    for (const fs::path& output : in_outputs) in_inputs.add(output.generic_string());
    std::string digest = in_inputs.hex();
    // Comes before the check of the digest, because the archive needs the files of skipped steps
    // as much as those of steps that run.
    if (in_staged) staged_.insert(staged_.end(), in_outputs.begin(), in_outputs.end());
    if (manifest_.up_to_date(in_step, digest)) {
        // A skipped step reaches the manifest here, a successful one through record in
        // finish_steps.
        manifest_.keep(in_step);
        return;
    }
    // The worker holds a reference to this slot while later steps are appended, so pending_ must
    // be a container that leaves its elements in place as it grows, such as std::deque or
    // std::list. The slot is filled before submit, and after that only the worker writes to it
    // until the wait is over.
    pending_step& slot = pending_.emplace_back();
    slot.name = in_step;
    slot.digest = std::move(digest);
    slot.outputs = std::move(in_outputs);
    workers_.submit([&slot, make = std::move(in_make)] {
        // An exception must not end a worker thread (that ends the program
        // unexplained); it fails the step instead.
        try {
            slot.ok = make(slot.error);
        } catch (const std::exception& e) {
            slot.ok = false;
            slot.error = slot.name + ": " + e.what();
        }
    });
}

// Waits for the queued steps and reports the first failure in queue order, not in order of
// finishing. If A, B and C are queued and C fails before B does, A is recorded and B's message is
// the one returned.
bool asset_build::finish_steps(std::string& out_error) {
    workers_.wait();
    bool ok = true;
    for (pending_step& done : pending_) {
        if (done.ok) {
            // Successes are recorded even when another step failed, so the next build need not
            // repeat them.
            manifest_.record(done.name, done.digest, std::move(done.outputs));
        } else if (ok) {
            out_error = std::move(done.error);
            ok = false;
        }
    }
    // run calls this method a second time for the archive, which must not meet the earlier steps
    // again.
    pending_.clear();
    return ok;
}

bool asset_build::run(std::string& out_error) {
    // Files left from an earlier run would otherwise enter the archive list twice.
    staged_.clear();
    // Text drawn on the workers finds fontconfig's configuration and font
    // list loaded, instead of each worker racing to load them first.
    style::load_fonts();
    std::string queue_error;
    // Nothing is queued unless the settings were read, since the steps use the key, the IV and the
    // settings text.
    const bool queued = read_settings(queue_error) && queue_steps(queue_error);
    // A step queued before the one that could not be queued comes first in
    // the build's order, so its failure is the one reported.
    bool ok = finish_steps(out_error);
    if (ok && !queued) {
        out_error = queue_error;
        ok = false;
    }
    // The archive holds the other steps' files, so it is made after them.
    if (ok) {
        build_archive();
        ok = finish_steps(out_error);
    }
    // The manifest is finished after a failed build too, but an error from that is then dropped so
    // that out_error keeps the cause of the failure.
    std::string manifest_error;
    // After a failure the steps not reached are still valid; only a complete
    // build may decide that a step's files are no longer wanted.
    if (!manifest_.finish(ok, manifest_error) && ok) {
        out_error = manifest_error;
        return false;
    }
    return ok;
}

// Queues the steps but does not wait for them. False means that queueing stopped early; the steps
// already queued still run, and finish_steps collects them. The methods without a result report
// their problems through a failing step instead. The calls' order also decides which of several
// failures is reported.
bool asset_build::queue_steps(std::string& out_error) {
    // The font packages and sounds come first: they take longest and need no
    // picture encoder, so they run while the pictures take turns at it.
    if (!build_fonts(out_error)) return false;
    build_sounds();
    build_settings();
    build_tables();
    build_embedded();
    build_atlases();
    if (!build_popup_atlases(out_error)) return false;
    build_pictures();
    build_skeletons();
    build_copies("images", stage_dir() / "images", true);
    build_copies("particle", stage_dir() / "particle", true);
    // Not staged: these files lie loose beside the program and stay out of resource.zip.
    build_copies("packaged", options_.app_dir, false);
    build_packaged_atlases();
    build_version();
    return true;
}

bool asset_build::read_settings(std::string& out_error) {
    std::optional<std::string> text = read_text_file(options_.settings_file);
    if (!text) {
        out_error = options_.settings_file.string() + ": cannot be read";
        return false;
    }
    rt::json_value settings;
    if (!parse_json(options_.settings_file, *text, settings, out_error)) return false;
    if (!settings.is_object() || !settings.contains("crypto_key") || !settings["crypto_key"].is_string() ||
        !settings.contains("crypto_iv") || !settings["crypto_iv"].is_string()) {
        out_error = options_.settings_file.string() + ": needs the texts \"crypto_key\" and \"crypto_iv\"";
        return false;
    }
    // The workers read these members without a lock. That holds because they are set before the
    // first step is queued and not changed while steps run.
    crypto_key_ = settings["crypto_key"].get<std::string>();
    crypto_iv_ = settings["crypto_iv"].get<std::string>();
    // Sizes are counted in bytes, not characters: fourteen ASCII letters and one "é" are 15
    // characters but 16 bytes in UTF-8, and pass.
    if (crypto_key_.size() != rt::aes_cipher::KEY_SIZE || crypto_iv_.size() != rt::aes_cipher::BLOCK_SIZE) {
        out_error = options_.settings_file.string() + ": \"crypto_key\" and \"crypto_iv\" must be 16 bytes each";
        return false;
    }
    // The text is kept as read, so build_settings writes the same bytes that were checked here.
    settings_text_ = std::move(*text);
    return true;
}

void asset_build::build_settings() {
    const fs::path target = options_.app_dir / "settings.json";
    content_hash inputs;
    // Hashes the text held in memory, which is also what the maker writes, so the file on disk may
    // change meanwhile without the two drifting apart.
    inputs.add(settings_text_);
    step("settings", inputs, {target}, false,
         [this, target](std::string& error) { return write_file(target, settings_text_, error); });
}

void asset_build::build_tables() {
    const fs::path source_dir = options_.source_dir / "data";
    for (const std::string& relative : list_files(source_dir)) {
        const fs::path source = source_dir / relative;
        // Only tables directly in the folder are taken; one in a subfolder has a '/' in its
        // relative name and is passed over.
        if (source.extension() != ".json" || relative.find('/') != std::string::npos) continue;
        const std::string name = source.stem().string();
        // A source "items.json" becomes "kolly_items.json" and, enciphered, "kolly_items_e.json".
        const fs::path plain = stage_dir() / "data" / ("kolly_" + name + ".json");
        const fs::path enciphered = stage_dir() / "data" / ("kolly_" + name + "_e.json");
        content_hash inputs;
        // The key and the IV are inputs because the enciphered copy depends on them: changing the
        // settings makes each table again.
        add_file(inputs, source).add(crypto_key_).add(crypto_iv_);
        step("table/" + name, inputs, {plain, enciphered}, true, [this, source, plain, enciphered](std::string& error) {
            std::optional<std::string> text = read_text_file(source);
            rt::json_value table;
            if (!text) error = source.string() + ": cannot be read";
            // The parsed table is used only as a check. What is written is the original text, so
            // its spacing and order of keys survive.
            if (!text || !parse_json(source, *text, table, error)) return false;
            const rt::aes_cipher cipher(crypto_key_, crypto_iv_);
            return write_file(plain, *text, error) && write_file(enciphered, cipher.encrypt(*text), error);
        });
    }
}

// All embedded blobs go into one generated source, so they form a single step: a change to the
// language table, a picture or a font recipe makes the whole source again.
void asset_build::build_embedded() {
    const fs::path lang = options_.source_dir / "lang" / "lang_chn.json";
    const fs::path pictures = options_.source_dir / "embedded";
    content_hash inputs;
    add_file(inputs, lang).add(crypto_key_).add(crypto_iv_);
    // Scenes draw further files of the folder, so all of it is an input.
    for (const std::string& relative : list_files(pictures)) add_file(inputs.add(relative), pictures / relative);
    const fs::path fonts = options_.source_dir / "fonts";
    // A font recipe that does not exist still adds its path, so the step runs again once the file
    // appears. The maker passes over missing ones.
    for (const char* font : BITMAP_FONTS) add_file(inputs, fonts / (std::string(font) + ".json"));
    step("embedded", inputs, {options_.embedded_source}, false, [this, lang, pictures, fonts](std::string& error) {
        std::optional<std::string> text = read_text_file(lang);
        if (!text) {
            error = lang.string() + ": cannot be read";
            return false;
        }
        // The source may or may not carry the mark; the plain blob always
        // starts with exactly one, and the enciphered text never holds it.
        std::string body = text->starts_with(UTF8_BOM) ? text->substr(UTF8_BOM.size()) : *text;
        rt::json_value table;
        if (!parse_json(lang, body, table, error)) return false;
        if (!table.is_object()) {
            error = lang.string() + ": must be an object of text id to text";
            return false;
        }
        // Only the plain blob gets the mark; the cipher is given the body without it.
        const std::string plain = std::string(UTF8_BOM) + body;
        const std::string enciphered = rt::aes_cipher(crypto_key_, crypto_iv_).encrypt(body);

        embedded_source source;
        source.add("kolly_lang_chn", bytes_of(plain));
        source.add("kolly_lang_chn_e", bytes_of(enciphered));
        std::vector<std::uint8_t> picture;
        if (!embedded_picture(pictures, "bg_white", false, picture, error)) return false;
        if (!picture.empty()) source.add("bg_white", picture);
        if (!embedded_picture(pictures, "loading", true, picture, error)) return false;
        if (!picture.empty()) source.add("loading", picture);
        for (const char* font : BITMAP_FONTS) {
            const fs::path font_source = fonts / (std::string(font) + ".json");
            if (!fs::exists(font_source)) continue;
            std::vector<std::uint8_t> sheet;
            std::string xml;
            if (!bitmap_font_builder::build(font, font_source, sheet, xml, error)) return false;
            source.add(font, sheet);
            source.add(std::string(font) + "_xml", bytes_of(xml));
        }
        return write_file_if_changed(options_.embedded_source, source.text(), error);
    });
}

// Each folder directly below art is taken as an atlas without a look inside. A folder "ui" gives
// images/atlas/ui.xml, images/atlas/ui.png and images/atf/ui.atf.
void asset_build::build_atlases() {
    for (const fs::path& dir : subfolders(options_.source_dir / "art")) {
        const std::string atlas = dir.filename().string();
        const atlas_files files{stage_dir() / "images" / "atlas" / (atlas + ".xml"),
                                stage_dir() / "images" / "atlas" / (atlas + ".png"),
                                stage_dir() / "images" / "atf" / (atlas + ".atf")};
        build_atlas("atlas/" + atlas, atlas, dir, files, true);
    }
}

bool asset_build::build_popup_atlases(std::string& out_error) {
    const fs::path source_root = options_.source_dir / "popup_art";
    std::vector<fs::path> atlases;
    find_atlas_folders(source_root, atlases);

    // Every atlas of the archive shares images/atf/, so a second atlas of the
    // same name would silently replace the first one's sheet.
    std::map<std::string, fs::path> atf_writers;
    // The art folders are entered first, so a popup atlas that shares a name with one of them is
    // caught as well. emplace leaves an existing entry alone, which is how the message can name
    // both folders.
    for (const fs::path& dir : subfolders(options_.source_dir / "art")) atf_writers.emplace(dir.filename().string(), dir);
    for (const fs::path& dir : atlases) {
        const auto [writer, added] = atf_writers.emplace(dir.filename().string(), dir);
        if (added) continue;
        out_error = writer->second.string() + " and " + dir.string() + " both write images/atf/" +
                    dir.filename().string() + ".atf";
        return false;
    }

    // Queueing starts only after all names have been checked, so a clash leaves no popup atlas
    // half queued.
    for (const fs::path& dir : atlases) {
        const std::string atlas = dir.filename().string();
        const fs::path relative = fs::relative(dir, source_root);
        // popup_art/shop/items has the relative path "shop/items": its XML and PNG go to
        // images/shop/items.xml and images/shop/items.png, its sheet to images/atf/items.atf, and
        // the step is called "popup_atlas/shop/items".
        const fs::path target = stage_dir() / "images" / relative.parent_path();
        const atlas_files files{target / (atlas + ".xml"), target / (atlas + ".png"),
                                stage_dir() / "images" / "atf" / (atlas + ".atf")};
        build_atlas("popup_atlas/" + relative.generic_string(), atlas, dir, files, true);
    }
    return true;
}

// Expects exactly two levels: packaged_art/login/buttons gives images/login/buttons.xml below the
// program's folder, with the PNG and ATF beside it. As the ATF lies in the folder's own directory,
// atlases of the same name in different folders do not collide, and no check like that of the
// popup atlases is needed.
void asset_build::build_packaged_atlases() {
    for (const fs::path& folder : subfolders(options_.source_dir / "packaged_art")) {
        for (const fs::path& dir : subfolders(folder)) {
            const std::string atlas = dir.filename().string();
            const fs::path target = options_.app_dir / "images" / folder.filename();
            const atlas_files files{target / (atlas + ".xml"), target / (atlas + ".png"), target / (atlas + ".atf")};
            build_atlas("packaged_atlas/" + folder.filename().string() + "/" + atlas, atlas, dir, files, false);
        }
    }
}

void asset_build::build_atlas(const std::string& in_step, const std::string& in_atlas, const fs::path& in_dir,
                              const atlas_files& in_files, bool in_staged) {
    // The maker copies the names and paths, since the callers' locals are gone by the time a
    // worker runs it.
    step(in_step, folder_inputs(in_dir), {in_files.xml, in_files.png, in_files.atf}, in_staged,
         [in_atlas, in_dir, in_files](std::string& error) {
             return atlas_builder::build(in_atlas, in_dir, in_files, error);
         });
}

void asset_build::build_pictures() {
    const fs::path source_dir = options_.source_dir / "pictures";
    for (const std::string& relative : list_files(source_dir)) {
        const fs::path scene = source_dir / relative;
        if (scene.extension() != ".json") continue;
        // "<n>.png.json" keeps its transparency as "<n>.png"; any other
        // scene is a full picture, written as "<n>.jpg".
        fs::path target = (stage_dir() / "images" / relative).replace_extension();
        // Dropping ".json" leaves "logo.png" from "logo.png.json", which is kept, while
        // "castle.json" leaves "castle" and becomes "castle.jpg".
        const bool png = target.extension() == ".png";
        if (!png) target.replace_extension(".jpg");
        content_hash inputs;
        add_file(inputs, scene);
        // Editing an SVG that the scene draws must redraw the picture even though the scene file
        // stays the same.
        for (const fs::path& drawn : scene_drawings(scene)) add_file(inputs, drawn);
        step("picture/" + relative, inputs, {target}, true, [scene, target, png](std::string& error) {
            rt::bitmap picture;
            if (!picture_scene::render(scene, picture, error)) return false;
            std::optional<std::vector<std::uint8_t>> encoded =
                png ? rt::picture_encoder::png(picture) : rt::picture_encoder::jpeg(picture, PICTURE_JPEG_QUALITY);
            if (!encoded) {
                error = scene.string() + ": the drawn picture cannot be encoded";
                return false;
            }
            return write_file(target, *encoded, error);
        });
    }
}

// Where a skeleton's pack goes below images/skeleton_anim/: "<name>/<name>"
// unless its data names another place with "pack" (a relative path without
// extension), for packs whose file is not named as their skeleton
// ("character/kolu1" holds the skeleton "Kolu").
static std::optional<std::string> pack_place(const fs::path& in_dir, const std::string& in_name, std::string& out_error) {
    std::string place = in_name + "/" + in_name;
    const std::optional<std::string> text = read_text_file(in_dir / (in_name + ".json"));
    // Data that is missing, is not valid JSON or has no "pack" leaves the default place; only a
    // "pack" that is present but unusable is an error.
    if (!text) return place;
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_object() && data.contains("pack")) {
        const nlohmann::json& value = data["pack"];
        // The value is joined to the staging folder, so it must not lead out of it. The test for
        // ".." looks at the whole text and therefore refuses a name such as "a..b" too.
        const bool usable = value.is_string() && !value.get<std::string>().empty() &&
                            !fs::path(value.get<std::string>()).is_absolute() &&
                            std::string::npos == value.get<std::string>().find("..") &&
                            std::string::npos == value.get<std::string>().find('\\');
        if (!usable) {
            out_error = (in_dir / (in_name + ".json")).string() + ": \"pack\" is not a relative path inside skeleton_anim";
            return std::nullopt;
        }
        place = value.get<std::string>();
    }
    return place;
}

// The shared sheets of skeleton/sheets.json: { "<group>": ["<skeleton>", ...] }.
// Each skeleton's group and the group's members in their order; false with
// a reason when the file is not such an object, or names a skeleton that
// has no folder or is in two groups.
struct sheet_group {
    // Part of the inputs of each member's step, so renaming a group makes its packs again.
    std::string name;
    std::vector<skeleton_folder> members;
};
static bool read_sheet_groups(const fs::path& in_skeleton_dir, std::map<std::string, sheet_group>& out_groups,
                              std::string& out_error) {
    const fs::path file = in_skeleton_dir / "sheets.json";
    std::error_code ec;
    // Shared sheets are optional: without the file there are no groups, and that is a success.
    if (!fs::exists(file, ec)) return true;
    const std::optional<std::string> text = read_text_file(file);
    const nlohmann::ordered_json groups = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nullptr;
    if (!groups.is_object()) {
        out_error = file.string() + ": not an object of sheet groups";
        return false;
    }
    for (const auto& [group, members] : groups.items()) {
        if (!members.is_array()) {
            out_error = file.string() + ": the group '" + group + "' is not a list of skeletons";
            return false;
        }
        sheet_group made{group, {}};
        for (const nlohmann::ordered_json& member : members) {
            // A member that is not a text becomes an empty name and is refused by the same test as
            // a wrong one.
            const std::string name = member.is_string() ? member.get<std::string>() : "";
            // A name must be that of a folder directly below the skeleton folder, hence no slash,
            // backslash or dot: "Kolu" passes, "npc/Kolu" and ".." do not.
            if (name.empty() || !fs::is_directory(in_skeleton_dir / name, ec) ||
                std::string::npos != name.find_first_of("/\\.")) {
                out_error = file.string() + ": the group '" + group + "' names no skeleton folder: " + member.dump();
                return false;
            }
            made.members.push_back({name, in_skeleton_dir / name});
        }
        // Runs only after the group is complete, because each member receives a copy of the whole
        // group. Finding a name already entered also refuses a skeleton listed twice in the same
        // group.
        for (const skeleton_folder& member : made.members) {
            if (out_groups.count(member.name)) {
                out_error = file.string() + ": '" + member.name + "' is in two sheet groups";
                return false;
            }
            out_groups[member.name] = made;
        }
    }
    return true;
}

// Returns nothing, so a problem found while queueing is turned into a step that fails with the
// message. It then takes its place in the queue's order, and the other steps still run.
void asset_build::build_skeletons() {
    const fs::path skeleton_dir = options_.source_dir / "skeleton";
    std::map<std::string, sheet_group> groups;
    std::string groups_error;
    if (!read_sheet_groups(skeleton_dir, groups, groups_error)) {
        // The digest can be empty because a failing step is not recorded, so it runs again on the
        // next build.
        step("skeleton/sheets.json", content_hash{}, {}, true, [groups_error](std::string& error) {
            error = groups_error;
            return false;
        });
        return;
    }
    for (const fs::path& dir : subfolders(skeleton_dir)) {
        const std::string name = dir.filename().string();
        std::string place_error;
        const std::optional<std::string> place = pack_place(dir, name, place_error);
        if (!place) {
            // Uses the same step name as a good skeleton, but has no outputs. As output paths are
            // part of the digest, it does not match a record made when the pack had a place.
            step("skeleton/" + name, folder_inputs(dir), {}, true, [place_error](std::string& error) {
                error = place_error;
                return false;
            });
            continue;
        }
        const fs::path pack = stage_dir() / "images" / "skeleton_anim" / (*place + ".pack");
        const auto grouped = groups.find(name);
        if (groups.end() == grouped) {
            step("skeleton/" + name, folder_inputs(dir), {pack}, true,
                 [name, dir, pack](std::string& error) { return skeleton_builder::build(name, dir, pack, error); });
            continue;
        }
        // The pack carries the whole group's sheet: any member's change makes it again.
        content_hash inputs;
        // The group's name, then the members in their listed order, go into the hash, so
        // reordering the list makes the packs again. A group of three gives three steps, and each
        // of them hashes all three folders.
        inputs.add(grouped->second.name);
        for (const skeleton_folder& member : grouped->second.members)
            inputs.add(member.name).add(folder_inputs(member.dir).hex());
        // The group is copied into the maker, because groups is a local that ends with this method
        // while workers may still be running.
        step("skeleton/" + name, inputs, {pack}, true, [name, dir, pack, group = grouped->second](std::string& error) {
            return skeleton_builder::build(name, dir, pack, error, group.name, group.members);
        });
    }
}

// Copies a folder file by file, with one step for each, so a single changed file is copied alone.
// in_from serves both as the source folder and as part of the step's name.
void asset_build::build_copies(const std::string& in_from, const fs::path& in_to, bool in_staged) {
    const fs::path source_dir = options_.source_dir / in_from;
    for (const std::string& relative : list_files(source_dir)) {
        const fs::path source = source_dir / relative;
        const fs::path target = in_to / relative;
        content_hash inputs;
        add_file(inputs, source);
        step("copy/" + in_from + "/" + relative, inputs, {target}, in_staged, [source, target](std::string& error) {
            std::optional<std::vector<std::uint8_t>> bytes = read_file(source);
            if (!bytes) error = source.string() + ": cannot be read";
            return bytes && write_file(target, *bytes, error);
        });
    }
}

void asset_build::build_sounds() {
    const fs::path source_dir = options_.source_dir / "sound";
    for (const std::string& relative : list_files(source_dir)) {
        const fs::path source = source_dir / relative;
        if (source.extension() != ".json") continue;
        // Subfolders are kept: "ui/click.json" becomes "sound/ui/click.mp3" in the staging folder.
        const fs::path target = (stage_dir() / "sound" / relative).replace_extension(".mp3");
        content_hash inputs;
        add_file(inputs, source);
        step("sound/" + relative, inputs, {target}, true, [source, target](std::string& error) {
            std::optional<std::string> text = read_text_file(source);
            if (!text) {
                error = source.string() + ": cannot be read";
                return false;
            }
            nlohmann::ordered_json recipe = nlohmann::ordered_json::parse(*text, nullptr, false);
            if (recipe.is_discarded()) {
                error = source.string() + ": not JSON";
                return false;
            }
            std::error_code ec;
            // build_sound is given a path to write to, so the folder is made beforehand.
            fs::create_directories(target.parent_path(), ec);
            if (!build_sound(recipe, target.string(), error)) {
                error = source.string() + ": " + error;
                // Takes away whatever the failed attempt may have left, so that no partial sound
                // remains in the staging folder. The error code keeps remove from throwing on
                // failure.
                fs::remove(target, ec);
                return false;
            }
            return true;
        });
    }
}

bool asset_build::build_fonts(std::string& out_error) {
    for (const font_source& font : FONTS) {
        // The search runs here and not in the maker, because the path found is part of the inputs.
        // A missing font therefore stops the queueing at once.
        const std::optional<fs::path> found = find_font(options_.font_root, font.file);
        if (!found) {
            out_error = std::string("font ") + font.file + " not found under " + options_.font_root.string() +
                        " (scripts/install-deps installs it)";
            return false;
        }
        const fs::path file = *found;
        const fs::path target = options_.app_dir / font.pack;
        content_hash inputs;
        // The name and the face index are written into the package, so they are inputs besides the
        // font's bytes.
        add_file(inputs, file).add(font.name).add(static_cast<std::uint64_t>(font.face_index));
        step(font.pack, inputs, {target}, false, [font, file, target](std::string& error) {
            std::optional<std::vector<std::uint8_t>> bytes = read_file(file);
            if (!bytes) {
                error = file.string() + ": cannot be read";
                return false;
            }
            const std::vector<std::uint8_t> pack = rt::font_pack::encode({{font.name, font.face_index, *bytes}});
            // An empty result is how encode reports failure; without this test an empty package
            // would be written and the step recorded as done.
            if (pack.empty()) {
                error = file.string() + ": cannot be packed";
                return false;
            }
            return write_file(target, pack, error);
        });
    }
    return true;
}

void asset_build::build_version() {
    const fs::path source = options_.source_dir / "version.json";
    const fs::path target = options_.app_dir / "version.json";
    content_hash inputs;
    add_file(inputs, source);
    step("version", inputs, {target}, false, [source, target](std::string& error) {
        std::optional<std::string> text = read_text_file(source);
        rt::json_value version;
        if (!text) error = source.string() + ": cannot be read";
        if (!text || !parse_json(source, *text, version, error)) return false;
        // The type is tested before the value is read. A negative number such as -1 or a text such
        // as "7" is refused.
        if (!version.is_object() || !version.contains("version") || !version["version"].is_number_integer() ||
            version["version"].get<long long>() < 0) {
            error = source.string() + ": needs {\"version\": N} with a whole number N of 0 or more";
            return false;
        }
        // Written anew from the number alone, so other members of the source do not reach the
        // game: {"version": 7, "note": "x"} becomes {"version":7}.
        return write_file(target, "{\"version\":" + std::to_string(version["version"].get<long long>()) + "}", error);
    });
}

void asset_build::build_archive() {
    const fs::path target = options_.app_dir / "resource.zip";
    std::vector<std::pair<std::string, fs::path>> entries;
    // Entry names are relative to the staging folder and use forward slashes, as the ZIP format
    // requires: its file sound/ui/click.mp3 is stored under just that name.
    for (const fs::path& file : staged_) entries.emplace_back(fs::relative(file, stage_dir()).generic_string(), file);
    // Sorting makes the archive independent of the order in which the steps were queued.
    std::sort(entries.begin(), entries.end());
    content_hash inputs;
    // Reads the staged files themselves, so the other steps must have finished. Since their
    // content is what counts, a step that ran again but produced the same bytes leaves the archive
    // up to date.
    for (const auto& [name, file] : entries) add_file(inputs.add(name), file);
    // The archive goes to the program's folder and is not staged, as it would otherwise become one
    // of its own entries.
    step("archive", inputs, {target}, false, [entries, target](std::string& error) {
        zip_writer zip;
        std::vector<std::string> names;
        for (const auto& [name, file] : entries) {
            std::optional<std::vector<std::uint8_t>> bytes = read_file(file);
            if (!bytes) {
                error = file.string() + ": cannot be read";
                return false;
            }
            if (!zip.add(name, *bytes, error)) return false;
            names.push_back(name);
        }
        // The game unpacks only an archive that holds every file it names.
        const std::string manifest = rt::archive_manifest::encode(names);
        // Added last, when the list of names is complete. The list covers the staged files and not
        // the manifest itself.
        if (!zip.add(rt::archive_manifest::FILENAME,
                     std::span(reinterpret_cast<const std::uint8_t*>(manifest.data()), manifest.size()), error))
            return false;
        return zip.write(target, error);
    });
}

}  // namespace assetc
