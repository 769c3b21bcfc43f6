/*
 * Encodes each packet into one reused buffer and hands it to the socket in one send.
 */
#include "frontend/network/client.h"

namespace frontend::network {

void Client::SendKeepAlive() {
  if (send(KeepAlivePacket{}) > 0) return;
  client.close();
  buff = Bytes();
  world_.restartGame();
}

int Client::send(const Packet& packet) {
  encode(packet, buff);
  return client.send(buff);
}

}  // namespace frontend::network
