/*
 * Covers the ways to reach an object: by name, tag, component type, child path and reference, plus
 * what reparenting does to positions. Global searches skip whatever is inactive, itself or through
 * a parent, whereas a child path is followed regardless. References turn null once their target is
 * destroyed.
 */
#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Marker : Component {
  ENGINE_COMPONENT(Marker)
 public:
  int value = 0;
};

TEST(Lookup, FindByNameAndTagSeeActiveObjectsOnly) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& root = GameObject::Create("root");
  GameObject& hidden = GameObject::Create("hidden", &root);
  hidden.tag = "ToFindPanel";
  GameObject::Create("under hidden", &hidden);

  EXPECT_EQ(GameObject::Find("hidden"), &hidden);
  EXPECT_EQ(GameObject::FindWithTag("ToFindPanel"), &hidden);
  hidden.SetActive(false);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("under hidden"), nullptr) << "a child of an inactive parent is inactive";
  EXPECT_EQ(GameObject::FindWithTag("ToFindPanel"), nullptr);
  EXPECT_NE(root.FindChild("hidden/under hidden"), nullptr) << "child paths see inactive objects";
}

TEST(Lookup, FindObjectOfTypeGivesFirstActive) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& first = GameObject::Create("first");
  first.AddComponent<Marker>().value = 1;
  GameObject::Create("second").AddComponent<Marker>().value = 2;
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>()->value, 1);
  // Hiding the object takes its component out of the search, so the next active one is found.
  first.SetActive(false);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>()->value, 2);
}

TEST(Lookup, RefKnowsWhenItsObjectIsGone) {
  Runtime runtime(testsupport::QuietOptions());
  Ref<Marker> handle;
  EXPECT_FALSE(handle);
  // Dereferencing a null reference throws, so it is an error that can be caught, not undefined
  // behaviour.
  EXPECT_THROW(*handle, MissingReferenceError);
  GameObject& object = GameObject::Create("o");
  handle = object.AddComponent<Marker>();
  EXPECT_TRUE(handle);
  // Takes effect inside the call, so no frame has to be stepped before the reference reads as
  // null.
  runtime.DestroyImmediate(object);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Lookup, SetParentKeepsWorldOrLocalPosition) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = GameObject::Create("child");
  child.transform().SetLocalPosition({4, 4, 0});

  child.SetParent(&parent, true);
  EXPECT_EQ(child.transform().position(), Vector3(4, 4, 0));
  // The local position is solved from the kept world position: (4 - 10) / 2 = -3 and 4 / 2 = 2.
  EXPECT_EQ(child.transform().localPosition(), Vector3(-3, 2, 0));

  GameObject& other = GameObject::Create("other");
  other.transform().SetLocalPosition({1, 1, 0});
  other.SetParent(&parent, false);
  EXPECT_EQ(other.transform().localPosition(), Vector3(1, 1, 0));
  // Here the local position is kept and the world position moves: 10 + 1 * 2 = 12 and 0 + 1 * 2 =
  // 2.
  EXPECT_EQ(other.transform().position(), Vector3(12, 2, 0));
  EXPECT_EQ(&parent.GetChild(1), &other) << "moved to the end of the children";
  // The new parent is already a child of this object, so accepting it would close a loop in the
  // hierarchy.
  EXPECT_THROW(parent.SetParent(&other), std::invalid_argument);
}

}  // namespace
}  // namespace engine
