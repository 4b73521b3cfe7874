#pragma once

#include "engine/math/Color.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// A small HTTP/1.1 server on 127.0.0.1 for tests of downloads: it listens on
// a free port from construction to destruction and answers each GET by its
// path from the routes set, 404 for any other path, one request per
// connection. Each connection is served on a thread of its own.
class LoopbackHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    // Extra header lines ("Location", "http://...").
    std::vector<std::pair<std::string, std::string>> headers;
    // Waits this long after the headers before sending the body.
    int bodyDelayMilliseconds = 0;
    // Sends a Content-Length header; without it the body ends when the connection closes.
    bool declareLength = true;

    // A PNG picture of one colour, sent after `bodyDelayMilliseconds`.
    static Response Png(int width, int height, Color32 color, int bodyDelayMilliseconds = 0);
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Route(std::string path, Response response);
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path) const;
  int port() const { return port_; }
  // How many requests asked for `path`.
  int RequestCount(std::string_view path) const;

 private:
  void AcceptLoop();
  void Serve(int connection);
  Response Find(const std::string& path);
  // Sleeps up to `milliseconds`, waking early when the server stops.
  void Pause(int milliseconds) const;

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Response, std::less<>> routes_;
  std::map<std::string, int, std::less<>> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace engine
