/*
 * Writes archives with the zip writer, reads them back from disk and compares them with what went
 * in. One reader walks the local headers from the front without consulting the central directory,
 * so each header must carry its entry's true sizes and checksum. A second test compares two whole
 * archives byte for byte.
 */
#include "zip_writer.h"

#include "file_io.h"
#include "scratch_dir.h"

#include "runtime/codec/crc32.h"
#include "runtime/codec/raw_inflate.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace {

// Zip numbers are little-endian: the bytes 50 4b read as 0x4b50. The caller keeps in_at + 1 inside
// the data.
std::uint32_t u16(const std::vector<std::uint8_t>& in_data, std::size_t in_at) {
    return in_data[in_at] | (in_data[in_at + 1] << 8);
}

std::uint32_t u32(const std::vector<std::uint8_t>& in_data, std::size_t in_at) {
    return u16(in_data, in_at) | (u16(in_data, in_at + 2) << 16);
}

std::vector<std::uint8_t> bytes(const std::string& in_text) { return {in_text.begin(), in_text.end()}; }

// Reads the archive's local headers one after the other, trusting only what
// each header says: each must describe its entry whole. The entries stored
// rather than deflated are named in out_stored.
std::map<std::string, std::vector<std::uint8_t>> read_local_headers(const std::vector<std::uint8_t>& in_zip,
                                                                    std::set<std::string>* out_stored = nullptr) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    std::size_t at = 0;
    // A local header has 30 fixed bytes before its name; the walk ends at the first signature of
    // another kind.
    while (at + 30 <= in_zip.size() && u32(in_zip, at) == 0x04034b50) {
        const std::uint32_t flags = u16(in_zip, at + 6);
        const std::uint32_t method = u16(in_zip, at + 8);
        const std::uint32_t crc = u32(in_zip, at + 14);
        const std::uint32_t packed = u32(in_zip, at + 18);
        const std::uint32_t raw = u32(in_zip, at + 22);
        const std::uint32_t name_size = u16(in_zip, at + 26);
        const std::uint32_t extra_size = u16(in_zip, at + 28);
        const std::string name(in_zip.begin() + at + 30, in_zip.begin() + at + 30 + name_size);
        // With this flag the sizes may come after the data, and the walk could not find the next
        // header from packed.
        EXPECT_EQ(flags & 0x8, 0u) << name << ": data descriptor flag set";
        EXPECT_TRUE(8u == method || 0u == method) << name;
        EXPECT_NE(packed, 0xFFFFFFFFu) << name << ": ZIP64 marker";
        const std::size_t data_at = at + 30 + name_size + extra_size;
        EXPECT_LE(data_at + packed, in_zip.size()) << name;
        if (0u == method && out_stored) out_stored->insert(name);
        std::optional<std::vector<std::uint8_t>> inflated =
            0u == method ? std::optional(std::vector<std::uint8_t>(in_zip.begin() + data_at, in_zip.begin() + data_at + packed))
                         : rt::raw_inflate(std::span(in_zip.data() + data_at, packed), raw);
        EXPECT_TRUE(inflated) << name;
        if (inflated) {
            EXPECT_EQ(inflated->size(), raw) << name;
            EXPECT_EQ(rt::crc32_of(*inflated), crc) << name;
            out[name] = *inflated;
        }
        // No search for a signature: a wrong packed size lands the next read off a header and ends
        // the loop early.
        at = data_at + packed;
    }
    EXPECT_EQ(u32(in_zip, at), 0x02014b50u) << "central directory follows the last entry";
    return out;
}

TEST(zip_writer, every_local_header_carries_crc_and_sizes_of_its_entry) {
    assetc_test::scratch_dir dir;
    std::vector<std::uint8_t> big(200000);
    // The low byte repeats every 8192 steps, well within deflate's 32 KiB window, so this entry
    // shrinks and must not appear among the stored ones.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
    // Bytes deflate cannot shrink, as a picture's or a track's.
    std::vector<std::uint8_t> noise(100000);
    std::uint32_t seed = 11;
    // A congruential generator with a fixed seed gives the same noise on each run; the top byte is
    // taken because the low bits of such a generator repeat soon.
    for (auto& b : noise) b = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    const std::map<std::string, std::vector<std::uint8_t>> entries = {
        {"data/kolly_stage.json", bytes("{\"a\":1}")},
        {"images/atlas/outgame.png", big},
        {"images/atlas/noise.png", noise},
        {"sound/effect/empty.mp3", {}},
    };
    assetc::zip_writer zip;
    std::string error;
    for (const auto& [name, data] : entries) ASSERT_TRUE(zip.add(name, data, error)) << error;
    const std::filesystem::path file = dir.path() / "resource.zip";
    ASSERT_TRUE(zip.write(file, error)) << error;

    const std::vector<std::uint8_t> archive = *assetc::read_file(file);
    std::set<std::string> stored;
    EXPECT_EQ(read_local_headers(archive, &stored), entries);
    // What deflate hardly shrinks (a few bytes, noise) is stored, so
    // unpacking it costs no inflating.
    EXPECT_EQ(stored, (std::set<std::string>{"data/kolly_stage.json", "images/atlas/noise.png", "sound/effect/empty.mp3"}));
    // The end record counts every entry.
    ASSERT_GE(archive.size(), 22u);
    // Without an archive comment the end record is exactly the last 22 bytes; its total entry
    // count sits at offset 10.
    EXPECT_EQ(u32(archive, archive.size() - 22), 0x06054b50u);
    EXPECT_EQ(u16(archive, archive.size() - 22 + 10), entries.size());
}

TEST(zip_writer, same_entries_give_the_same_archive) {
    assetc_test::scratch_dir dir;
    std::string error;
    for (const char* name : {"a.zip", "b.zip"}) {
        assetc::zip_writer zip;
        ASSERT_TRUE(zip.add("x/y.txt", bytes("hello"), error)) << error;
        ASSERT_TRUE(zip.write(dir.path() / name, error)) << error;
    }
    // Comparing whole files also covers header fields the reader above skips, such as the
    // modification time.
    EXPECT_EQ(*assetc::read_file(dir.path() / "a.zip"), *assetc::read_file(dir.path() / "b.zip"));
}

}  // namespace
