#pragma once
// One friend's best score on one stage, as the friends' ranking of that
// stage keeps it.
#include <cstdint>
#include <string>
#include <utility>

namespace logic::score {

class ranking_data {
public:
    ranking_data(std::string in_uid, std::uint32_t in_score) : uid_(std::move(in_uid)), score_(in_score) {}

    const std::string& uid() const { return uid_; }
    std::uint32_t score() const { return score_; }
    void set_score(std::uint32_t in_score) { score_ = in_score; }

private:
    std::string uid_;
    std::uint32_t score_ = 0;
};

}  // namespace logic::score
