#pragma once
// What the board's cell containers are: a mark shared by the grid and the
// overlay lists, with no operation of its own.
namespace stages::game::tile::container {

class icontainer {
public:
    virtual ~icontainer() = default;
};

}  // namespace stages::game::tile::container
