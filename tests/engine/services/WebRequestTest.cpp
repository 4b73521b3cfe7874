// Picture downloads against a loopback HTTP server started by the test.
#include "engine/services/WebRequest.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <thread>

namespace engine {
namespace {

using Response = LoopbackHttpServer::Response;

constexpr Color32 kOrange{240, 140, 20, 255};
// Real time, not simulated time: the transfer runs on a worker thread that the frame clock does
// not drive.
constexpr auto kGiveUpAfter = std::chrono::seconds(10);

Response Png(int width, int height) { return Response::Png(width, height, kOrange); }

class WebRequestTest : public ::testing::Test {
 protected:
  // Runs frames until the download is handed back (bounded in real time).
  void Finish(const WebRequestOperation& operation) {
    // The steady clock is not moved by changes to the system time, so the bound holds.
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (!operation.isDone() && std::chrono::steady_clock::now() < giveUp) {
      test.Step();
      // Simulated frames take almost no real time. Without this pause the loop would spin while
      // the worker waits for the server.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion leaves just this helper, which is why it returns void; the calling test
    // carries on with its own checks.
    ASSERT_TRUE(operation.isDone()) << "the download never finished";
  }

  // Members are built in this order, so the runtime exists before web asks for the current
  // service. They go in reverse: the server stops before the runtime ends.
  TestRuntime test;
  LoopbackHttpServer server;
  WebRequest& web = WebRequest::Get();
};

TEST_F(WebRequestTest, APictureIsDecodedIntoATextureAndHandedBackOnALaterFrame) {
  server.Route("/icon.png", Png(4, 3));
  const auto operation = web.GetTexture(server.Url("/icon.png"));
  EXPECT_FALSE(operation->isDone()) << "never within the call";
  // Even once the worker is done, the result waits for the main thread's next frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // No frame has run since the call, so a finished download must still look unfinished here.
  EXPECT_FALSE(operation->isDone());
  Finish(*operation);
  EXPECT_EQ(operation->result(), WebRequestResult::Success) << operation->error();
  EXPECT_EQ(operation->responseCode(), 200);
  EXPECT_TRUE(operation->error().empty());
  ASSERT_NE(operation->texture(), nullptr);
  EXPECT_EQ(operation->texture()->width(), 4);
  EXPECT_EQ(operation->texture()->height(), 3);
  // The last pixel of a 4 x 3 picture, so a size mix-up or a picture cut short would show.
  EXPECT_EQ(operation->texture()->GetPixel32(3, 2), kOrange);
}

struct FailureCase {
  const char* what;
  Response response;
  WebRequestResult result;
  // The status the server sent, even where the download fails later: a 200 with an unusable body
  // still reports 200.
  long responseCode;
};

Response NotFound() {
  Response response;
  response.status = 404;
  response.body = "no such picture";
  return response;
}

Response Text() {
  Response response;
  response.contentType = "text/html";
  response.body = "<html>a page, not a picture</html>";
  return response;
}

// Appends 4000 zero bytes after the picture data. With a declared length the excess can be known
// before the body arrives; without one it shows only by counting the bytes received. Both ways
// must hit the same limit.
Response Larger(bool declareLength) {
  Response response = Png(4, 4);
  response.body.append(4000, '\0');  // past the test's limit of 1000 bytes
  response.declareLength = declareLength;
  return response;
}

// Only the body is held back. The status arrives in time, so the case expects 200 together with a
// connection error.
Response Slow() {
  Response response = Png(2, 2);
  response.bodyDelayMilliseconds = 3000;  // the test's limit is 300 ms
  return response;
}

class WebRequestFailureTest : public WebRequestTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, FailsWithoutATexture) {
  const FailureCase& c = GetParam();
  web.limits.maxBytes = 1000;
  web.limits.timeoutMilliseconds = 300;
  // The limit is 4096 pixels. The 65 x 64 case has 4160, which is one column too many.
  web.limits.maxPixels = 64 * 64;
  server.Route("/picture", c.response);
  const auto operation = web.GetTexture(server.Url("/picture"));
  Finish(*operation);
  EXPECT_EQ(operation->result(), c.result) << operation->error();
  EXPECT_EQ(operation->responseCode(), c.responseCode);
  EXPECT_EQ(operation->texture(), nullptr);
  EXPECT_FALSE(operation->error().empty());
  // The error text is kept free of line breaks, whichever step failed.
  EXPECT_EQ(operation->error().find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WebRequestFailureTest,
    ::testing::Values(
        FailureCase{"an error status", NotFound(), WebRequestResult::ProtocolError, 404},
        FailureCase{"not a picture", Text(), WebRequestResult::DataProcessingError, 200},
        FailureCase{"too large, length declared", Larger(true), WebRequestResult::DataProcessingError, 200},
        FailureCase{"too large, length not declared", Larger(false), WebRequestResult::DataProcessingError, 200},
        FailureCase{"too many pixels", Png(65, 64), WebRequestResult::DataProcessingError, 200},
        FailureCase{"too slow", Slow(), WebRequestResult::ConnectionError, 200}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      // Test names may not hold spaces or punctuation, so each such character becomes an
      // underscore: "too slow" turns into too_slow. Two cases must not end up with the same name.
      std::string name = info.param.what;
      // The cast matters because isalnum is undefined for negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
  server.Route("/icon.png", Png(2, 2));
  Response moved;
  moved.status = 302;
  moved.headers = {{"Location", server.Url("/icon.png")}};
  server.Route("/moved", moved);
  const auto followed = web.GetTexture(server.Url("/moved"));
  Finish(*followed);
  EXPECT_EQ(followed->result(), WebRequestResult::Success) << followed->error();

  Response loop;
  loop.status = 302;
  // The address redirects to itself, so nothing but the limit ends the chain.
  loop.headers = {{"Location", server.Url("/loop")}};
  server.Route("/loop", loop);
  web.limits.maxRedirects = 3;
  const auto looping = web.GetTexture(server.Url("/loop"));
  Finish(*looping);
  EXPECT_EQ(looping->result(), WebRequestResult::ProtocolError) << looping->error();
  // With a limit of 3 the server sees 1 + 3 = 4 requests; the fourth answer is again a redirect
  // and is not followed.
  EXPECT_EQ(server.RequestCount("/loop"), 4) << "the first request and three redirects";
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // A redirect to a local file is refused as well.
  Response toFile;
  toFile.status = 302;
  toFile.headers = {{"Location", "file:///etc/passwd"}};
  server.Route("/to-file", toFile);
  // A refused address still gives an operation that finishes with an error, so callers need no
  // separate path for it. The last entry starts as an allowed address and turns into a file
  // address on the way.
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/icon.png"),
                                 std::string("/etc/passwd"), std::string(""), server.Url("/to-file")}) {
    const auto operation = web.GetTexture(url);
    Finish(*operation);
    EXPECT_NE(operation->result(), WebRequestResult::Success) << url;
    EXPECT_EQ(operation->texture(), nullptr) << url;
  }
  // The scheme is matched without regard to case.
  EXPECT_TRUE(WebRequest::IsWebAddress("HTTPS://example.org/a.png"));
  EXPECT_FALSE(WebRequest::IsWebAddress("market://details?id=x"));
}

TEST_F(WebRequestTest, NoServerListeningIsAConnectionError) {
  const std::string url = "http://127.0.0.1:1/icon.png";
  const auto operation = web.GetTexture(url);
  Finish(*operation);
  EXPECT_EQ(operation->result(), WebRequestResult::ConnectionError) << operation->error();
  // No answer came, so there is no status to report and the code stays 0.
  EXPECT_EQ(operation->responseCode(), 0);
}

// Does not use the fixture, because the runtime has to end inside the test while the server is
// still there.
TEST(WebRequestShutdown, EndingTheRuntimeAbortsATransferInsteadOfWaitingForIt) {
  LoopbackHttpServer server;
  Response slow = Png(2, 2);
  slow.bodyDelayMilliseconds = 8000;
  server.Route("/slow", slow);
  // Declared outside the block so that the operation can still be examined after the runtime is
  // gone.
  std::shared_ptr<WebRequestOperation> operation;
  const auto started = std::chrono::steady_clock::now();
  {
    TestRuntime test;
    operation = WebRequest::Get().GetTexture(server.Url("/slow"));
    test.StepSeconds(0.1f);
  }
  // The body is held back for 8 s. Waiting for it would pass the 4 s bound, while an aborted
  // transfer stays well below it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  EXPECT_FALSE(operation->isDone()) << "no frame ran to hand it back";
}

}  // namespace
}  // namespace engine
