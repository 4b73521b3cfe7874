/*
 * Checks which renderers a collected render list holds and in which order. Each test makes its
 * Runtime first, because objects are created without naming one, then builds a small scene,
 * collects it and compares the names of the listed objects with the expected sequence. The names
 * are the only link between a scene and its expectation, so they have to differ within a test.
 */
#include "WorldTestSupport.h"

#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

SpriteRenderer& AddRenderer(const char* name, float z, int sortingOrder, GameObject* parent = nullptr) {
  GameObject& object = GameObject::Create(name, parent);
  // The position is local, so z is the depth in the world only while the parent stays at the
  // origin, as it does in these tests.
  object.transform().SetLocalPosition({0.0f, 0.0f, z});
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = worldtest::BlankSprite(4, 4);
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

std::vector<std::string> DrawnNames(const WorldRenderList& list) {
  std::vector<std::string> names;
  for (const WorldRenderList::Item& item : list.items()) {
    // The two pointers have different types, so one is cast to the shared base to give the
    // conditional a common type. An item without a sprite must carry particles, since the pointer
    // is used unchecked.
    const Component* component = item.sprite ? static_cast<const Component*>(item.sprite) : item.particles;
    names.push_back(component->gameObject().name);
  }
  return names;
}

// Sorting order wins over depth: "background" at z -9 would come last by depth and "overlay" at z
// 5 first, yet -1 and 2 put them at the opposite ends. Within order 0 the larger z comes first, so
// 0 precedes -0.5 and -1, and the two sections at -0.5 keep their order under the parent.
TEST(WorldRenderList, OrdersBySortingOrderThenFarToNearThenHierarchy) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& picture = GameObject::Create("ScrollPanel");
  AddRenderer("front", -1.0f, 0, &picture);
  AddRenderer("base", 0.0f, 0, &picture);
  AddRenderer("sectionA", -0.5f, 0, &picture);
  AddRenderer("sectionB", -0.5f, 0, &picture);
  AddRenderer("overlay", 5.0f, 2);
  AddRenderer("background", -9.0f, -1);

  WorldRenderList list;
  list.Collect();
  EXPECT_EQ(DrawnNames(list),
            (std::vector<std::string>{"background", "base", "sectionA", "sectionB", "front", "overlay"}));
}

TEST(WorldRenderList, EqualKeysKeepHierarchyOrderNotCreationOrder) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& front = GameObject::Create("image1");
  GameObject& back = GameObject::Create("image2");
  std::vector<std::string> expected;
  // Enough renderers at one depth that an unstable sort would shuffle them.
  constexpr int kSections = 40;
  // Creation alternates between the two parents, but the hierarchy lists all children of image1
  // before those of image2. The expected order is therefore S0, S2 to S38, then S1, S3 to S39.
  for (int i = 0; i < kSections; ++i) {
    const std::string name = "S" + std::to_string(i);
    AddRenderer(name.c_str(), 0.0f, 0, i % 2 == 0 ? &front : &back);
  }
  for (int i = 0; i < kSections; i += 2) expected.push_back("S" + std::to_string(i));
  for (int i = 1; i < kSections; i += 2) expected.push_back("S" + std::to_string(i));

  WorldRenderList list;
  list.Collect();
  EXPECT_EQ(DrawnNames(list), expected);
}

TEST(WorldRenderList, LeavesOutWhatDrawsNothingAndListsMasksAndParticles) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject::Create("Main Camera").AddComponent<Camera>();
  AddRenderer("shown", 0.0f, 0);
  // Each of the next four renderers lacks just one thing needed to be drawn, so a broken rule
  // shows up as one extra name.
  AddRenderer("disabled", 0.0f, 0).SetEnabled(false);
  AddRenderer("hidden", 0.0f, 0).gameObject().SetActive(false);
  AddRenderer("no sprite", 0.0f, 0).sprite = nullptr;
  AddRenderer("no texture", 0.0f, 0).sprite = std::make_shared<Sprite>(nullptr, Rect{0, 0, 4, 4});

  GameObject& hint = GameObject::Create("EffectHint");
  // At equal sorting order, -5 is nearer than the 0 of "shown", so the particles have to be listed
  // after it once they play.
  hint.transform().SetPosition({0.0f, 0.0f, -5.0f});
  ParticleSystem& particles = hint.AddComponent<ParticleSystem>();
  particles.sortingOrder = 0;

  GameObject& maskObject = GameObject::Create("Mask");
  SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
  GameObject::Create("Mask off").AddComponent<SpriteMask>().SetEnabled(false);

  WorldRenderList list;
  list.Collect();
  EXPECT_EQ(DrawnNames(list), std::vector<std::string>{"shown"}) << "a particle system with no live particles draws nothing";
  EXPECT_EQ(list.masks(), std::vector<SpriteMask*>{&mask});
  EXPECT_EQ(list.camera(), Camera::main());

  particles.Play();
  // The same list is collected again and "shown" is expected once, so Collect has to replace the
  // earlier items. No frame runs in between: Play alone has to bring live particles.
  list.Collect();
  EXPECT_EQ(DrawnNames(list), (std::vector<std::string>{"shown", "EffectHint"}));
}

}  // namespace
}  // namespace engine
