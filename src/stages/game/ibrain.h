#pragma once
// The run controller as the board, the figures and the HUD ask it which
// play mode the run is in; they are built and tested before the controller
// itself, which implements it.
namespace stages::game {

class ibrain {
public:
    // Play or start.
    virtual bool is_normal_mode() = 0;
    // Fever start, fever or fever brake.
    virtual bool is_fever_mode() = 0;
    virtual bool is_struggle_mode() = 0;
    // The board stands still for a booster, a tile or a shield.
    virtual bool is_time_stop_mode() = 0;

protected:
    ~ibrain() = default;
};

}  // namespace stages::game
