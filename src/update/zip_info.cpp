#include "update/zip_info.h"

#include <utility>

namespace update {

zip_info::zip_info(std::string in_filename, std::vector<std::uint8_t> in_bytes)
    : filename_(std::move(in_filename)), bytes_(std::move(in_bytes)) {}

void zip_info::clear() {
    // swap rather than clear(): the entry's memory goes back at once, not
    // when the entry itself goes.
    std::vector<std::uint8_t>().swap(bytes_);
    filename_.clear();
}

}  // namespace update
