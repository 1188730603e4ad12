/*
 * Builds the results of loads: a failure carries its reason, while raw bytes go into the one field
 * their kind uses. ok is set last, after any decoding has worked.
 */
#include "runtime/io/load_result.h"

#include <algorithm>
#include <array>

#include "runtime/render/atf_codec.h"

namespace rt {

load_result load_result::failure(std::string in_error, int in_status) {
    load_result r;
    r.error = std::move(in_error);
    r.status = in_status;
    return r;
}

load_result make_load_result(load_kind in_kind, std::vector<std::uint8_t> in_bytes, int in_status) {
    load_result r;
    r.status = in_status;
    switch (in_kind) {
    case load_kind::bytes:
        r.bytes = std::move(in_bytes);
        break;
    case load_kind::text: {
        constexpr std::array<std::uint8_t, 3> BOM{0xEF, 0xBB, 0xBF};
        auto begin = in_bytes.begin();
        // The size test keeps short input from being read past its end. EF BB BF 41 gives "A"; EF
        // BB alone stays whole.
        if (in_bytes.size() >= BOM.size() && std::equal(BOM.begin(), BOM.end(), begin)) begin += BOM.size();
        r.text.assign(begin, in_bytes.end());
        break;
    }
    case load_kind::image:
        // The phone's texture sheets are pictures too, decoded where a PNG is.
        r.image = atf_codec::is_sheet(in_bytes) ? atf_codec::decode(in_bytes) : bitmap::decode(in_bytes);
        // An empty picture marks a failed decode, and the status is still passed on.
        if (r.image.empty()) return load_result::failure("not a decodable PNG, JPEG or ATF picture", in_status);
        break;
    }
    r.ok = true;
    return r;
}

}  // namespace rt
