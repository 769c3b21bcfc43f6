/*
 * Turns packets into bytes and a stream of bytes back into packets. Encoding writes the variant's
 * index as the command, then the fields. The reader gathers bytes in pending_ until the command in
 * the first two shows that the packet is complete, then clears it for the next.
 */
#include "frontend/network/packets.h"

namespace frontend::network {
namespace {

// These values must match the order of the alternatives in Packet, since encode writes the index.
enum Command { key, name, keepAlive };

constexpr std::size_t fieldSize = 2;

void writeField(Bytes& buffer, std::int16_t value) {
  buffer.push_back(static_cast<std::uint8_t>(value));
  buffer.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

void encode(const Packet& packet, Bytes& buffer) {
  buffer.clear();
  writeField(buffer, static_cast<std::int16_t>(packet.index()));
  if (const auto* keyPacket = std::get_if<KeyPacket>(&packet)) {
    writeField(buffer, keyPacket->code);
    writeField(buffer, keyPacket->state);
  } else if (const auto* namePacket = std::get_if<NamePacket>(&packet)) {
    // A zero byte inside the name would turn the rest of it into packets.
    for (const char letter : namePacket->name.substr(0, namePacket->name.find('\0'))) buffer.push_back(letter);
    buffer.push_back(0);
  }
}

std::int16_t PacketReader::field(std::size_t index) const {
  return static_cast<std::int16_t>(pending_[index * fieldSize] | pending_[index * fieldSize + 1] << 8);
}

std::optional<Packet> PacketReader::take(std::uint8_t byte) {
  if (pending_.size() >= fieldSize && field(0) == name) return takeName(byte);

  pending_.push_back(byte);
  if (pending_.size() < fieldSize || field(0) == name) return std::nullopt;
  if (field(0) == key && pending_.size() < 3 * fieldSize) return std::nullopt;

  std::optional<Packet> packet;
  if (field(0) == key) packet = KeyPacket{field(1), field(2)};
  if (field(0) == keepAlive) packet = KeepAlivePacket{};
  // An unknown command gets here too: its two bytes are dropped and the next byte begins a new
  // command.
  pending_.clear();
  return packet;
}

std::optional<Packet> PacketReader::takeName(std::uint8_t byte) {
  // A 256th byte is still stored, as the mark of an overlong name: 255 bytes pass, 256 or more are
  // swallowed up to the zero byte.
  const bool overlong = pending_.size() - fieldSize > longestName;
  if (byte != 0) {
    if (!overlong) pending_.push_back(byte);
    return std::nullopt;
  }
  std::optional<Packet> packet;
  if (!overlong) packet = NamePacket{{pending_.begin() + fieldSize, pending_.end()}};
  pending_.clear();
  return packet;
}

}  // namespace frontend::network
