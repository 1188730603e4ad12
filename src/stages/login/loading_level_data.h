#pragma once
// One level of the login gauge: the highest value the bar creeps to by
// itself in that level, and the line shown under the bar meanwhile.
#include <string>

namespace stages::login {

struct loading_level_data {
    int max_gauge = 0;
    std::string str;
};

}  // namespace stages::login
