/*
 * Carries bytes over IPv4 TCP, through a blocking client socket and a listener that is polled
 * without waiting. While either is being set up, a failed system call becomes an exception, and
 * the descriptor already opened is closed by its owner. After that, a failed send closes the
 * socket and returns -1, and the listener reports arrivals, data and departures as events.
 */
#include "platform/tcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

using frontend::network::SocketEvent;

int require(int result, const char* what) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), what);
  return result;
}

sockaddr_in endpoint(const std::string& address, std::uint16_t port) {
  sockaddr_in result{.sin_family = AF_INET, .sin_port = htons(port)};
  // A malformed address does not set errno, so the error is made here rather than by require().
  if (inet_pton(AF_INET, address.c_str(), &result.sin_addr) != 1) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), address);
  }
  return result;
}

sockaddr* generic(sockaddr_in& address) {
  return reinterpret_cast<sockaddr*>(&address);
}

template <class Value>
void setOption(const Descriptor& socket, int level, int option, const Value& value) {
  require(setsockopt(socket.get(), level, option, &value, sizeof value), "setsockopt");
}

}  // namespace

void Descriptor::close() {
  // The number is given up before the call, so closing again, or destroying after a close, does
  // nothing.
  if (number_ >= 0) ::close(std::exchange(number_, -1));
}

TcpSocket::TcpSocket(const std::string& address, std::uint16_t port)
    : socket_(require(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")) {
  setOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
  // A server that has stopped answering must not hang the game.
  setOption(socket_, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = 3});
  sockaddr_in server = endpoint(address, port);
  require(connect(socket_.get(), generic(server), sizeof server), "connect");
}

int TcpSocket::send(std::span<const std::uint8_t> bytes) {
  // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE and end the process.
  // The send timeout can also leave a short count, which counts as failure below.
  const ssize_t sent = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent == std::ssize(bytes)) return static_cast<int>(sent);
  close();  // After half a packet the rest of the stream would be misread.
  return -1;
}

TcpListener::TcpListener(const std::string& address, std::uint16_t port)
    : socket_(require(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket")) {
  setOption(socket_, SOL_SOCKET, SO_REUSEADDR, 1);
  sockaddr_in own = endpoint(address, port);
  require(bind(socket_.get(), generic(own), sizeof own), "bind");
  require(listen(socket_.get(), SOMAXCONN), "listen");
}

std::uint16_t TcpListener::port() const {
  sockaddr_in own{};
  socklen_t size = sizeof own;
  // Asks the system, since the constructor may have been given port 0.
  require(getsockname(socket_.get(), generic(own), &size), "getsockname");
  return ntohs(own.sin_port);
}

// Newcomers are read in the same call, so their connected event comes before their first data.
// What does not fit the buffer waits in the socket: 10000 bytes take at least three calls.
std::vector<SocketEvent> TcpListener::takeEvents() {
  std::vector<SocketEvent> events;
  for (int number = 0; (number = accept4(socket_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    connections_.emplace(nextId_, number);
    events.push_back({SocketEvent::Type::connected, nextId_++});
  }

  // One read a connection, so that a flood cannot hold up the frame.
  std::array<std::uint8_t, 4096> buffer{};
  for (auto at = connections_.begin(); at != connections_.end();) {
    const ssize_t count = recv(at->second.get(), buffer.data(), buffer.size(), 0);
    // Zero means that the other side has finished sending. EAGAIN says only that nothing is
    // waiting, and EINTR that the read was interrupted, so both keep the connection.
    const bool gone = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
    if (count > 0) events.push_back({SocketEvent::Type::data, at->first, {buffer.begin(), buffer.begin() + count}});
    if (gone) events.push_back({SocketEvent::Type::disconnected, at->first});
    at = gone ? connections_.erase(at) : std::next(at);
  }
  return events;
}

}  // namespace platform
