/*
 * Collects named byte blobs and prints them as one C++ source with an array per blob, a table of
 * names and a lookup function. Blobs keep the order in which they were added, and the lookup
 * returns the first match, so a repeated name hides the later blob.
 */
#include "embedded_source.h"

namespace assetc {

void embedded_source::add(std::string in_name, std::span<const std::uint8_t> in_bytes) {
    // The bytes are copied, so the caller's buffer need not live until text is called.
    blobs_.push_back({std::move(in_name), std::vector<std::uint8_t>(in_bytes.begin(), in_bytes.end())});
}

std::string embedded_source::text() const {
    std::string out =
        "// Made by the asset build (tools/assetc) from assets/; changes here are lost.\n"
        "#include \"embedded/embedded_data.h\"\n\n"
        "namespace rt::embedded {\n\nnamespace {\n";
    for (std::size_t i = 0; i < blobs_.size(); ++i) {
        // C++ has no arrays of zero length, so an empty blob gets no array. The others keep their
        // index: with blob 1 empty, BLOB_0 and BLOB_2 are written.
        if (blobs_[i].bytes.empty()) continue;
        out += "const std::uint8_t BLOB_" + std::to_string(i) + "[] = {";
        for (std::size_t b = 0; b < blobs_[i].bytes.size(); ++b) {
            if (b % 24 == 0) out += "\n   ";
            out += " " + std::to_string(blobs_[i].bytes[b]) + ",";
        }
        out += "\n};\n";
    }
    out += "\nstruct named_blob {\n    std::string_view name;\n    std::span<const std::uint8_t> bytes;\n};\n\n";
    out += "const named_blob BLOBS[] = {\n";
    for (std::size_t i = 0; i < blobs_.size(); ++i) {
        // Names come from the build's own table, never from asset files, so
        // they need no escaping.
        out += "    {\"" + blobs_[i].name + "\", ";
        // Must skip the same blobs as the loop above, or the table would name an array that does
        // not exist.
        out += blobs_[i].bytes.empty() ? std::string("{}") : "BLOB_" + std::to_string(i);
        out += "},\n";
    }
    // The closing entry keeps BLOBS from having zero elements when nothing was added.
    out += "    {\"\", {}},\n};\n\n}  // namespace\n\n"
           "std::span<const std::uint8_t> lookup(std::string_view in_name) {\n"
           "    for (const named_blob& blob : BLOBS)\n"
           "        if (!blob.name.empty() && blob.name == in_name) return blob.bytes;\n"
           "    return {};\n}\n\n}  // namespace rt::embedded\n";
    return out;
}

}  // namespace assetc
