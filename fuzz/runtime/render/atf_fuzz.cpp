// Our texture format (.atf): a header and the deflated pixels, as the
// atlas loader reads a sheet of the cache.
#include <cstddef>
#include <cstdint>

#include "runtime/render/atf_codec.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    const rt::bitmap sheet = rt::atf_codec::decode(in_data, in_size);
    if (!sheet.empty() && std::uint64_t(sheet.width()) * std::uint64_t(sheet.height()) > rt::atf_codec::MAX_PIXELS)
        kolu_fuzz::fail("a sheet larger than the reader allows");
    return 0;
}
