#pragma once
// One node of a directed graph: a stage in a world's stage graph, or a
// world in the graph of the worlds. The first next node is the main path.
// Nodes are owned by their graph (connection_graph); the links are plain
// pointers into it, recorded on both sides, at most once per pair.
#include <cstdint>
#include <vector>

namespace logic::world {

class connection_data {
public:
    explicit connection_data(std::int32_t in_index) : index_(in_index) {}
    connection_data(const connection_data&) = delete;
    connection_data& operator=(const connection_data&) = delete;

    // False for a null node or one already in the list.
    bool push_prev(connection_data* in_node);
    bool push_next(connection_data* in_node);

    std::int32_t index() const { return index_; }
    const std::vector<connection_data*>& prev_vec() const { return prev_vec_; }
    const std::vector<connection_data*>& next_vec() const { return next_vec_; }
    // The main path's next node, or null at the end of a chain.
    connection_data* first_next() const { return next_vec_.empty() ? nullptr : next_vec_.front(); }
    connection_data* first_prev() const { return prev_vec_.empty() ? nullptr : prev_vec_.front(); }

private:
    std::int32_t index_;
    std::vector<connection_data*> prev_vec_;
    std::vector<connection_data*> next_vec_;
};

}  // namespace logic::world
