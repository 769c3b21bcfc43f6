#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The two ends of an online protocol that carries a remote player's keys and name. The game offers no online play
// yet, so nothing calls any of this and no socket is ever opened.

namespace frontend::network {

using Bytes = std::vector<std::uint8_t>;

/// The client's end of a stream.
class Socket {
 public:
  virtual ~Socket() = default;

  /// Returns the number of bytes sent: 0 or less on failure.
  virtual int send(std::span<const std::uint8_t> bytes) = 0;
  virtual void close() = 0;
};

/// Names a connection on the server's side. Never used twice.
using SocketId = int;

struct SocketEvent {
  enum class Type { connected = 1, disconnected, data };

  Type type;
  SocketId socket;
  Bytes bytes;  ///< The next stretch of the stream, which may begin or end in the middle of a packet.
};

/// The server's socket.
class Listener {
 public:
  virtual ~Listener() = default;

  /// What has happened since the last call. Never blocks.
  virtual std::vector<SocketEvent> takeEvents() = 0;
};

}  // namespace frontend::network
