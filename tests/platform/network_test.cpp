/*
 * Runs a server and its clients in one thread over loopback TCP, around a single engine world, and
 * checks what reaches the players. Clients write to sockets, and serveUntil gives the server its
 * turns to read them. Two tests also hand events to the server directly, to choose how the bytes
 * are cut or which socket they come from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "frontend/network/client.h"
#include "frontend/network/server.h"
#include "platform/tcp.h"

namespace frontend::network {
namespace {

class Network : public testing::Test {
 protected:
  Network() {
    world.start({{"room", {1500, 800}, nullptr, [this] { ++starts; }}});
  }

  template <class Condition>
  bool serveUntil(Condition holds) {
    // Gives up after 10000 rounds of at least 1 ms each, so no sooner than ten seconds. The
    // condition is tested once more at the end, so what the last round brings still counts.
    for (int tries = 0; tries < 10000 && !holds(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      server.serve(listener);
    }
    return holds();
  }

  platform::TcpSocket connect() { return {"127.0.0.1", listener.port()}; }
  RemotePlayer& player(const engine::Kind& kind = objPlayer) {
    engine::Instance* found = world.first(kind);
    if (found == nullptr) throw std::logic_error("no " + std::string(kind.name) + " has come in");
    return static_cast<RemotePlayer&>(*found);
  }

  int starts = 0;
  engine::World world{engine::seedsFrom(1)};
  platform::TcpListener listener{"127.0.0.1", 0};
  Server server{world};
};

TEST_F(Network, TwoClientsSteerTheirOwnPlayersAndLeaveInAPuff) {
  platform::TcpSocket first = connect();
  platform::TcpSocket second = connect();
  Client one(world, first);
  one.SendKey(39, 7);
  one.SendKeepAlive();
  one.SendKey('Z', 1);
  one.SendKey('Z', 0);
  one.SendName("Ana");
  Client(world, second).SendKey(32, 1);
  // The name is the last thing that the first client sends and TCP keeps the order, so its key
  // messages have been handled too once the name is seen.
  ASSERT_TRUE(
      serveUntil([&] { return world.exists(objEnemy) && player(objEnemy).keys[2] && player().PlayerName == "Ana"; }));
  EXPECT_TRUE(player().keys[1]);
  EXPECT_EQ(std::ranges::count(player().keys, true), 1);

  second.close();
  ASSERT_TRUE(serveUntil([&] { return !world.exists(objEnemy); }));
  const engine::Instance* puff = world.first(oPuff);
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->position(), (engine::Vec2{1300, 704})) << "where the second player comes in";
  EXPECT_EQ(server.sockets().size(), 1);
}

TEST_F(Network, APacketMayBeSplitAnywhere) {
  platform::TcpSocket socket = connect();
  ASSERT_TRUE(serveUntil([&] { return world.exists(objPlayer); }));
  // Six bytes of a key message (type 0, key 37, state 1, low byte first), then a name message:
  // type 1, the letters and the zero that ends them.
  for (const std::uint8_t byte : Bytes{0, 0, 37, 0, 1, 0, 1, 0, 'B', 'o', 0}) {
    EXPECT_EQ(player().PlayerName, "");
    socket.send(Bytes{byte});
    std::vector<SocketEvent> events;
    while (events.empty()) events = listener.takeEvents();
    server.ServerRecievedData(events.front());
  }
  EXPECT_TRUE(player().keys[0]);
  EXPECT_EQ(player().PlayerName, "Bo");
}

TEST_F(Network, WhatIsMalformedOrFromAStrangerHasNoEffect) {
  Bytes endless{1, 0};
  endless.resize(100000, 'x');
  Bytes overlong = endless;
  overlong.push_back(0);
  SocketId socket = 0;
  for (const Bytes& bytes :
       {Bytes{0, 0, 0xff, 0xff, 1, 0}, {0, 0, 0, 1, 1, 0}, {0, 0, 37, 0, 1}, {9, 0}, endless, overlong}) {
    server.ConnectDisconnectClient({SocketEvent::Type::connected, ++socket});
    server.ServerRecievedData({SocketEvent::Type::data, socket, bytes});
    server.ServerRecievedData({SocketEvent::Type::data, 99, {0, 0, 37, 0, 1, 0}});
    server.ConnectDisconnectClient({SocketEvent::Type::disconnected, 99});
    EXPECT_THAT(player().keys, testing::Each(false));
    EXPECT_EQ(player().PlayerName, "");
    // Frees the place, so that the next round's connection is objPlayer again and not objEnemy.
    server.ConnectDisconnectClient({SocketEvent::Type::disconnected, socket});
  }
}

TEST_F(Network, OnlyAFailedKeepAliveRestartsTheGame) {
  platform::TcpSocket socket = [] {
    const platform::TcpListener shortLived("127.0.0.1", 0);
    return platform::TcpSocket("127.0.0.1", shortLived.port());
  }();
  // A send can still succeed after the listener is gone, until the system learns of it.
  ASSERT_TRUE(serveUntil([&] { return socket.send(Bytes{2, 0}) <= 0; }));
  Client client(world, socket);
  client.SendKey(37, 1);
  world.tick({});
  EXPECT_EQ(starts, 1);
  client.SendKeepAlive();
  world.tick({});
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace frontend::network
