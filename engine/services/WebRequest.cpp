/*
 * Downloads pictures over HTTP with libcurl and turns them into textures without stalling the main
 * thread. GetTexture starts a worker thread for a web address; the worker runs Fetch, which ends
 * in Decode, and leaves an Outcome in its Job before raising `finished`. A frame hook calls
 * Deliver, which joins the finished workers and moves their outcomes into the operations that
 * callers hold. The jobs, the stop flag and the user agent live in Shared, which workers reach by
 * raw pointer, so Stop has to join them before Shared goes.
 */
#include "engine/services/WebRequest.h"

#include "engine/services/Application.h"
#include "engine/world/Texture.h"

#include <curl/curl.h>
#include <stb/stb_image.h>

#include <atomic>
#include <cctype>
#include <climits>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// After the input sampling and the desktop mailbox, before any Update.
constexpr int kDeliverHookOrder = 110;
constexpr const char* kWebProtocols = "http,https";
constexpr const char* kUserAgentPrefix = "Quorvex/";
constexpr long kFirstSuccessStatus = 200;
constexpr long kFirstNonSuccessStatus = 300;

// What a worker produces. It stays in the job until Deliver runs, so the worker never writes to
// the operation the caller is reading.
struct Outcome {
  WebRequestResult result = WebRequestResult::ConnectionError;
  long responseCode = 0;
  std::string error;
  std::shared_ptr<Texture> texture;
};

Outcome Failure(WebRequestResult result, std::string error, long responseCode = 0) {
  return Outcome{result, responseCode, std::move(error), nullptr};
}

// curl_global_init has to run before the transfers start, and call_once keeps it to one run per
// process however many services are created.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// The body as it arrives, cut off (and the transfer ended) past the limit.
struct Body {
  std::string bytes;
  std::size_t limit = 0;
  bool overLimit = false;
};

// libcurl hands over the body in pieces. `bytes` never grows past `limit`, so the subtraction
// cannot wrap below zero: with a limit of 100 and 90 bytes held, a piece of 10 is kept and one of
// 11 ends the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t length = size * count;
  if (length > body.limit - body.bytes.size()) {
    body.overLimit = true;
    return 0;  // anything short of `length` ends the transfer
  }
  body.bytes.append(data, length);
  return length;
}

// Ends the transfer once the service is stopping.
int CheckStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero return makes libcurl abandon the transfer, so Stop need not wait for the full
  // timeout.
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

Outcome Decode(const std::string& bytes, const std::string& url, long long maxPixels, long responseCode) {
  // stb_image takes the length as an int, so a longer body is turned away before the casts below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    return Failure(WebRequestResult::DataProcessingError, "the answer holds no picture", responseCode);
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads only the picture's header, so its dimensions are known before memory is spent on pixels.
  if (stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
    return Failure(WebRequestResult::DataProcessingError, "the answer is not a picture", responseCode);
  }
  // Widened before multiplying, since 65536 x 65536 would overflow an int. At the default limit of
  // 16777216 pixels, 8192 x 2048 just passes and 5000 x 4000 is refused.
  if (static_cast<long long>(width) * static_cast<long long>(height) > maxPixels) {
    return Failure(WebRequestResult::DataProcessingError,
                   "the picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large",
                   responseCode);
  }
  // This runs on the worker thread, where an exception that escaped would terminate the process.
  try {
    const std::span<const std::uint8_t> encoded(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return Outcome{WebRequestResult::Success, responseCode, {}, Texture::LoadFromMemory(encoded, url)};
  } catch (const TextureLoadError& error) {
    return Failure(WebRequestResult::DataProcessingError, error.what(), responseCode);
  }
}

Outcome Fetch(const std::string& url, const WebRequestLimits& limits, const std::string& userAgent,
              const std::atomic<bool>& stopping) {
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failure(WebRequestResult::ConnectionError, "the HTTP client could not be started");
  Body body;
  body.limit = limits.maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  // Redirects have a protocol list of their own. IsWebAddress sees just the first address, so this
  // is what keeps a redirect on http or https.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.timeoutMilliseconds);
  // Keeps libcurl from using signals, which do not suit transfers on several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Refuses an answer whose declared length is too large; WriteBody covers one that declares no
  // length.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckStopping);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopping);
  // libcurl calls the progress function, and so CheckStopping, only with NOPROGRESS off.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(handle);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // Tested first because WriteBody's early end also comes back as an error code, which would
  // otherwise be reported as a failed connection.
  if (body.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    return Failure(WebRequestResult::DataProcessingError,
                   "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes", status);
  }
  if (code == CURLE_TOO_MANY_REDIRECTS) return Failure(WebRequestResult::ProtocolError, "too many redirects", status);
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return Failure(WebRequestResult::ConnectionError,
                   "no complete answer within " + std::to_string(limits.timeoutMilliseconds) + " ms", status);
  }
  if (code != CURLE_OK) {
    // libcurl may leave the buffer empty, in which case the general text for the code is used.
    const std::string reason = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    return Failure(WebRequestResult::ConnectionError, reason, status);
  }
  // Redirects were followed above, so a 3xx still standing here, such as 304, counts as an error.
  if (status < kFirstSuccessStatus || status >= kFirstNonSuccessStatus) {
    return Failure(WebRequestResult::ProtocolError, "the server answered HTTP " + std::to_string(status), status);
  }
  return Decode(body.bytes, url, limits.maxPixels, status);
}

}  // namespace

// The downloads in flight. The frame hook holds it weakly; the service ends
// it, aborting and joining the workers.
struct WebRequest::Shared {
  struct Job {
    std::shared_ptr<WebRequestOperation> operation;
    std::thread worker;
    Outcome outcome;  // written by the worker before `finished`
    std::atomic<bool> finished{false};
  };

  std::mutex mutex;
  std::vector<std::unique_ptr<Job>> jobs;
  std::atomic<bool> stopping{false};
  std::string userAgent;

  // Main thread: hands the finished downloads to their operations.
  void Deliver() {
    std::vector<std::unique_ptr<Job>> done;
    {
      std::lock_guard lock(mutex);
      for (auto it = jobs.begin(); it != jobs.end();) {
        // Pairs with the worker's release store: once `finished` reads true, the whole outcome is
        // visible here.
        if ((*it)->finished.load(std::memory_order_acquire)) {
          done.push_back(std::move(*it));
          it = jobs.erase(it);
        } else {
          ++it;
        }
      }
    }
    for (auto& job : done) {
      // Joined outside the lock. Raising `finished` is the worker's last step, so the wait is
      // short; a refused address never had a worker, hence the joinable test.
      if (job->worker.joinable()) job->worker.join();
      WebRequestOperation& operation = *job->operation;
      operation.responseCode_ = job->outcome.responseCode;
      operation.error_ = std::move(job->outcome.error);
      operation.texture_ = std::move(job->outcome.texture);
      // Written last, as this is what turns isDone() true; the other fields are in place by then.
      operation.result_ = job->outcome.result;
    }
  }

  // The flag goes up before the joins, so running transfers end early. Outcomes are dropped here,
  // not delivered: an operation still pending stays InProgress.
  void Stop() {
    stopping.store(true);
    std::vector<std::unique_ptr<Job>> all;
    {
      std::lock_guard lock(mutex);
      all.swap(jobs);
    }
    for (auto& job : all) {
      if (job->worker.joinable()) job->worker.join();
    }
  }
};

WebRequest::WebRequest(Runtime& runtime) : shared_(std::make_shared<Shared>()) {
  InitialiseCurlOnce();
  shared_->userAgent = kUserAgentPrefix + runtime.GetService<Application>().version();
  runtime.AddFrameHook(FramePhase::SampleInput, kDeliverHookOrder, [weak = std::weak_ptr<Shared>(shared_)] {
    if (auto shared = weak.lock()) shared->Deliver();
  });
}

WebRequest::~WebRequest() { shared_->Stop(); }

WebRequest& WebRequest::Get() { return Runtime::Current().GetService<WebRequest>(); }

bool WebRequest::IsWebAddress(std::string_view url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

std::shared_ptr<WebRequestOperation> WebRequest::GetTexture(std::string url) {
  auto operation = std::shared_ptr<WebRequestOperation>(new WebRequestOperation(url));
  auto job = std::make_unique<Shared::Job>();
  job->operation = operation;
  Shared::Job* raw = job.get();  // the job list owns it until the worker is joined
  // A refused address still goes through the job list, so the caller sees its failure at a later
  // Deliver, just like that of a real download.
  if (!IsWebAddress(url)) {
    raw->outcome = Failure(WebRequestResult::ConnectionError, "not an http or https address");
    raw->finished.store(true, std::memory_order_release);
  } else {
    // `limits` is copied, so later changes leave this download alone. `userAgent` is written only
    // in the constructor, which lets workers read it without the lock.
    raw->worker = std::thread([raw, url = std::move(url), limits = limits, shared = shared_.get()] {
      raw->outcome = Fetch(url, limits, shared->userAgent, shared->stopping);
      raw->finished.store(true, std::memory_order_release);
    });
  }
  std::lock_guard lock(shared_->mutex);
  shared_->jobs.push_back(std::move(job));
  return operation;
}

}  // namespace engine
