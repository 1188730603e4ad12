// The resource archive, read and unpacked into the cache as the first
// start does (every entry checked, then one file written a tick). Nothing
// may land outside the cache, and every file written must hold what its
// entry states: its size, and content whose CRC-32 the reader checked.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "update/util_unzip.h"
#include "update/zip_reader.h"
#include "support/fuzz_env.h"

namespace {

// Every file below in_dir.
std::size_t count_files(const std::filesystem::path& in_dir) {
    std::size_t count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(in_dir, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    const kolu_fuzz::fuzz_env& env = kolu_fuzz::fuzz_env::get();
    const std::vector<std::uint8_t> archive(in_data, in_data + in_size);
    std::string error;
    const std::optional<std::vector<update::zip_info>> entries = update::zip_reader::read_entries(archive, error);

    update::util_unzip unzip({});
    std::optional<update::util_unzip::outcome> outcome;
    unzip.uncompress(archive, [&outcome](update::util_unzip::outcome in_outcome) { outcome = in_outcome; });
    // One tick a file, and the reader caps the entries at what fits the archive.
    const std::size_t ticks = (entries ? entries->size() : 0) + 4;
    for (std::size_t tick = 0; tick < ticks && !outcome; ++tick) kolu_fuzz::fuzz_env::step(update::util_unzip::INTERVAL);
    if (!outcome) kolu_fuzz::fail("the unpacking never ended");
    if (!entries && *outcome != update::util_unzip::outcome::damaged)
        kolu_fuzz::fail("an archive the reader refused was unpacked");

    if (count_files(env.base()) != count_files(env.cache()) + 1)  // the settings file
        kolu_fuzz::fail("a file was written outside the cache");
    if (*outcome == update::util_unzip::outcome::done) {
        // Files are written last entry first, so of two entries of one name
        // the first in the archive is the one that stays.
        std::set<std::string> seen;
        for (const update::zip_info& entry : *entries) {
            if (!seen.insert(entry.filename()).second) continue;
            std::error_code ec;
            const auto size = std::filesystem::file_size(env.cache() / entry.filename(), ec);
            if (ec || size != entry.size()) kolu_fuzz::fail("a file in the cache differs from its entry's size");
        }
    }
    kolu_fuzz::fuzz_env::empty_dir(env.cache());
    return 0;
}
