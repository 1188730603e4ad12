#pragma once
// The player's results on one stage: stars (0 = not cleared), the best
// score and the player's own best, and the stage's global level and depth
// by which the server and most screens name it. The result setters only
// ever raise a value.
#include <cstdint>
#include <string>

#include "runtime/codec/json_codec.h"

namespace logic::stage_data::info {

class stage_info_data {
public:
    static constexpr const char* KEY_STAR = "star";
    static constexpr const char* KEY_BEST_SCORE = "best_score";
    static constexpr const char* KEY_MY_BEST_SCORE = "my_best_score";

    explicit stage_info_data(std::uint32_t in_index) : index_(in_index) {}

    void set_level_info(std::int32_t in_level, std::uint32_t in_depth) {
        level_ = in_level;
        depth_ = in_depth;
    }
    // Raises the stars and both scores where the new values are higher; a
    // negative score counts 0.
    void set_info(std::int32_t in_score, std::uint32_t in_star);
    // Takes a stored result as it stands; false for a null value and for
    // one without a star or a score, which holds no result.
    bool load(const rt::json_value& in_value);
    // The stored form of the result.
    rt::json_value save() const;
    // Whether there is a result worth keeping: a star or a score.
    bool has_result() const { return 0 < star_ || 0 < best_score_; }
    void reset();

    std::uint32_t index() const { return index_; }
    std::int32_t level() const { return level_; }
    std::uint32_t depth() const { return depth_; }
    void set_depth(std::uint32_t in_value) { depth_ = in_value; }
    std::uint32_t star() const { return star_; }
    void set_star(std::uint32_t in_value);
    std::uint32_t best_score() const { return best_score_; }
    void set_best_score(std::uint32_t in_value);
    std::uint32_t my_best_score() const { return my_best_score_; }
    void set_my_best_score(std::uint32_t in_value);
    const std::string& best_user_uid() const { return best_user_uid_; }
    void set_best_user_uid(std::string in_value) { best_user_uid_ = std::move(in_value); }

private:
    std::uint32_t index_;
    std::int32_t level_ = -1;
    std::uint32_t depth_ = 0;
    std::uint32_t star_ = 0;
    std::uint32_t best_score_ = 0;
    std::uint32_t my_best_score_ = 0;
    std::string best_user_uid_;
};

}  // namespace logic::stage_data::info
