#pragma once
// One row of the world table: a world's names and description, what
// unlocking it takes, its picture and the graph of its stages with the
// first (root) and the last (boss) stage.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/world/connection_graph.h"
#include "runtime/codec/json_codec.h"

namespace logic::world::data {

class world_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_NAME_KOR = "nk";
    static constexpr const char* KEY_NAME_ENG = "ne";
    static constexpr const char* KEY_DESC_KOR = "dk";
    static constexpr const char* KEY_DESC_ENG = "de";
    static constexpr const char* KEY_ENTER_FORCE_RUBY = "r";
    static constexpr const char* KEY_NEED_STAR = "s";
    static constexpr const char* KEY_NEED_GOLD = "g";
    static constexpr const char* KEY_IMG_FILENAME = "f";
    static constexpr const char* KEY_CONNECT_DATA = "data";

    world_data() = default;
    world_data(const world_data&) = delete;
    world_data& operator=(const world_data&) = delete;

    // Reads a row; "" when read, else why the row is broken (a stage graph
    // whose "next" is no text, or a circle along its first links). A null
    // row reads nothing.
    std::string load(const rt::json_value& in_row);
    // Links a stage to its next stages; with in_recalc the root and boss
    // stage are found again. False when they cannot be (a circle).
    bool add_connect_data(std::int32_t in_stage_index, const std::vector<std::uint32_t>& in_next, bool in_recalc = true);
    connection_data* get_connect_data_using_index(std::int32_t in_stage_index) const {
        return graph_.find(in_stage_index);
    }
    bool is_exist_stage(std::int32_t in_stage_index) const { return nullptr != graph_.find(in_stage_index); }
    std::uint32_t stage_count() const { return static_cast<std::uint32_t>(graph_.size()); }
    void reset();

    std::int32_t index() const { return index_; }
    void set_index(std::int32_t in_value) { index_ = in_value; }
    const std::string& name_kor() const { return name_kor_; }
    void set_name_kor(std::string in_value) { name_kor_ = std::move(in_value); }
    const std::string& name_eng() const { return name_eng_; }
    void set_name_eng(std::string in_value) { name_eng_ = std::move(in_value); }
    const std::string& desc_kor() const { return desc_kor_; }
    void set_desc_kor(std::string in_value) { desc_kor_ = std::move(in_value); }
    const std::string& desc_eng() const { return desc_eng_; }
    void set_desc_eng(std::string in_value) { desc_eng_ = std::move(in_value); }
    std::uint32_t enter_force_ruby() const { return enter_force_ruby_; }
    void set_enter_force_ruby(std::uint32_t in_value) { enter_force_ruby_ = in_value; }
    std::uint32_t need_star() const { return need_star_; }
    void set_need_star(std::uint32_t in_value) { need_star_ = in_value; }
    std::uint32_t need_gold() const { return need_gold_; }
    void set_need_gold(std::uint32_t in_value) { need_gold_ = in_value; }
    const std::string& img_filename() const { return img_filename_; }
    void set_img_filename(std::string in_value) { img_filename_ = std::move(in_value); }
    // The texts shown: the Korean name and description.
    const std::string& name() const { return name_; }
    const std::string& desc() const { return desc_; }
    const connection_graph& connect_data() const { return graph_; }
    // Null while the world has no stages.
    connection_data* root_stage() const { return root_stage_; }
    connection_data* boss_stage() const { return boss_stage_; }

private:
    bool recalc();

    std::int32_t index_ = -1;
    std::string name_kor_;
    std::string name_eng_;
    std::string desc_kor_;
    std::string desc_eng_;
    std::uint32_t enter_force_ruby_ = 0;
    std::uint32_t need_star_ = 0;
    std::uint32_t need_gold_ = 0;
    std::string img_filename_;
    std::string name_;
    std::string desc_;
    connection_graph graph_;
    connection_data* root_stage_ = nullptr;
    connection_data* boss_stage_ = nullptr;
};

}  // namespace logic::world::data
