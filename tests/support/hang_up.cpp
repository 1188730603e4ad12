/*
 * Finds the connections to close by walking the process's own descriptors and asking the kernel
 * about each one, so it needs no handle from the server library.
 */
#include "support/hang_up.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kolu_test {

namespace {

// True for a connected socket whose own end is 127.0.0.1:in_port.
bool accepted_on(int in_fd, int in_port) {
    sockaddr_in own{};
    socklen_t size = sizeof(own);
    // Descriptors that are not sockets fail here, and the client's end of a connection is dropped
    // by the port test below.
    if (0 != getsockname(in_fd, reinterpret_cast<sockaddr*>(&own), &size) || AF_INET != own.sin_family) return false;
    if (htons(static_cast<std::uint16_t>(in_port)) != own.sin_port) return false;
    sockaddr_in peer{};
    size = sizeof(peer);
    // The listening socket has no peer.
    return 0 == getpeername(in_fd, reinterpret_cast<sockaddr*>(&peer), &size);
}

}  // namespace

void hang_up_accepted(int in_port) {
    if (in_port <= 0) return;
    std::error_code error;
    // With the error_code form, an unreadable directory gives an empty walk, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0') continue;
        // Only the reading half is shut, so an answer can still be written, and the descriptor
        // stays open for its owner to close.
        if (accepted_on(static_cast<int>(fd), in_port)) shutdown(static_cast<int>(fd), SHUT_RD);
    }
}

}  // namespace kolu_test
