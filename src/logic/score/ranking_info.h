#pragma once
// One row of every ranking list: the friends' strip of a stage, the world
// map's rankings and the survival rankings. A row remembers its place
// before the last change of place, so a list can show how far it climbed.
#include <cstdint>
#include <string>

namespace logic::score {

class ranking_info {
public:
    // The previous place starts equal to the place.
    ranking_info(std::string in_uid, std::string in_name, std::string in_pic, std::uint32_t in_rank, double in_score,
                 std::uint32_t in_full_set_index, bool in_is_enable_pic = true);
    virtual ~ranking_info() = default;

    const std::string& uid() const { return uid_; }
    const std::string& name() const { return name_; }
    // The picture address; "" for none.
    const std::string& pic() const { return pic_; }
    // 1-based; 0 while not ranked.
    std::uint32_t rank() const { return rank_; }
    // An unchanged place or a first placing shows no movement; any other
    // change keeps the old place as the previous one.
    void set_rank(std::uint32_t in_rank);
    std::uint32_t prev_rank() const { return prev_rank_; }
    double score() const { return score_; }
    void set_score(double in_score) { score_ = in_score; }
    // The costume set whose face pictures the row.
    std::uint32_t full_set_index() const { return full_set_index_; }
    void set_full_set_index(std::uint32_t in_index) { full_set_index_ = in_index; }
    bool is_enable_pic() const { return is_enable_pic_; }

private:
    std::string uid_;
    std::string name_;
    std::string pic_;
    std::uint32_t rank_ = 0;
    std::uint32_t prev_rank_ = 0;
    double score_ = 0;
    std::uint32_t full_set_index_ = 0;
    bool is_enable_pic_ = true;
};

}  // namespace logic::score
