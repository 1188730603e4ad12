#pragma once
// A graph of connection_data nodes as the world tables write it: a list of
// {"index", "next"} elements, "next" being the next indices joined by ",".
// The stage graph of a world and the graph of the worlds are both one of
// these. Walks along first links keep a visited set, so a circle in the
// data is reported instead of walked for ever.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/world/connection_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::world {

class connection_graph {
public:
    // Links the elements of a list (array or object; null elements
    // skipped) into the graph; "" when done, else why the list is broken (a
    // "next" that is neither a text nor empty). Links already made are kept.
    std::string load(const rt::json_value* in_list);
    // Links a node to each next index, making the nodes it lacks.
    void add(std::int32_t in_index, const std::vector<std::uint32_t>& in_next_indices);
    void reset() { nodes_.clear(); }

    // The first node of that index, or null.
    connection_data* find(std::int32_t in_index) const;
    std::size_t size() const { return nodes_.size(); }
    const std::vector<std::unique_ptr<connection_data>>& nodes() const { return nodes_; }

    // From the first node back along first predecessors: the start of the
    // graph. Null for an empty graph; none when the walk comes round to a
    // node it passed.
    std::optional<connection_data*> calc_first() const;
    // From the first node on along first successors: the end of its chain.
    std::optional<connection_data*> calc_last() const;
    // The main path from a node along first successors, the node included;
    // none when it runs into a circle.
    static std::optional<std::vector<connection_data*>> main_path(connection_data* in_start);
    // The same, ending before the first node it would pass a second time.
    static std::vector<connection_data*> main_path_until_circle(connection_data* in_start);

private:
    connection_data* find_or_make(std::int32_t in_index);

    std::vector<std::unique_ptr<connection_data>> nodes_;
};

}  // namespace logic::world
