/*
 * Checks that AppStore::Open passes linkURL to the URL opener as it stands: the market scheme, the
 * ampersand and the unescaped space all survive, one address is recorded and nothing is logged.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "platform/AppStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

TEST(AppStoreTest, OpenHandsTheLinkUnchangedToTheUrlOpener) {
  engine::TestRuntime test;
  auto& store = engine::GameObject::Create("Store Button").AddComponent<AppStore>();
  store.linkURL = "market://details?id=com.example.app&referrer=a b";

  store.Open();

  EXPECT_EQ(test.urls().urls(), std::vector<std::string>{"market://details?id=com.example.app&referrer=a b"});
  EXPECT_TRUE(test.logs().entries().empty());
}

}  // namespace
}  // namespace quorvex
