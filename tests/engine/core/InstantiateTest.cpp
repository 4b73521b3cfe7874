/*
 * Checks what copying an object hierarchy carries over and what happens when the copy fails
 * halfway. References and bindings that point into the source must point into the clone
 * afterwards, while those leading outside stay as they are. A failed copy must leave neither a new
 * root nor a suspended activation behind.
 */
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
  // The listener reports the name of whatever its reference points to, so the output tells a
  // remapped binding from one still aimed at the template.
  row.changed.AddPersistentListener([target = Ref<GameObject>(templateRow), &reported] { reported.push_back(target->name); });
  row.changed.AddListener([&reported] { reported.push_back("run-time"); });

  GameObject& clone = GameObject::Instantiate(templateRow, &list);
  // Renamed before the event fires: a binding left on the template would report "template" instead
  // of "S01".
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


TEST(Instantiate, ComponentCopyThatThrowsLeavesNoCloneAndActivationGoesOn) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  struct Uncopyable : Component {
    ENGINE_COMPONENT(Uncopyable)
   public:
    Uncopyable() = default;
    // Throws in the copy constructor, so Instantiate fails while the clone is being built.
    Uncopyable(const Uncopyable& other) : Component(other) { throw std::runtime_error("cannot copy"); }
  };
  GameObject& original = GameObject::Create("original");
  GameObject::Create("child", &original).AddComponent<testsupport::Journal>(&lines, "child");
  original.AddComponent<Uncopyable>();
  // Drops the original child's own Awake and OnEnable, so that a "child" line below could come
  // only from the clone.
  lines.clear();

  EXPECT_THROW(GameObject::Instantiate(original), std::runtime_error);
  // The one root is the original; its child does not count as a root.
  EXPECT_EQ(runtime.scenes().activeScene()->rootCount(), 1u);
  GameObject::Create("later").AddComponent<testsupport::Journal>(&lines, "later");
  EXPECT_EQ(lines, (std::vector<std::string>{"later:Awake", "later:OnEnable"}))
      << "the half-made copy never ran, and new objects still activate at once";
}

}  // namespace
}  // namespace engine
