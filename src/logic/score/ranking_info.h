#pragma once
// One row of a ranking list: a player, the costume set shown beside the
// name, the score and the place. Writing a rank keeps the place the row had
// before, so a list can show the places a player gained since its last sort.
#include <cstdint>
#include <string>

namespace logic::score {

class ranking_info {
public:
    ranking_info(std::string in_uid, std::string in_name, std::string in_pic, std::uint32_t in_rank,
                 double in_score, std::uint32_t in_full_set_index, bool in_is_enable_pic);

    const std::string& uid() const { return uid_; }
    const std::string& name() const { return name_; }
    // The picture address; "" for none.
    const std::string& pic() const { return pic_; }
    // 0: not ranked.
    std::uint32_t rank() const { return rank_; }
    std::uint32_t prev_rank() const { return prev_rank_; }
    // An unchanged rank becomes the previous one too; so does the first rank
    // of a row that had none; any other change keeps the old rank as previous.
    void set_rank(std::uint32_t in_rank);
    double score() const { return score_; }
    void set_score(double in_score) { score_ = in_score; }
    std::uint32_t full_set_index() const { return full_set_index_; }
    void set_full_set_index(std::uint32_t in_index) { full_set_index_ = in_index; }
    bool is_enable_pic() const { return is_enable_pic_; }

private:
    std::string uid_;
    std::string name_;
    std::string pic_;
    std::uint32_t rank_;
    std::uint32_t prev_rank_;
    double score_;
    std::uint32_t full_set_index_;
    bool is_enable_pic_;
};

}  // namespace logic::score
