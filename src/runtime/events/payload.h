#pragma once
// A dynamic value carried by events and popup arguments: null, bool,
// integers, real, text, list, record (keys kept in insertion order), an
// object reference or a callable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class payload;
using payload_list = std::vector<payload>;
using payload_record = std::vector<std::pair<std::string, payload>>;
using payload_callable = std::function<payload(const payload&)>;
using payload_object = std::shared_ptr<void>;

class payload {
public:
    enum class kind { null, boolean, int64, uint64, real, text, list, record, object, callable };

    payload() = default;
    payload(std::nullptr_t) {}
    payload(bool in_v) : v_(in_v) {}
    payload(int in_v) : v_(static_cast<std::int64_t>(in_v)) {}
    payload(long in_v) : v_(static_cast<std::int64_t>(in_v)) {}
    payload(long long in_v) : v_(static_cast<std::int64_t>(in_v)) {}
    payload(unsigned in_v) : v_(static_cast<std::uint64_t>(in_v)) {}
    payload(unsigned long in_v) : v_(static_cast<std::uint64_t>(in_v)) {}
    payload(unsigned long long in_v) : v_(static_cast<std::uint64_t>(in_v)) {}
    payload(double in_v) : v_(in_v) {}
    payload(const char* in_v) : v_(std::string(in_v)) {}
    payload(std::string in_v) : v_(std::move(in_v)) {}
    payload(payload_list in_v) : v_(std::make_shared<payload_list>(std::move(in_v))) {}
    payload(payload_record in_v) : v_(std::make_shared<payload_record>(std::move(in_v))) {}
    payload(payload_callable in_v) : v_(std::make_shared<payload_callable>(std::move(in_v))) {}
    template <class T>
    static payload object(std::shared_ptr<T> in_obj) {
        payload p;
        p.v_ = object_ref{std::static_pointer_cast<void>(in_obj)};
        return p;
    }

    kind type() const { return static_cast<kind>(v_.index()); }
    bool is_null() const { return type() == kind::null; }
    bool is_number() const { return type() == kind::int64 || type() == kind::uint64 || type() == kind::real; }

    bool as_bool(bool in_default = false) const;
    std::int64_t as_int(std::int64_t in_default = 0) const;
    std::uint64_t as_uint(std::uint64_t in_default = 0) const;
    double as_real(double in_default = 0) const;
    // Text of a text value; "" for other kinds.
    const std::string& as_text() const;
    const payload_list& as_list() const;
    const payload_record& as_record() const;
    payload_list& list();        // makes the value a list when it is not one
    payload_record& record();    // makes the value a record when it is not one
    template <class T>
    std::shared_ptr<T> as_object() const {
        if (auto* o = std::get_if<object_ref>(&v_)) return std::static_pointer_cast<T>(o->ptr);
        return nullptr;
    }
    // Calls a callable value; null when the value is not callable.
    payload call(const payload& in_arg = {}) const;

    // Record access: the value under a key, or a null value when absent.
    const payload& operator[](const std::string& in_key) const;
    bool has(const std::string& in_key) const;
    payload& set(const std::string& in_key, payload in_value);

private:
    struct object_ref {
        std::shared_ptr<void> ptr;
    };
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string,
                 std::shared_ptr<payload_list>, std::shared_ptr<payload_record>, object_ref,
                 std::shared_ptr<payload_callable>>
        v_;
};

}  // namespace rt
