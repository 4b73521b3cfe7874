#pragma once

#include "engine/core/Runtime.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Texture;

// How a download ended.
enum class WebRequestResult {
  InProgress,
  Success,
  // No answer: refused, unreachable, timed out, an address that is not http(s).
  ConnectionError,
  // The server answered with an error status, or redirected too often.
  ProtocolError,
  // The answer came but is unusable: too large, or not a picture.
  DataProcessingError,
};

// One picture download, shared by the caller and the service. Everything it
// reports is written on the main thread, at the input step of the frame after
// the worker finished, so a routine can wait on isDone() without locks.
class WebRequestOperation {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult result() const { return result_; }
  // The HTTP status of the last answer; 0 when none came.
  long responseCode() const { return responseCode_; }
  // Why it failed, in one line; empty on success.
  const std::string& error() const { return error_; }
  // The decoded picture on success, else nullptr.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  friend class WebRequest;
  explicit WebRequestOperation(std::string url) : url_(std::move(url)) {}

  std::string url_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::shared_ptr<Texture> texture_;
};

// What a download may take. Exceeding any of them fails the download.
struct WebRequestLimits {
  static constexpr std::size_t kDefaultMaxBytes = 8u * 1024u * 1024u;
  static constexpr long kDefaultMaxRedirects = 5;
  static constexpr long kDefaultTimeoutMilliseconds = 15000;
  static constexpr long long kDefaultMaxPixels = 4096LL * 4096LL;

  // Bytes of the answer's body.
  std::size_t maxBytes = kDefaultMaxBytes;
  long maxRedirects = kDefaultMaxRedirects;
  // The whole transfer, connecting included.
  long timeoutMilliseconds = kDefaultTimeoutMilliseconds;
  // Width times height of the decoded picture, checked before decoding.
  long long maxPixels = kDefaultMaxPixels;
};

// Downloads pictures with libcurl, each on a worker thread of its own, and
// decodes them there with the engine's image decoder. Only http and https
// addresses are fetched, redirects included; TLS certificates are verified.
// Results are handed back on the main thread (see WebRequestOperation); no
// download ever blocks a frame. Ending the service (with its runtime) aborts
// the transfers still running and waits for their threads.
class WebRequest : public Service {
 public:
  explicit WebRequest(Runtime& runtime);
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static WebRequest& Get();

  // Applies to downloads started afterwards.
  WebRequestLimits limits;

  // Starts downloading and decoding the picture at `url`; returns at once.
  std::shared_ptr<WebRequestOperation> GetTexture(std::string url);

  // True for an address whose scheme is http or https (any letter case).
  static bool IsWebAddress(std::string_view url);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
