#include "logic/world/connection_graph.h"

#include <set>

#include "logic/table/read_records.h"
#include "logic/table/row_reader.h"

namespace logic::world {

namespace {

constexpr const char* KEY_INDEX = "index";
constexpr const char* KEY_NEXT = "next";

// Walks from a node along in_step until a node has none; none on a circle.
template <class step_fn>
std::optional<connection_data*> walk_to_end(connection_data* in_start, step_fn in_step) {
    std::set<const connection_data*> visited;
    connection_data* node = in_start;
    while (node) {
        if (!visited.insert(node).second) return std::nullopt;
        connection_data* next = in_step(node);
        if (!next) return node;
        node = next;
    }
    return node;
}

// The next indices of an element: absent, null, false, 0 and "" link
// nothing; any other value that is not a text breaks the list.
std::optional<std::vector<std::uint32_t>> next_indices(const rt::json_value& in_element) {
    const rt::json_value* next = table::row_reader::find(in_element, KEY_NEXT);
    if (!table::row_reader::to_flag(next)) return std::vector<std::uint32_t>{};
    if (!next->is_string()) return std::nullopt;
    return table::row_reader::to_uint_list(next);
}

}  // namespace

std::string connection_graph::load(const rt::json_value* in_list) {
    struct node_row {
        std::int32_t index = 0;
        std::vector<std::uint32_t> next;
    };
    // No list, or one that holds no nodes, links nothing.
    if (!in_list || !table::row_reader::table_rows(*in_list)) return "";
    // A null node is left out; the graph is linked by index, not place.
    return table::read_records<node_row>(
        *in_list, table::null_row::skip,
        [](node_row& out_node, const rt::json_value& in_element) {
            out_node.index = table::row_reader::read_int(in_element, KEY_INDEX);
            const auto next = next_indices(in_element);
            if (!next) return "node " + std::to_string(out_node.index) + ": \"next\" is not a text";
            out_node.next = *next;
            return std::string();
        },
        [this](node_row&& in_node, std::size_t) { add(in_node.index, in_node.next); });
}

void connection_graph::add(std::int32_t in_index, const std::vector<std::uint32_t>& in_next_indices) {
    connection_data* node = find_or_make(in_index);
    for (std::uint32_t next_index : in_next_indices) {
        const std::int32_t signed_index = next_index > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(next_index);
        connection_data* next = find_or_make(signed_index);
        node->push_next(next);
        next->push_prev(node);
    }
}

connection_data* connection_graph::find(std::int32_t in_index) const {
    for (const auto& node : nodes_)
        if (in_index == node->index()) return node.get();
    return nullptr;
}

connection_data* connection_graph::find_or_make(std::int32_t in_index) {
    if (connection_data* node = find(in_index)) return node;
    nodes_.push_back(std::make_unique<connection_data>(in_index));
    return nodes_.back().get();
}

std::optional<connection_data*> connection_graph::calc_first() const {
    if (nodes_.empty()) return nullptr;
    return walk_to_end(nodes_.front().get(), [](connection_data* in_node) { return in_node->first_prev(); });
}

std::optional<connection_data*> connection_graph::calc_last() const {
    if (nodes_.empty()) return nullptr;
    return walk_to_end(nodes_.front().get(), [](connection_data* in_node) { return in_node->first_next(); });
}

std::vector<connection_data*> connection_graph::main_path_until_circle(connection_data* in_start) {
    std::vector<connection_data*> path;
    std::set<const connection_data*> visited;
    for (connection_data* node = in_start; node && visited.insert(node).second; node = node->first_next())
        path.push_back(node);
    return path;
}

std::optional<std::vector<connection_data*>> connection_graph::main_path(connection_data* in_start) {
    std::vector<connection_data*> path = main_path_until_circle(in_start);
    const connection_data* after_end = path.empty() ? nullptr : path.back()->first_next();
    if (after_end) return std::nullopt;
    return path;
}

}  // namespace logic::world
