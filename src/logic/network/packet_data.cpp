/*
 * Builds a queue entry by moving every argument in, which makes it the loader's only owner;
 * give-up, account and disk wait are set afterwards through the setters.
 */
#include "logic/network/packet_data.h"

namespace logic::network {

packet_data::packet_data(std::uint64_t in_id, std::string in_packet, std::string in_url,
                         std::unique_ptr<rt::http_request> in_loader, std::optional<rt::http_form> in_origin_data,
                         answer_callback in_callback)
    : id_(in_id),
      packet_(std::move(in_packet)),
      url_(std::move(in_url)),
      loader_(std::move(in_loader)),
      origin_data_(std::move(in_origin_data)),
      callback_(std::move(in_callback)) {}

}  // namespace logic::network
