#pragma once
// A colour-matrix filter on a node's whole subtree. Each user holds its own
// filter object and drops it when done.
#include <memory>

#include "runtime/render/color_matrix.h"

namespace rt {

class color_matrix_filter {
public:
    explicit color_matrix_filter(color_matrix in_matrix = {}) : matrix_(in_matrix) {}
    static std::shared_ptr<color_matrix_filter> grey() {
        return std::make_shared<color_matrix_filter>(color_matrix::grey());
    }
    static std::shared_ptr<color_matrix_filter> brightness(float in_amount) {
        return std::make_shared<color_matrix_filter>(color_matrix::brightness(in_amount));
    }
    const color_matrix& matrix() const { return matrix_; }
    void set_matrix(const color_matrix& in_matrix) { matrix_ = in_matrix; }

private:
    color_matrix matrix_;
};

}  // namespace rt
