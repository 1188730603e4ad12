/*
 * Reads and edits a value that may be one of several kinds. The readers convert between numeric
 * kinds where they can and otherwise give the caller's default or a shared empty object, so a
 * wrong kind does not throw. The editing methods instead replace a value of the wrong kind with a
 * new list or record. Key lookups build on the record reader, so they also work on values that are
 * not records.
 */
#include "runtime/events/payload.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {
// Readers return references, so their fallbacks must outlive the call; a local empty object would
// leave the caller with a dangling reference.
const std::string empty_text;
const payload_list empty_list;
const payload_record empty_record;
const payload null_value;

// A real outside the whole-number range has no meaning as one (and casting
// it is undefined): it reads as the nearest limit, NaN as the default.
template <class Int>
Int whole_number(double in_v, Int in_default) {
    // This test has to come first: comparisons with NaN are false, so it would pass both limit
    // checks and reach the cast.
    if (std::isnan(in_v)) return in_default;
    constexpr Int LOWEST = std::numeric_limits<Int>::min();
    constexpr Int HIGHEST = std::numeric_limits<Int>::max();
    // 2^63 (2^64 unsigned) is an exact double; from there on nothing fits.
    if (in_v >= std::ldexp(1.0, std::numeric_limits<Int>::digits)) return HIGHEST;
    if (in_v <= static_cast<double>(LOWEST)) return LOWEST;
    // In range by now, so the cast is defined; it cuts toward zero, turning 2.9 into 2 and -2.9
    // into -2.
    return static_cast<Int>(in_v);
}
}  // namespace

bool payload::as_bool(bool in_default) const {
    switch (type()) {
        case kind::boolean: return std::get<bool>(v_);
        case kind::int64: return std::get<std::int64_t>(v_) != 0;
        case kind::uint64: return std::get<std::uint64_t>(v_) != 0;
        // Any non-zero real is true, NaN included, because NaN compares unequal to 0.
        case kind::real: return std::get<double>(v_) != 0;
        default: return in_default;
    }
}

std::int64_t payload::as_int(std::int64_t in_default) const {
    switch (type()) {
        case kind::boolean: return std::get<bool>(v_) ? 1 : 0;
        case kind::int64: return std::get<std::int64_t>(v_);
        // Values above the signed maximum wrap instead of stopping at the limit: 2^64 - 1 reads as
        // -1.
        case kind::uint64: return static_cast<std::int64_t>(std::get<std::uint64_t>(v_));
        case kind::real: return whole_number<std::int64_t>(std::get<double>(v_), in_default);
        default: return in_default;
    }
}

std::uint64_t payload::as_uint(std::uint64_t in_default) const {
    switch (type()) {
        case kind::uint64: return std::get<std::uint64_t>(v_);
        case kind::int64: {
            auto v = std::get<std::int64_t>(v_);
            return v < 0 ? 0 : static_cast<std::uint64_t>(v);
        }
        case kind::real: {
            auto v = std::get<double>(v_);
            // Negative reals give 0, even -0.5. NaN is not less than 0, so it goes on to
            // whole_number() and gives the default.
            return v < 0 ? 0 : whole_number<std::uint64_t>(v, in_default);
        }
        case kind::boolean: return std::get<bool>(v_) ? 1 : 0;
        default: return in_default;
    }
}

double payload::as_real(double in_default) const {
    switch (type()) {
        case kind::real: return std::get<double>(v_);
        // A double holds whole numbers exactly up to 2^53; beyond that, neighbours can merge, so
        // 2^53 + 1 reads as 2^53.
        case kind::int64: return static_cast<double>(std::get<std::int64_t>(v_));
        case kind::uint64: return static_cast<double>(std::get<std::uint64_t>(v_));
        case kind::boolean: return std::get<bool>(v_) ? 1 : 0;
        default: return in_default;
    }
}

const std::string& payload::as_text() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return empty_text;
}

const payload_list& payload::as_list() const {
    if (auto* l = std::get_if<std::shared_ptr<payload_list>>(&v_)) return **l;
    return empty_list;
}

const payload_record& payload::as_record() const {
    if (auto* r = std::get_if<std::shared_ptr<payload_record>>(&v_)) return **r;
    return empty_record;
}

payload_list& payload::list() {
    // Asking for a list on another kind discards the old value, so use as_list() when only
    // reading.
    if (type() != kind::list) v_ = std::make_shared<payload_list>();
    return *std::get<std::shared_ptr<payload_list>>(v_);
}

payload_record& payload::record() {
    // As with list(), a value of another kind is lost and an empty record takes its place.
    if (type() != kind::record) v_ = std::make_shared<payload_record>();
    return *std::get<std::shared_ptr<payload_record>>(v_);
}

payload payload::call(const payload& in_arg) const {
    if (auto* c = std::get_if<std::shared_ptr<payload_callable>>(&v_))
        if (*c && **c) return (**c)(in_arg);
    return {};
}

const payload& payload::operator[](const std::string& in_key) const {
    // A value that is not a record reads as an empty one, so chained lookups through missing keys
    // end at the shared null value.
    for (auto& [k, v] : as_record())
        if (k == in_key) return v;
    return null_value;
}

bool payload::has(const std::string& in_key) const {
    // Tells a key stored with a null value from a missing key, which operator[] does not.
    for (auto& [k, v] : as_record())
        if (k == in_key) return true;
    return false;
}

payload& payload::set(const std::string& in_key, payload in_value) {
    auto& r = record();
    for (auto& [k, v] : r)
        if (k == in_key) {
            // An existing key keeps its place in the record and takes the new value, so set() adds
            // no duplicates: setting a, b, then a again leaves the order a, b.
            v = std::move(in_value);
            return *this;
        }
    r.emplace_back(in_key, std::move(in_value));
    return *this;
}

}  // namespace rt
