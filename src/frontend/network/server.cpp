/*
 * Turns socket events into players that join, act and leave. A connection has a player and a
 * packet reader of its own, so a packet cut between two events is finished by the later one.
 * Clients and socketlist change together, on admission and dismissal.
 */
#include "frontend/network/server.h"

namespace frontend::network {
namespace {

constexpr int keyIndex(int code) {
  constexpr int leftArrow = 37;
  constexpr int rightArrow = 39;
  constexpr int space = 32;
  return code == leftArrow ? 0 : code == rightArrow ? 1 : code == space ? 2 : code;
}

void apply(const Packet& packet, RemotePlayer& player) {
  if (const auto* key = std::get_if<KeyPacket>(&packet)) {
    const int index = keyIndex(key->code);
    // A peer's code can be negative or above 255, so both ends are checked: 65 sets keys[65], 300
    // sets nothing.
    if (index >= 0 && index < std::ssize(player.keys)) player.keys[index] = key->state != 0;
  } else if (const auto* name = std::get_if<NamePacket>(&packet)) {
    player.PlayerName = name->name;
  }
}

}  // namespace

void Server::serve(Listener& listener) {
  for (const SocketEvent& event : listener.takeEvents()) {
    event.type == SocketEvent::Type::data ? ServerRecievedData(event) : ConnectDisconnectClient(event);
  }
}

void Server::ConnectDisconnectClient(const SocketEvent& event) {
  event.type == SocketEvent::Type::connected ? admit(event.socket) : dismiss(event.socket);
}

void Server::ServerRecievedData(const SocketEvent& event) {
  const auto found = Clients.find(event.socket);
  if (found == Clients.end()) return;
  Connection& connection = found->second;
  for (const std::uint8_t byte : event.bytes) {
    if (const std::optional<Packet> packet = connection.reader.take(byte)) apply(*packet, *connection.player);
  }
}

void Server::admit(SocketId socket) {
  if (Clients.contains(socket)) return;
  socketlist.push_back(socket);
  // Whoever connects while no objPlayer exists takes that role at x 704; others join as objEnemy
  // at x 1300.
  Clients[socket].player = world_.exists(objPlayer) ? &world_.create<RemotePlayer>(objEnemy, engine::Vec2{1300, 704})
                                                    : &world_.create<RemotePlayer>(objPlayer, engine::Vec2{704, 704});
}

void Server::dismiss(SocketId socket) {
  // Extracting first removes the map's pointer before the player is destroyed, and gives an empty
  // node for an unknown socket.
  const auto client = Clients.extract(socket);
  if (!client) return;
  RemotePlayer& player = *client.mapped().player;
  world_.create<engine::Instance>(oPuff, player.position());
  player.destroy();
  std::erase(socketlist, socket);
}

}  // namespace frontend::network
