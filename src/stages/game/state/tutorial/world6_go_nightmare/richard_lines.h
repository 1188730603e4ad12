#pragma once
// What Richard says at the nightmare's entrance, step by step of the story:
// his own words, the same in every language.
#include <cstdint>
#include <string>
#include <utility>

namespace stages::game::state::tutorial::world6_go_nightmare {

// The left and right bubbles' lines at the story's step; two empty texts
// at a step where he says nothing.
std::pair<std::string, std::string> richard_lines(std::uint32_t in_step);

}  // namespace stages::game::state::tutorial::world6_go_nightmare
