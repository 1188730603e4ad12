/*
 * Keeps one file's figures exactly as given and checks none of them; zip_reader makes these
 * entries once its own checks have passed.
 */
#include "update/zip_info.h"

#include <utility>

namespace update {

zip_info::zip_info(std::string in_filename, bool in_deflated, std::size_t in_data_at, std::size_t in_packed_size,
                   std::size_t in_size, std::uint32_t in_crc)
    : filename_(std::move(in_filename)),
      deflated_(in_deflated),
      data_at_(in_data_at),
      packed_size_(in_packed_size),
      size_(in_size),
      crc_(in_crc) {}

}  // namespace update
