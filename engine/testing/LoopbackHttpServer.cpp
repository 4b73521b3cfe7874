/*
 * A small HTTP server on the loopback interface that gives tests prepared answers. The constructor
 * binds a port and starts AcceptLoop on a thread, which gives each connection a thread running
 * Serve. Serve reads one request, looks up its answer with Find, sends it and closes the
 * connection. `mutex_` guards the routes, the request counts and the connection threads; the
 * waiting loops poll `stopping_` so that the destructor can join them.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include "engine/testing/PngFiles.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr std::size_t kMaxRequestBytes = 16 * 1024;
constexpr const char* kHeaderEnd = "\r\n\r\n";

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
// into an error return; without it, SIGPIPE could end the test process.
void SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;  // the client went away
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// The path of "GET /path HTTP/1.1", or empty.
std::string RequestPath(const std::string& request) {
  // For "GET /path HTTP/1.1" the spaces are at 3 and 9, so 5 characters from 4 on are taken. A
  // query string stays part of the path.
  const std::size_t first = request.find(' ');
  if (first == std::string::npos) return {};
  const std::size_t second = request.find(' ', first + 1);
  if (second == std::string::npos) return {};
  return request.substr(first + 1, second - first - 1);
}

}  // namespace

LoopbackHttpServer::Response LoopbackHttpServer::Response::Png(int width, int height, Color32 color,
                                                               int bodyDelayMilliseconds) {
  Response response;
  response.contentType = "image/png";
  response.body = EncodePng(width, height, color);
  response.bodyDelayMilliseconds = bodyDelayMilliseconds;
  return response;
}

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::system_error(errno, std::generic_category(), "socket");
  const int reuse = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, SOMAXCONN) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(listener_);
    throw std::system_error(error, std::generic_category(), "bind/listen on 127.0.0.1");
  }
  socklen_t length = sizeof(address);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, when the listener and port are ready for the new thread.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The acceptor is joined first, so no connection thread can be added after the swap. The
// connections are joined without the lock, because Serve takes it in Find and would otherwise
// deadlock.
LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_.store(true);
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  for (std::thread& connection : connections) connection.join();
  ::close(listener_);
}

void LoopbackHttpServer::Route(std::string path, Response response) {
  std::lock_guard lock(mutex_);
  routes_[std::move(path)] = std::move(response);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackHttpServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(mutex_);
  const auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void LoopbackHttpServer::AcceptLoop() {
  while (!stopping_.load()) {
    pollfd waiting{listener_, POLLIN, 0};
    // Waits at most 20 ms at a time, so a stop is noticed even when no client connects.
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

// Counts the request even when no route matches. The answer is returned as a copy, so a slow send
// holds no lock and a later Route cannot change it midway.
LoopbackHttpServer::Response LoopbackHttpServer::Find(const std::string& path) {
  std::lock_guard lock(mutex_);
  ++requests_[path];
  const auto it = routes_.find(path);
  if (it != routes_.end()) return it->second;
  Response missing;
  missing.status = 404;
  missing.contentType = "text/plain";
  missing.body = "not found";
  return missing;
}

void LoopbackHttpServer::Pause(int milliseconds) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!stopping_.load() && std::chrono::steady_clock::now() < until) {
    // Sleeps in steps of 5 ms, so a long body delay does not hold up the destructor.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds / 4));
  }
}

void LoopbackHttpServer::Serve(int connection) {
  std::string request;
  char buffer[1024];
  // Reads until the blank line that ends the headers. The size is tested before each read, so a
  // request can pass the 16 KiB limit by less than one buffer.
  while (request.find(kHeaderEnd) == std::string::npos && request.size() < kMaxRequestBytes && !stopping_.load()) {
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const ssize_t received = ::recv(connection, buffer, sizeof(buffer), 0);
    if (received <= 0) break;
    request.append(buffer, static_cast<std::size_t>(received));
  }
  // A request that never completed its headers gets no answer, and the connection is just closed.
  if (request.find(kHeaderEnd) != std::string::npos) {
    const Response response = Find(RequestPath(request));
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // Without a declared length, the client knows the end of the body by the connection closing.
    if (response.declareLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    // The head goes out ahead of the pause, so a client can have its status and headers while the
    // body is still due.
    SendAll(connection, head);
    if (response.bodyDelayMilliseconds > 0) Pause(response.bodyDelayMilliseconds);
    if (!stopping_.load()) SendAll(connection, response.body);
  }
  ::shutdown(connection, SHUT_RDWR);
  ::close(connection);
}

}  // namespace engine
