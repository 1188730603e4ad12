/*
 * Finds an atlas's XML and PNG and parses them into a texture atlas, with a small ZIP reader for
 * the packed case. The reader looks for the end record from the back of the archive, walks the
 * central directory to the wanted name, then follows that entry's offset to its data. Each failure
 * gives an empty result, which load_built_atlas turns into a message and a null atlas.
 */
#include "built_atlas.h"

#include "runtime/codec/raw_inflate.h"
#include "runtime/render/bitmap.h"
#include "runtime/io/file_read.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace common_lib_test {
namespace {

namespace fs = std::filesystem;

// Signatures as u32 reads them, low byte first: 0x06054b50 stands in the file as 50 4b 05 06.
constexpr std::uint32_t END_OF_DIRECTORY = 0x06054b50;
constexpr std::uint32_t DIRECTORY_ENTRY = 0x02014b50;
constexpr std::uint32_t LOCAL_HEADER = 0x04034b50;
constexpr std::size_t END_RECORD_SIZE = 22;
constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t DEFLATED = 8;

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& in_file) {
    return rt::read_file(in_file);
}

// Low byte first: 34 12 reads as 0x1234. There is no range check here, so the caller must know
// that in_at + 1 is inside the bytes.
std::uint32_t u16(const std::vector<std::uint8_t>& in_bytes, std::size_t in_at) {
    return in_bytes[in_at] | in_bytes[in_at + 1] << 8;
}

std::uint32_t u32(const std::vector<std::uint8_t>& in_bytes, std::size_t in_at) {
    return u16(in_bytes, in_at) | u16(in_bytes, in_at + 2) << 16;
}

// One entry of a ZIP archive by its name, through the central directory;
// every offset is checked against the archive's size before it is read.
std::optional<std::vector<std::uint8_t>> zip_entry(const std::vector<std::uint8_t>& in_zip, const std::string& in_name) {
    // Without this the subtraction below would wrap for a short file.
    if (in_zip.size() < END_RECORD_SIZE) return std::nullopt;
    // The last place the record can start. The search goes backwards because an archive comment
    // may follow the record.
    std::size_t end = in_zip.size() - END_RECORD_SIZE;
    while (end > 0 && u32(in_zip, end) != END_OF_DIRECTORY) --end;
    // The loop also stops at 0 without a match, so the signature is checked once more.
    if (u32(in_zip, end) != END_OF_DIRECTORY) return std::nullopt;
    const std::size_t count = u16(in_zip, end + 10);
    std::size_t at = u32(in_zip, end + 16);
    for (std::size_t i = 0; i < count && at + 46 <= in_zip.size() && u32(in_zip, at) == DIRECTORY_ENTRY; ++i) {
        const std::uint32_t method = u16(in_zip, at + 10);
        // Sizes come from the central directory, since a local header may leave them zero when
        // they are written after the data.
        const std::size_t packed = u32(in_zip, at + 20), unpacked = u32(in_zip, at + 24);
        const std::size_t name_size = u16(in_zip, at + 28);
        const std::size_t skip = name_size + u16(in_zip, at + 30) + u16(in_zip, at + 32);
        const std::size_t local = u32(in_zip, at + 42);
        if (at + 46 + name_size > in_zip.size()) return std::nullopt;
        const std::string name(in_zip.begin() + at + 46, in_zip.begin() + at + 46 + name_size);
        // Moves on before the name is compared, so continue lands on the next entry. A 23-byte
        // name with no extra field or comment moves it 46 + 23 = 69 bytes.
        at += 46 + skip;
        if (name != in_name) continue;
        if (local + 30 > in_zip.size() || u32(in_zip, local) != LOCAL_HEADER) return std::nullopt;
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's, so skip cannot be used here.
        const std::size_t data = local + 30 + u16(in_zip, local + 26) + u16(in_zip, local + 28);
        if (data + packed > in_zip.size()) return std::nullopt;
        std::span<const std::uint8_t> body(in_zip.data() + data, packed);
        if (method == STORED) return std::vector<std::uint8_t>(body.begin(), body.end());
        if (method == DEFLATED) return rt::raw_inflate(body, unpacked);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<rt::texture_atlas> load_built_atlas(const std::string& in_name, std::string& out_error) {
    const fs::path app = KOLU_APP_DIR;
    const std::string xml_name = "images/atlas/" + in_name + ".xml";
    const std::string png_name = "images/atlas/" + in_name + ".png";
    std::optional<std::vector<std::uint8_t>> xml = read_bytes(app / xml_name);
    std::optional<std::vector<std::uint8_t>> png = read_bytes(app / png_name);
    // If either loose file is missing, both are taken from the archive, so the XML and the sheet
    // come from the same place.
    if (!xml || !png) {
        std::optional<std::vector<std::uint8_t>> zip = read_bytes(app / "resource.zip");
        if (!zip) {
            out_error = (app / "resource.zip").string() + " is missing: build the assets target first";
            return nullptr;
        }
        xml = zip_entry(*zip, xml_name);
        png = zip_entry(*zip, png_name);
    }
    if (!xml || !png) {
        out_error = "atlas '" + in_name + "' is neither under " + app.string() + " nor in its resource.zip";
        return nullptr;
    }
    std::shared_ptr<rt::texture_atlas> atlas =
        rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap::decode(*png)), std::string(xml->begin(), xml->end()));
    if (!atlas) out_error = "atlas '" + in_name + "' does not load";
    return atlas;
}

}  // namespace common_lib_test
