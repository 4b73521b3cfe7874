/*
 * Checks what a frame's layout step does: which objects hear that their size changed, and in what
 * order registered canvas elements are rebuilt. Two small components write to a journal when they
 * are called, one for size notices and one for LateUpdate and the rebuild stages. Tests change
 * sizes or register elements, run a frame and compare the journal with an ordered list. Changes
 * and registrations only take effect at the step, so nothing is expected in the journal until a
 * frame has run.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::LayoutTest;
using testsupport::RectOf;

using Journal = std::vector<std::string>;

// Writes the size-change notices of its object into a journal, and runs an
// optional action on each.
class SizeWatcher : public Component {
  ENGINE_COMPONENT(SizeWatcher)

 public:
  // The journal is borrowed, so it has to outlive every call made to this component.
  SizeWatcher(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void OnRectTransformDimensionsChange() override {
    // The entry is written before the action runs, so it comes ahead of notices that the action
    // leads to.
    journal_->push_back(label_);
    if (onChange) onChange();
  }

  std::function<void()> onChange;

 private:
  Journal* journal_;
  std::string label_;
};

// Registers for the rebuild stages and writes each call into a journal.
class StageRecorder : public Component, public ICanvasElement {
  ENGINE_COMPONENT(StageRecorder)

 public:
  StageRecorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void LateUpdate() override {
    // A registration lasts for one step, so an element that wants a rebuild in every frame has to
    // ask again each time.
    if (registerInLateUpdate) CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
    journal_->push_back(label_ + ":LateUpdate");
  }
  void Rebuild(CanvasUpdate executing) override {
    // The stage is written as its number: layout elements get 0 to 2, graphic elements 3 and 4.
    journal_->push_back(label_ + ":" + std::to_string(static_cast<int>(executing)));
    // With the flag set this runs in each stage, so a layout element asks three times in one step.
    if (registerAgainDuringRebuild) CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
  }

  bool registerInLateUpdate = false;
  bool registerAgainDuringRebuild = false;

 private:
  Journal* journal_;
  std::string label_;
};

class SizeNoticeTest : public LayoutTest {
 protected:
  // A parent with a stretched child and a child of fixed size, each watched.
  void SetUp() override {
    parent_ = &MakeRect("parent");
    RectOf(*parent_).SetSizeDelta({400, 200});
    stretched_ = &MakeRect("stretched", parent_);
    RectOf(*stretched_).SetAnchorMin({0, 0});
    RectOf(*stretched_).SetAnchorMax({1, 1});
    // With anchors at the parent's corners the size is the parent's plus this delta: 390 x 190
    // now, and 490 x 190 once the parent is 500 wide.
    RectOf(*stretched_).SetSizeDelta({-10, -10});
    fixed_ = &MakeRect("fixed", parent_);
    parent_->AddComponent<SizeWatcher>(&journal_, "parent");
    stretched_->AddComponent<SizeWatcher>(&journal_, "stretched");
    fixed_->AddComponent<SizeWatcher>(&journal_, "fixed");
    // This frame records the starting sizes, which gives no notice. Without it a test's first
    // change would only be recorded, and the journal would stay empty.
    Frame();
  }

  Journal journal_;
  GameObject* parent_ = nullptr;
  GameObject* stretched_ = nullptr;
  GameObject* fixed_ = nullptr;
};

TEST_F(SizeNoticeTest, FirstLayoutStepRecordsWithoutNotice) { EXPECT_TRUE(journal_.empty()); }

TEST_F(SizeNoticeTest, ParentResizeNotifiesItAndStretchedChildrenAtTheLayoutStep) {
  RectOf(*parent_).SetSizeDelta({500, 200});
  EXPECT_TRUE(journal_.empty()) << "notices wait for the layout step";
  Frame();
  // The parent comes before its child, and the fixed child is missing because its own size did not
  // change.
  EXPECT_EQ(journal_, (Journal{"parent", "stretched"}));

  journal_.clear();
  Frame();
  EXPECT_TRUE(journal_.empty()) << "no notice without a further change";
}

TEST_F(SizeNoticeTest, MovingDoesNotNotify) {
  RectOf(*parent_).SetAnchoredPosition({50, 50});
  RectOf(*fixed_).SetLocalPosition({10, 10, 0});
  Frame();
  EXPECT_TRUE(journal_.empty());
}

TEST_F(SizeNoticeTest, DisabledComponentsAndInactiveObjectsHearNothingUntilBack) {
  // The parent's resize still takes this child from 390 to 490 wide, but its disabled watcher is
  // not told.
  stretched_->GetComponent<SizeWatcher>()->SetEnabled(false);
  fixed_->SetActive(false);
  RectOf(*fixed_).SetSizeDelta({1, 1});
  RectOf(*parent_).SetSizeDelta({500, 200});
  Frame();
  EXPECT_EQ(journal_, (Journal{"parent"}));

  journal_.clear();
  fixed_->SetActive(true);
  Frame();
  EXPECT_EQ(journal_, (Journal{"fixed"})) << "a size changed while inactive is noticed on return";
}

TEST_F(SizeNoticeTest, SizesSetByANoticeSettleInTheSameFrame) {
  // The fixed child changes size in the middle of the step, so the step has to look at the sizes
  // again before it ends. Setting the same size twice is no further change, which lets it settle.
  parent_->GetComponent<SizeWatcher>()->onChange = [this] { RectOf(*fixed_).SetSizeDelta({20, 20}); };
  RectOf(*parent_).SetSizeDelta({500, 200});
  Frame();
  EXPECT_EQ(journal_, (Journal{"parent", "stretched", "fixed"}));
}

TEST_F(SizeNoticeTest, ANoticeThatKeepsResizingIsBounded) {
  // Each notice makes the parent 1 wider and so causes the next one. The sizes cannot settle, and
  // the step has to stop by itself. The test allows 2 to 9 notices, so it does not depend on the
  // exact limit.
  parent_->GetComponent<SizeWatcher>()->onChange = [this] {
    RectTransform& rect = RectOf(*parent_);
    rect.SetSizeDelta(rect.sizeDelta() + Vector2(1, 0));
  };
  RectOf(*parent_).SetSizeDelta({500, 200});
  Frame();
  const auto parentNotices = std::count(journal_.begin(), journal_.end(), "parent");
  EXPECT_GT(parentNotices, 1);
  EXPECT_LT(parentNotices, 10);
}

TEST(SizeNoticeOnFirstStep, ANewCanvasTakingItsScaleIsNoticedBelowIt) {
  // A component that laid out in Start for the canvas as it was then hears
  // that the first layout step gave the canvas another scale and size.
  Runtime runtime(testsupport::QuietLayoutOptions());
  Screen::Get().SetSize(1600, 600);
  // Set up inactive, as a scene is built: shown, it fits 800 x 600 into the screen's width.
  GameObject& canvas = GameObject::CreateWith<RectTransform>("canvas");
  canvas.SetActive(false);
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  canvas.SetActive(true);
  // Matched to the width, the scale is 1600 / 800 = 2, and the canvas measures 1600 / 2 by 600 /
  // 2.
  ASSERT_EQ(RectOf(canvas).rect().size(), Vector2(800, 300));
  GameObject& stretched = GameObject::CreateWith<RectTransform>("stretched", &canvas);
  RectOf(stretched).SetAnchorMin({0, 0});
  RectOf(stretched).SetAnchorMax({1, 1});
  GameObject& fixed = GameObject::CreateWith<RectTransform>("fixed", &canvas);
  Journal journal;
  stretched.AddComponent<SizeWatcher>(&journal, "stretched");
  fixed.AddComponent<SizeWatcher>(&journal, "fixed");
  scaler.matchWidthOrHeight = 1.0f;  // as a component's Update would set it before the step
  runtime.Step(testsupport::kLayoutFrame);
  // Matched to the height, the scale becomes 600 / 600 = 1 and the canvas 1600 x 600, so the
  // stretched child grows with it. First sizes are otherwise recorded silently, but this change
  // from the size at which the watcher was added is reported.
  EXPECT_EQ(journal, (Journal{"stretched"}));
}

TEST_F(SizeNoticeTest, GridCellsResizedByTheGridAreNoticed) {
  auto& grid = parent_->AddComponent<GridLayoutGroup>();
  grid.cellSize = {30, 30};
  Frame();
  // The grid sets both children to 30 x 30, the stretched one included. The parent keeps its size
  // and hears nothing.
  EXPECT_EQ(journal_, (Journal{"stretched", "fixed"}));
}

class RebuildStageTest : public LayoutTest {
 protected:
  StageRecorder& MakeRecorder(const std::string& label, GameObject* parent = nullptr) {
    return MakeRect(label, parent).AddComponent<StageRecorder>(&journal_, label);
  }
  Journal journal_;
};

TEST_F(RebuildStageTest, LayoutElementsGetThreeStagesAfterLateUpdateGraphicElementsTwo) {
  StageRecorder& layout = MakeRecorder("layout");
  StageRecorder& graphic = MakeRecorder("graphic");
  layout.registerInLateUpdate = true;
  Frame();
  // Only the journal is emptied. The flag stays set, so the layout element registers again during
  // the next frame.
  journal_.clear();
  // Registered during LateUpdate of this frame; the graphic element registers beforehand.
  CanvasUpdateRegistry::RegisterForGraphicRebuild(graphic);
  Frame();
  // The graphic element registered first but runs last, because the stages set the order and not
  // the time of registration.
  EXPECT_EQ(journal_, (Journal{"layout:LateUpdate", "graphic:LateUpdate", "layout:0", "layout:1", "layout:2",
                               "graphic:3", "graphic:4"}));
}

TEST_F(RebuildStageTest, RegistrationHoldsForOneStepAndCountsOnce) {
  StageRecorder& recorder = MakeRecorder("r");
  CanvasUpdateRegistry::RegisterForLayoutRebuild(recorder);
  CanvasUpdateRegistry::RegisterForLayoutRebuild(recorder);
  EXPECT_TRUE(CanvasUpdateRegistry::Get().IsRegisteredForLayoutRebuild(recorder));
  Frame();
  // The step uses up the registration, so the next frame brings LateUpdate and no rebuild.
  EXPECT_FALSE(CanvasUpdateRegistry::Get().IsRegisteredForLayoutRebuild(recorder));
  journal_.clear();
  Frame();
  EXPECT_EQ(journal_, (Journal{"r:LateUpdate"}));
}

TEST_F(RebuildStageTest, RegisteringDuringTheRebuildCountsForTheNextFrame) {
  StageRecorder& recorder = MakeRecorder("r");
  recorder.registerAgainDuringRebuild = true;
  CanvasUpdateRegistry::RegisterForLayoutRebuild(recorder);
  Frame();
  EXPECT_EQ(journal_, (Journal{"r:LateUpdate", "r:0", "r:1", "r:2"}));
  // A request made during the rebuild neither starts another round in this step nor gets lost: it
  // waits for the next one.
  EXPECT_TRUE(CanvasUpdateRegistry::Get().IsRegisteredForLayoutRebuild(recorder));
}

TEST_F(RebuildStageTest, ParentsRunBeforeChildrenAndGoneOrDisabledElementsAreSkipped) {
  StageRecorder& parent = MakeRecorder("parent");
  StageRecorder& child = MakeRecorder("child", &parent.gameObject());
  StageRecorder& disabled = MakeRecorder("disabled");
  StageRecorder& destroyed = MakeRecorder("destroyed");
  // The child registers ahead of its parent, so the order expected below can only come from the
  // hierarchy.
  CanvasUpdateRegistry::RegisterForLayoutRebuild(child);
  CanvasUpdateRegistry::RegisterForLayoutRebuild(disabled);
  CanvasUpdateRegistry::RegisterForLayoutRebuild(destroyed);
  CanvasUpdateRegistry::RegisterForLayoutRebuild(parent);
  // Both elements are already registered when one is disabled and the other destroyed, so it is
  // the step that has to pass over them.
  disabled.SetEnabled(false);
  runtime_.DestroyImmediate(destroyed.gameObject());
  Frame();
  Journal rebuilds;
  for (const std::string& line : journal_) {
    // LateUpdate entries are left out, as only the order of the rebuild calls matters here.
    if (line.find("LateUpdate") == std::string::npos) rebuilds.push_back(line);
  }
  // A stage is finished for all elements before the next begins, so a child's stage 0 comes before
  // its parent's stage 1.
  EXPECT_EQ(rebuilds, (Journal{"parent:0", "child:0", "parent:1", "child:1", "parent:2", "child:2"}));
}

// An element that is not a component cannot be tracked across frames.
class LooseElement : public ICanvasElement {
 public:
  void Rebuild(CanvasUpdate) override {}
};

TEST_F(RebuildStageTest, OnlyComponentsCanRegister) {
  MakeRect("any");
  LooseElement loose;
  // The refusal comes from the registration call itself, so no frame is needed to see it.
  EXPECT_THROW(CanvasUpdateRegistry::RegisterForLayoutRebuild(loose), std::invalid_argument);
}

}  // namespace
}  // namespace engine
