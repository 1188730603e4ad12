#pragma once
// A feature's share of one of the batches that follow a login (the upload
// of local records, the player's data, the game-wide tables). The feature's
// connect manager implements it and registers itself with
// game_connect_manager; the batch calls it in the batch's fixed order. A
// counted request counts itself in and out through game_connect_manager.
namespace logic::game {

class ibatch_sender {
public:
    virtual ~ibatch_sender() = default;
    // Sends this feature's requests of the batch.
    virtual void send_batch_request() = 0;
};

}  // namespace logic::game
