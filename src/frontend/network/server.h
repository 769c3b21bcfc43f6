#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/world.h"
#include "frontend/network/packets.h"
#include "frontend/network/socket.h"

namespace frontend::network {

inline constexpr engine::Kind objPlayer{"objPlayer"};
inline constexpr engine::Kind objEnemy{"objEnemy"};
inline constexpr engine::Kind oPuff{"oPuff"};

class RemotePlayer : public engine::Instance {
 public:
  using Instance::Instance;

  /// The left arrow, the right arrow and the space bar come first; every other key stands at its code.
  std::array<bool, 256> keys{};
  std::string PlayerName;
};

/// Gives each client a player in the running room, so it must not outlive that room. It trusts no peer: whatever is
/// malformed, or comes from a socket it does not know, is dropped.
class Server {
 public:
  explicit Server(engine::World& world) : world_(world) {}

  /// Hands each of the listener's events to one of the two handlers below.
  void serve(Listener& listener);
  void ConnectDisconnectClient(const SocketEvent& event);
  void ServerRecievedData(const SocketEvent& event);

  /// In the order in which they connected.
  const std::vector<SocketId>& sockets() const { return socketlist; }

 private:
  struct Connection {
    RemotePlayer* player;
    PacketReader reader;
  };

  void admit(SocketId socket);
  void dismiss(SocketId socket);

  engine::World& world_;
  std::vector<SocketId> socketlist;
  std::map<SocketId, Connection> Clients;
};

}  // namespace frontend::network
