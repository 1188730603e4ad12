#pragma once
// For the test servers' stop(): a connection accepted on the server's port
// whose request has not come holds its worker, and stop() with it, until
// the server's keep-alive time-out of wall time. At the end of a test the
// client's loop no longer turns, so that request never comes: hanging up
// those connections lets stop() return at once.

namespace kolu_test {

// Shuts the reading side of every connection of this process accepted on
// 127.0.0.1:in_port (the listening socket itself is left alone): a worker
// waiting for a request then reads its end. Linux only (/proc/self/fd).
void hang_up_accepted(int in_port);

}  // namespace kolu_test
