#pragma once
// The name a player shows in another player's lists. The server answers
// "undefined" for a nickname still to be chosen, and some rows carry the
// id where the name is missing: neither is a name to show.
#include <string>

namespace logic::user::nickname {

// False for a blank name, the server's "undefined" and a name equal to the
// player's id (an empty id matches nothing).
bool is_chosen(const std::string& in_name, const std::string& in_uid);

// The name itself when chosen, else the word that says there is none.
std::string shown(const std::string& in_name, const std::string& in_uid);

}  // namespace logic::user::nickname
