#pragma once
// The fields of a URL-encoded form, kept in the order they were added: the
// game server reads them by name, but the order is what goes on the wire,
// so it stays the caller's.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class http_form {
public:
    using field = std::pair<std::string, std::string>;

    // Appends a field; a name given twice is sent twice.
    void add(std::string in_name, std::string in_value);
    bool empty() const { return fields_.empty(); }
    const std::vector<field>& fields() const { return fields_; }

    // "name=value&..." with names and values UTF-8 percent-escaped; "" for
    // no fields.
    std::string encode() const;
    // Percent-escapes every byte except the unreserved A-Z a-z 0-9 - . _ ~
    // (a space becomes %20).
    static std::string escape(std::string_view in_text);

private:
    std::vector<field> fields_;
};

}  // namespace rt
