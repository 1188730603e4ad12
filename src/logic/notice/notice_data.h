#pragma once
// One notice as the server publishes it: its position (which names its
// slot and page), its kind, its text or picture address, when it may show
// by itself, the web page a tap opens, and the server's time sent with it.
// The target number is kept as sent; nothing reads it.
#include <cstdint>
#include <string>

namespace logic::notice {

class notice_data {
public:
    notice_data(std::uint32_t in_idx, std::uint32_t in_type, std::string in_str, std::string in_img_url,
                std::uint32_t in_show_type, std::uint32_t in_target, std::string in_url, double in_server_time)
        : idx_(in_idx),
          type_(in_type),
          str_(std::move(in_str)),
          img_url_(std::move(in_img_url)),
          show_type_(in_show_type),
          target_(in_target),
          url_(std::move(in_url)),
          server_time_(in_server_time) {}

    std::uint32_t idx() const { return idx_; }
    void set_idx(std::uint32_t in_value) { idx_ = in_value; }
    std::uint32_t type() const { return type_; }
    void set_type(std::uint32_t in_value) { type_ = in_value; }
    const std::string& str() const { return str_; }
    void set_str(std::string in_value) { str_ = std::move(in_value); }
    const std::string& img_url() const { return img_url_; }
    std::uint32_t show_type() const { return show_type_; }
    void set_show_type(std::uint32_t in_value) { show_type_ = in_value; }
    std::uint32_t target() const { return target_; }
    void set_target(std::uint32_t in_value) { target_ = in_value; }
    const std::string& url() const { return url_; }
    double server_time() const { return server_time_; }

private:
    std::uint32_t idx_;
    std::uint32_t type_;
    std::string str_;
    std::string img_url_;
    std::uint32_t show_type_;
    std::uint32_t target_;
    std::string url_;
    double server_time_;
};

}  // namespace logic::notice
