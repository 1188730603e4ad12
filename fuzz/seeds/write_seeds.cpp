// Writes the seed corpora of the fuzz targets, one folder per target:
//   fuzz_seeds APP_DIR OUT_DIR
// from the assets the build made (the resource archive and its files, the
// packaged files, the embedded fonts and language file), from the game's
// own writers (the stores as the game saves them, small archives written
// by the asset compiler's zip writer) and from the frames the socket
// tests build. The answers of the stand-in game server are kept as files
// in fuzz/corpus/server_answer/ instead, since they are the tests' own.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "embedded/embedded_data.h"
#include "logic/game/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/help/save_data.h"
#include "logic/network/frame_bytes.h"
#include "logic/util/util_crypt.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world/save_data.h"
#include "runtime/codec/json_codec.h"
#include "runtime/io/file_read.h"
#include "runtime/io/local_store.h"
#include "runtime/particles/particle_fixture.h"
#include "support/fuzz_env.h"
#include "support/server_requests.h"
#include "update/zip_reader.h"
#include "zip_writer.h"

namespace {

using bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Set once by main from OUT_DIR before the first seed is written; seed() joins the target folder
// and file name onto it.
fs::path out_dir;
// Counts calls of seed(), not files: a second seed of the same target and name replaces the first
// file yet raises this again, so the printed total can exceed the files on disk.
std::size_t written = 0;

bytes to_bytes(std::string_view in_text) { return bytes(in_text.begin(), in_text.end()); }

// The target's folder needs no preparation, since write_file makes the parent folders and
// truncates a file that is already there.
void seed(const std::string& in_target, const std::string& in_name, const bytes& in_bytes) {
    kolu_fuzz::fuzz_env::write_file(out_dir / in_target / in_name, in_bytes);
    ++written;
}

// Puts the choice bytes a target reads ahead of its real input: prefixed({3, 1}, "ab") gives the
// four bytes 3, 1, 'a', 'b'.
bytes prefixed(std::initializer_list<std::uint8_t> in_head, std::span<const std::uint8_t> in_rest) {
    bytes all(in_head);
    all.insert(all.end(), in_rest.begin(), in_rest.end());
    return all;
}

// Flattens a path so that each seed lies directly in its target's folder: "images/a/b.pack"
// becomes "images_a_b.pack". Paths that differ only in '/' against '_' fold to one name, and the
// later seed stays.
std::string file_part(const std::string& in_path) {
    std::string name = in_path;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// The files of the resource archive by name.
std::map<std::string, bytes> archive_files(const bytes& in_archive) {
    std::map<std::string, bytes> files;
    std::string error;
    // An archive whose entries cannot be read counts as one without entries, so the result is an
    // empty map and the reason is printed below.
    for (const update::zip_info& entry : update::zip_reader::read_entries(in_archive, error).value_or(std::vector<update::zip_info>{})) {
        // Looking the name up makes its vector before anything is read, so an entry without
        // content is still listed, as an empty file. The reference stays good while pieces arrive,
        // because a map does not move its elements.
        bytes& content = files[entry.filename()];
        update::zip_reader::read_content(in_archive, entry, [&content](std::span<const std::uint8_t> in_piece) {
            content.insert(content.end(), in_piece.begin(), in_piece.end());
            return true;
        }, error);
    }
    // An error is reported but does not end the run: whatever was gathered is still returned and
    // seeded.
    if (!error.empty()) std::fprintf(stderr, "fuzz_seeds: the archive: %s\n", error.c_str());
    return files;
}

// Two fixed groups come first, an archive with no entries and one of version.json alone; up to ten
// groups of three small files follow, which makes twelve at most.
void archive_seeds(const std::map<std::string, bytes>& in_files) {
    // Small archives of a few of the real files each, as the asset build writes them.
    std::vector<std::vector<std::string>> groups{{}, {"version.json"}};
    std::vector<std::string> small;
    for (const auto& [name, content] : in_files)
        if (content.size() < 2048) small.push_back(name);
    // Steps of 7 spread the triples over the name-sorted list: ten small files give 0, 1, 2 and 7,
    // 8, 9, then 14 is past the end. The test adds to i instead of subtracting from size(), which
    // would wrap round with fewer than two names.
    for (std::size_t i = 0; i + 2 < small.size() && groups.size() < 12; i += 7) groups.push_back({small[i], small[i + 1], small[i + 2]});
    // One scratch file in the environment's own directory serves all groups, so nothing but
    // finished seeds reaches OUT_DIR.
    const fs::path scratch = kolu_fuzz::fuzz_env::get().base() / "seed.zip";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        assetc::zip_writer zip;
        std::string error;
        for (const std::string& name : groups[g])
            if (in_files.count(name)) zip.add(name, in_files.at(name), error);
        // A group that could not be written is skipped, as the scratch file may still hold the
        // previous group's archive.
        if (!zip.write(scratch, error)) continue;
        seed("archive", "archive_" + std::to_string(g) + ".zip", rt::read_file(scratch).value_or(bytes{}));
    }
}

void asset_seeds(const std::map<std::string, bytes>& in_files) {
    for (const auto& [name, content] : in_files) {
        if (name.ends_with(".xml")) seed("atlas_xml", file_part(name), content);
        // The limit is strict: a texture of exactly 65536 bytes is already left out, which keeps
        // the corpus small.
        if (name.ends_with(".atf") && content.size() < 64 * 1024) seed("atf", file_part(name), content);
        if (name.ends_with(".pack") && name.starts_with("images/")) seed("skeleton_pack", file_part(name), content);
        if (name.ends_with(".pex")) seed("pex", file_part(name), content);
        if (name.starts_with("data/") && name.ends_with("_e.json")) seed("decipher", file_part(name), content);
    }
    // The tables in the order the tables target picks them, plain.
    const char* tables[] = {"level", "score", "starmode", "worldmap", "all_world", "stage", "world", "stage_buy", "stage_help",
                            "coin", "data", "fever", "map", "reward", "dress_room", "fullset"};
    // The index is stored as the seed's first byte, so "score" gets 1 and "starmode" 2. It rises
    // for a table the archive lacks as well, so the later tables keep their numbers; reordering
    // the list changes which table a seed is read as.
    for (std::uint8_t pick = 0; pick < std::size(tables); ++pick) {
        const std::string name = std::string("data/kolly_") + tables[pick] + ".json";
        if (in_files.count(name)) seed("tables", file_part(name), prefixed({pick}, in_files.at(name)));
    }
}

void embedded_seeds() {
    for (const char* font : {"texture_font_arial_xml", "texture_font_number_xml"}) seed("bmfont", font, bytes(rt::embedded::lookup(font).begin(), rt::embedded::lookup(font).end()));
    const auto plain = rt::embedded::lookup("kolly_lang_chn");
    seed("lang_table", "kolly_lang_chn", bytes(plain.begin(), plain.end()));
    // The _e data is seeded just as it is embedded, still enciphered, since deciphering it is the
    // work of that target; the plain text above goes to the language table's target instead.
    const auto sealed = rt::embedded::lookup("kolly_lang_chn_e");
    seed("decipher", "kolly_lang_chn_e", bytes(sealed.begin(), sealed.end()));
}

// Each store as the game writes it after a first start: its object, and
// its whole record.
void store_seeds() {
    struct store {
        const char* name;
        std::function<void()> write;
    };
    // The position here becomes the first byte of a store's seeds, so the order has to match the
    // one the stores target picks by.
    const store stores[] = {
        {logic::user::save_data::DATA_NAME, [] { logic::user::save_data::getInstance().load(); logic::user::save_data::getInstance().save(); }},
        {logic::game::save_data::DATA_NAME, [] { logic::game::save_data::getInstance().load(); logic::game::save_data::getInstance().save(); }},
        {logic::world::save_data::DATA_NAME, [] { logic::world::save_data::getInstance().load(); logic::world::save_data::getInstance().save(); }},
        {logic::stage_data::save_data::DATA_NAME, [] { logic::stage_data::save_data::getInstance().load(); logic::stage_data::save_data::getInstance().save(); }},
        {logic::help::save_data::DATA_NAME, [] { logic::help::save_data::getInstance().load(); logic::help::save_data::getInstance().save(); }},
        {logic::heart::save_data::DATA_NAME, [] { logic::heart::save_data::getInstance().load(); logic::heart::save_data::getInstance().save(); }},
    };
    for (std::uint8_t pick = 0; pick < std::size(stores); ++pick) {
        // Has to run before the record is opened below, because the save is what puts the record
        // on disk.
        stores[pick].write();
        rt::local_store record(stores[pick].name);
        if (!record.load()) continue;
        const bytes whole = rt::read_file(record.record_path()).value_or(bytes{});
        // The second byte tells the two forms apart: 1 for the whole record file as it lies on
        // disk, 0 for the object inside it. The second store thus gives seeds that begin 1, 1 and
        // 1, 0.
        seed("stores", std::string(stores[pick].name) + "_record", prefixed({pick, 1}, whole));
        // The object is kept enciphered under "e" in the record; it is seeded as plain text, and
        // only if it deciphers.
        const auto plain = logic::util::util_crypt::getInstance().decrypt(record.get("e").get<std::string>());
        if (plain) seed("stores", stores[pick].name, prefixed({pick, 0}, to_bytes(*plain)));
    }
}

void frame_seeds() {
    using kolu_test::server_frame;
    seed("frame_reader", "one_frame", prefixed({255}, server_frame({"chat", "hello", "12"})));
    seed("frame_reader", "two_frames_in_pieces", prefixed({3}, kolu_test::joined({server_frame({"ping"}), server_frame({"rank", "1|2|3"})})));
    // 300 characters are more than a single byte can count, unlike the short texts of the frames
    // above.
    seed("frame_reader", "long_text", prefixed({64}, server_frame({"notice", std::string(300, 'x')})));
}

// Three emitters cover the fixture's defaults, a radial one and a short, fast burst; a setting not
// named here keeps the fixture's default.
void particle_seeds() {
    test_particles::pex_settings radial;
    radial.emitter_type = 1;
    radial.max_radius = 40;
    radial.rotate_per_second = 90;
    test_particles::pex_settings burst;
    burst.duration = 0.2;
    burst.speed = 120;
    burst.speed_variance = 40;
    burst.gravity_y = 300;
    burst.blend_destination = 1;
    seed("pex", "gravity.pex", to_bytes(test_particles::pex()));
    seed("pex", "radial.pex", to_bytes(test_particles::pex(radial)));
    seed("pex", "burst.pex", to_bytes(test_particles::pex(burst)));
}

// Each request of the server_answer target with "0|ok" and with every answer
// the tests script for its packet.
void answer_seeds() {
    // A packet can have several scripted answers. Equal keys keep the order they were added in, so
    // the numbers in the seed names follow the lines of the list.
    std::multimap<std::string, std::string> answers;
    std::ifstream list(KOLU_SOURCE_DIR "/fuzz/seeds/server_answers.tsv");
    for (std::string line; std::getline(list, line);) {
        // Only the first tab splits a line, so an answer may hold tabs itself. Lines that start
        // with '#' or have no tab are passed over, and if the list cannot be opened just the "_ok"
        // seeds are written.
        const std::size_t tab = line.find('\t');
        if (line.starts_with("#") || tab == std::string::npos) continue;
        answers.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    using namespace kolu_fuzz::online;
    for (std::uint8_t pick = 0; pick < requests().size(); ++pick) {
        log_in();
        // Has to follow log_in, which leaves its own log-in answer as the server's body.
        server().set_body(logic::util::util_crypt::getInstance().encrypt("0|ok"));
        // Taken after the log-in has been drained, so that the wait below ends on the request
        // under test and not on one of the log-in's.
        const std::size_t before = server().served();
        requests()[pick]();
        kolu_fuzz::fuzz_env::pump_wall([before] { return server().served() > before; });
        // Read before draining, since each drain sends a request of its own and the server
        // remembers only the last name.
        const std::string packet = server().last_packet();
        drain();
        // The first drain waits for what was queued so far; handlers run by those answers may have
        // queued more behind it, which the second one waits for.
        drain();
        kolu_fuzz::fuzz_env::reset_features();
        // The index keeps the names apart when two requests send the same packet. Request 4 with
        // two scripted answers gives names that start with "4_" and the packet, and end in "_ok",
        // "_0" and "_1".
        const std::string stem = std::to_string(pick) + "_" + packet;
        // Stored as plain text, whereas the server above was handed the same answer enciphered.
        seed("server_answer", stem + "_ok", prefixed({pick, 0}, to_bytes("0|ok")));
        int n = 0;
        for (auto [it, end] = answers.equal_range(packet); it != end; ++it)
            seed("server_answer", stem + "_" + std::to_string(n++), prefixed({pick, 0}, to_bytes(it->second)));
    }
}

void settings_seeds() {
    const bytes settings = rt::read_file(KOLU_SOURCE_DIR "/config/build_settings.json").value_or(bytes{});
    seed("settings", "build_settings.json", settings);
    rt::json_value online = rt::json_codec::parse(std::string(settings.begin(), settings.end())).value;
    // Only these four keys change; the rest stays as in the repository's file, so this seed is a
    // complete settings file too.
    online["build_mode"] = "dev";
    online["game_server"] = "127.0.0.1:8080";
    online["game_server2"] = "https://b.example";
    online["network_status"] = 2;
    seed("settings", "dev_with_server.json", to_bytes(rt::json_codec::write(online).value_or("")));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds APP_DIR OUT_DIR\n");
        return 2;
    }
    // The environment, pointed at the answer server.
    kolu_fuzz::online::server();
    const fs::path app = argv[1];
    out_dir = argv[2];
    const bytes archive = rt::read_file(app / "resource.zip").value_or(bytes{});
    if (archive.empty()) {
        std::fprintf(stderr, "fuzz_seeds: %s has no resource.zip (build the assets first)\n", app.c_str());
        return 1;
    }
    const auto files = archive_files(archive);
    archive_seeds(files);
    asset_seeds(files);
    // Atlas files that lie loose in APP_DIR are seeded as well. Their names are made from the path
    // relative to it, so they do not depend on where the build put the folder.
    for (const auto& entry : fs::recursive_directory_iterator(app))
        if (entry.path().extension() == ".xml") seed("atlas_xml", file_part(fs::relative(entry.path(), app).string()), rt::read_file(entry.path()).value_or(bytes{}));
    embedded_seeds();
    // Runs ahead of answer_seeds, which sets a user id and lets the answer handlers work on the
    // game's data; the stores are written before any of that.
    store_seeds();
    frame_seeds();
    particle_seeds();
    answer_seeds();
    settings_seeds();
    std::printf("fuzz_seeds: %zu seeds in %s\n", written, out_dir.c_str());
    return 0;
}
