#include "CoreTestSupport.h"

#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Row : Component {
  ENGINE_COMPONENT(Row)
 public:
  int setting = 0;
  Ref<GameObject> self;      // refers into the cloned hierarchy
  Ref<GameObject> outside;   // refers outside it
  Event<> changed;
};

TEST(Instantiate, ClonesComponentsSettingsChildrenAndRemapsBindings) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& list = GameObject::Create("list");
  GameObject& templateRow = GameObject::Create("template");
  GameObject::Create("sectionName", &templateRow);
  Row& row = templateRow.AddComponent<Row>();
  row.setting = 42;
  row.self = templateRow;
  row.outside = list;
  std::vector<std::string> reported;
  row.changed.AddPersistentListener([target = Ref<GameObject>(templateRow), &reported] { reported.push_back(target->name); });
  row.changed.AddListener([&reported] { reported.push_back("run-time"); });

  GameObject& clone = GameObject::Instantiate(templateRow, &list);
  clone.name = "S01";
  Row* cloned = clone.GetComponent<Row>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->setting, 42);
  EXPECT_EQ(cloned->self.Get(), &clone);
  EXPECT_EQ(cloned->outside.Get(), &list);
  EXPECT_NE(clone.FindChild("sectionName"), nullptr);
  EXPECT_EQ(clone.parent(), &list);

  cloned->changed.Invoke();
  EXPECT_EQ(reported, std::vector<std::string>{"S01"}) << "scene bindings are copied and remapped; run-time listeners are not";
}

}  // namespace
}  // namespace engine
