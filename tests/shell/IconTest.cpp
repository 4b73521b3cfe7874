// Downloaded icons from a loopback HTTP server that the test starts.
#include "shell/Icon.h"

#include "ShellTestSupport.h"
#include "engine/services/WebRequest.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace quorvex {
namespace {

using Response = engine::LoopbackHttpServer::Response;

constexpr engine::Color32 kBlue{20, 90, 230, 255};
constexpr engine::Color32 kGreen{20, 200, 90, 255};

// The members are built before the constructor body runs, so the server, the runtime and the old
// sprite exist by the time the scene is loaded. Each test then starts with a known sprite on the
// image and can tell a change by comparing pointers with before.
class IconTest : public ::testing::Test {
 protected:
  IconTest() {
    // The small test pictures have to fit into this limit, while the TooLarge body has to exceed
    // it.
    engine::WebRequest::Get().limits.maxBytes = 2000;
    // It lies between the 200 given to /slow.png, which must still arrive, and the 3000 given to
    // the TooSlow case, which must not.
    engine::WebRequest::Get().limits.timeoutMilliseconds = 400;
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [] {
      engine::GameObject& object = testsupport::Ui("Icon");
      object.AddComponent<engine::Image>();
      object.AddComponent<Icon>();
    });
    test.Step();
    icon = engine::GameObject::FindObjectOfType<Icon>();
    image = icon->GetComponent<engine::Image>();
    image->sprite = before;
  }
  // Frames until `done` holds or `milliseconds` of real time have passed, so
  // downloads can finish between them.
  template <class Condition>
  void RunUntil(Condition done, int milliseconds = 3000) {
    // The steady clock keeps the wait unaffected by changes of the system time. The condition is
    // tested before the first frame, and a timeout is not reported, so callers check the result
    // themselves afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      test.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  engine::TestRuntime test;
  engine::LoopbackHttpServer server;
  Icon* icon = nullptr;
  engine::Image* image = nullptr;
  std::shared_ptr<engine::Sprite> before =
      engine::Sprite::Create(std::make_shared<engine::Texture>(1, 1, "before"), {0.5f, 0.5f}, 100.0f, "before");
};

TEST_F(IconTest, ADownloadedPictureBecomesTheImagesSpriteOverItsWholeTexture) {
  server.Route("/icon.png", Response::Png(6, 4, kBlue));
  icon->LoadIconFromURL(server.Url("/icon.png"));
  EXPECT_EQ(icon->urlIcon, server.Url("/icon.png"));
  EXPECT_EQ(image->sprite, before) << "nothing changes within the call";
  RunUntil([&] { return image->sprite != before; });
  // RunUntil also returns when time runs out, so the test stops here rather than go on to check
  // the old 1 by 1 sprite.
  ASSERT_NE(image->sprite, before);
  const engine::Sprite& sprite = *image->sprite;
  // The 6 by 4 picture has to give a rectangle of exactly that size, with the pivot in the corner
  // and not in the middle as the old sprite has it.
  EXPECT_EQ(sprite.rect(), (engine::Rect{0.0f, 0.0f, 6.0f, 4.0f}));
  EXPECT_EQ(sprite.pivot(), engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(sprite.texture()->GetPixel32(0, 0), kBlue);
  EXPECT_EQ(test.logs().Count(engine::LogLevel::Warning), 0u);
}

struct FailedIcon {
  const char* what;
  Response response;
};

Response Status(int status) {
  Response response;
  response.status = status;
  response.body = "error page";
  return response;
}

Response Text() {
  Response response;
  response.contentType = "text/plain";
  response.body = "not a picture";
  return response;
}

// A real picture comes first, so only the size is wrong: the 5000 added bytes alone exceed the
// limit of 2000, however small the picture is.
Response TooLarge() {
  Response response = Response::Png(2, 2, kBlue);
  response.body.append(5000, 'x');
  return response;
}

class IconFailureTest : public IconTest, public ::testing::WithParamInterface<FailedIcon> {};

TEST_P(IconFailureTest, LeavesTheImageAsItWasAndLogsOneLine) {
  server.Route("/icon", GetParam().response);
  icon->LoadIconFromURL(server.Url("/icon"));
  RunUntil([&] { return test.logs().Count(engine::LogLevel::Warning) > 0; });
  // A second warning or a late change of the sprite would show up in these extra frames.
  test.Step(5);
  EXPECT_EQ(image->sprite, before);
  const auto warnings = test.logs().Messages(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(server.Url("/icon")), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(Downloads, IconFailureTest,
                         ::testing::Values(FailedIcon{"NotFound", Status(404)}, FailedIcon{"ServerError", Status(500)},
                                           FailedIcon{"NotAPicture", Text()}, FailedIcon{"TooLarge", TooLarge()},
                                           FailedIcon{"TooSlow", Response::Png(2, 2, kBlue, 3000)}),
                         [](const ::testing::TestParamInfo<FailedIcon>& info) { return std::string(info.param.what); });

TEST_F(IconTest, TwoCallsInARowDownloadTheirOwnAddressesAndTheLastToCompleteIsShown) {
  server.Route("/slow.png", Response::Png(3, 3, kBlue, 200));
  server.Route("/fast.png", Response::Png(5, 5, kGreen));
  icon->LoadIconFromURL(server.Url("/slow.png"));
  icon->LoadIconFromURL(server.Url("/fast.png"));
  // The green picture may be shown first, so a changed sprite is not enough: the wait goes on
  // until the blue one has replaced it.
  RunUntil([&] { return image->sprite != before && image->sprite->texture()->GetPixel32(0, 0) == kBlue; });
  EXPECT_EQ(server.RequestCount("/slow.png"), 1);
  EXPECT_EQ(server.RequestCount("/fast.png"), 1);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->texture()->GetPixel32(0, 0), kBlue) << "the slow one completed last";
}

}  // namespace
}  // namespace quorvex
