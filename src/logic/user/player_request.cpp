/*
 * Builds the fields that requests for the player start with and passes finished forms to the
 * shared http_connect. The id and the index are read anew on each call.
 */
#include "logic/user/player_request.h"

#include "logic/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/keyed_packets.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"

namespace logic::user {

rt::http_form player_request::fields() {
    rt::http_form form;
    form.add("uid", uid());
    form.add("db_idx", db_idx());
    return form;
}

rt::http_form player_request::keyed_fields() {
    rt::http_form form = fields();
    add_key(form);
    return form;
}

// Each call makes a new key, so call it once per request.
void player_request::add_key(rt::http_form& io_fields) {
    io_fields.add(std::string(network::UNIQUE_KEY), util::util::make_unique_str());
}

std::string player_request::uid() { return user_data::getInstance().uid(); }

// A session index of -1 goes out as "-1".
std::string player_request::db_idx() { return std::to_string(Session::getInstance().db_idx()); }

bool player_request::send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_callback) {
    return network::http_connect::getInstance().send(in_packet, std::move(in_fields), std::move(in_callback), true);
}

}  // namespace logic::user
