#pragma once

#include <cstdint>
#include <string>

#include "engine/world.h"
#include "frontend/network/packets.h"
#include "frontend/network/socket.h"

namespace frontend::network {

class Client {
 public:
  Client(engine::World& world, Socket& socket) : world_(world), client(socket) {}

  void SendKey(std::int16_t code, std::int16_t state) { send(KeyPacket{code, state}); }
  void SendName(std::string name) { send(NamePacket{std::move(name)}); }
  /// The only send whose failure matters: it ends the connection and restarts the game.
  void SendKeepAlive();

 private:
  int send(const Packet& packet);

  engine::World& world_;
  Socket& client;
  Bytes buff;
};

}  // namespace frontend::network
