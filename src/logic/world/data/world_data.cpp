#include "logic/world/data/world_data.h"

#include "logic/table/row_reader.h"

namespace logic::world::data {

using table::row_reader;

std::string world_data::load(const rt::json_value& in_row) {
    if (in_row.is_null()) return "";
    index_ = row_reader::read_int(in_row, KEY_INDEX);
    name_kor_ = row_reader::read_text(in_row, KEY_NAME_KOR);
    name_eng_ = row_reader::read_text(in_row, KEY_NAME_ENG);
    desc_kor_ = row_reader::read_text(in_row, KEY_DESC_KOR);
    desc_eng_ = row_reader::read_text(in_row, KEY_DESC_ENG);
    enter_force_ruby_ = row_reader::read_uint(in_row, KEY_ENTER_FORCE_RUBY);
    need_star_ = row_reader::read_uint(in_row, KEY_NEED_STAR);
    need_gold_ = row_reader::read_uint(in_row, KEY_NEED_GOLD);
    img_filename_ = row_reader::read_text(in_row, KEY_IMG_FILENAME);
    const std::string broken = graph_.load(row_reader::find(in_row, KEY_CONNECT_DATA));
    if (!broken.empty()) return "world " + std::to_string(index_) + ", " + broken;
    if (!recalc()) return "world " + std::to_string(index_) + ": the stage graph runs in a circle";
    name_ = name_kor_;
    desc_ = desc_kor_;
    return "";
}

bool world_data::add_connect_data(std::int32_t in_stage_index, const std::vector<std::uint32_t>& in_next,
                                  bool in_recalc) {
    graph_.add(in_stage_index, in_next);
    return !in_recalc || recalc();
}

void world_data::reset() {
    graph_.reset();
    root_stage_ = nullptr;
    boss_stage_ = nullptr;
}

bool world_data::recalc() {
    const auto root = graph_.calc_first();
    const auto boss = graph_.calc_last();
    root_stage_ = root.value_or(nullptr);
    boss_stage_ = boss.value_or(nullptr);
    return root && boss;
}

}  // namespace logic::world::data
