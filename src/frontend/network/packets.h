#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "frontend/network/socket.h"

// A packet is a signed 16-bit command and its fields, little-endian and without gaps. The command says where it ends.

namespace frontend::network {

struct KeyPacket {
  std::int16_t code;
  std::int16_t state;  ///< 0 is released.
};

/// UTF-8, ended by a zero byte.
struct NamePacket {
  std::string name;
};

struct KeepAlivePacket {};

/// In the order of the commands.
using Packet = std::variant<KeyPacket, NamePacket, KeepAlivePacket>;

inline constexpr std::size_t longestName = 255;

/// Writes the packet over whatever the buffer held.
void encode(const Packet& packet, Bytes& buffer);

/// Finds the packets in a stream, however it was split or joined on the way. It holds a bounded number of bytes
/// whatever the peer sends: unknown commands and overlong names are dropped.
class PacketReader {
 public:
  /// Returns the packet that this byte completes, if any.
  std::optional<Packet> take(std::uint8_t byte);

 private:
  std::optional<Packet> takeName(std::uint8_t byte);
  std::int16_t field(std::size_t index) const;

  Bytes pending_;
};

}  // namespace frontend::network
