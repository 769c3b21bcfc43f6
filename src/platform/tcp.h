/*
 * Puts TCP sockets behind the frontend's network interfaces: a client that sends, and a listener
 * that gathers events from its connections. Each descriptor has one owner, so erasing a connection
 * from the map also closes it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "frontend/network/socket.h"

// Addresses are numeric IPv4. The constructors throw std::system_error.

namespace platform {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() { close(); }

  int get() const { return number_; }
  void close();

 private:
  // Is -1 once closed or moved from.
  int number_;
};

class TcpSocket : public frontend::network::Socket {
 public:
  TcpSocket(const std::string& address, std::uint16_t port);

  int send(std::span<const std::uint8_t> bytes) override;
  void close() override { socket_.close(); }

 private:
  Descriptor socket_;
};

class TcpListener : public frontend::network::Listener {
 public:
  /// Port 0 takes any free one.
  TcpListener(const std::string& address, std::uint16_t port);

  std::uint16_t port() const;
  std::vector<frontend::network::SocketEvent> takeEvents() override;

 private:
  Descriptor socket_;
  std::map<frontend::network::SocketId, Descriptor> connections_;
  // Only counts up, so an id kept from a closed connection does not come to mean a newer one.
  frontend::network::SocketId nextId_ = 1;
};

}  // namespace platform
