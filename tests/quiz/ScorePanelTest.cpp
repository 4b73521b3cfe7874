/*
 * Checks how the score panel turns finished targets and elapsed seconds into counts, points,
 * percentages and label texts. The fixture builds a small scene in code, so a test can call the
 * panel directly and then read both its fields and the texts it wrote. Scores change through
 * InitScore and UpdateScore, while the clock and the pulses advance only as the runtime steps
 * frames. The play-time format is tested on its own, without a scene.
 */
#include "QuizTestSupport.h"

#include "engine/testing/ScopedEnvironment.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvex {
namespace {

// A score panel with its six labels and the named tweens its counts pulse by.
class ScorePanel : public testing::Test {
 protected:
  ScorePanel() {
    // Expected texts such as "175 pts" and "70%" depend on the culture, so it is pinned before a
    // test runs.
    environment.SetLocale("en_US.UTF-8");
    engine::GameObject& object = engine::GameObject::Create("ScorePanel");
    score = &object.AddComponent<Score_PanelViewPresenter>();
    score->greenScoreLabel = Label("Green");
    score->yellowScoreLabel = Label("Yellow");
    score->redScoreLabel = Label("Red");
    score->scorePointsLabel = Label("Points");
    score->scorePercentLabel = Label("Percent");
    score->timePlayedLabel = Label("Time");
    score->timePlayedLabel->text = "00:00";
    for (const char* id : {"ShowGreenScore", "ShowYellowScore", "ShowRedScore"}) {
      engine::GameObject& pill = engine::GameObject::Create(id);
      auto& pulse = pill.AddComponent<engine::TweenAnimation>();
      // The tween id equals the object's name, which lets PulseScale find the object by that id.
      pulse.id = id;
      pulse.kind = engine::TweenAnimationKind::Scale;
      // A pulse starts at double size and shrinks to 1 in half a second, so a scale near 2 means
      // it has just started and exactly 1 means it is at rest.
      pulse.from = engine::Vector3{2.0f, 2.0f, 1.0f};
      pulse.to = engine::Vector3{1.0f, 1.0f, 1.0f};
      pulse.duration = 0.5f;
      pulse.autoPlay = false;
    }
    runtime.Step();
  }
  engine::Text& Label(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<engine::Text>();
  }
  // Order matters to the comparisons: green, yellow, red, points, percent. The clock is left out
  // because it is checked separately.
  std::vector<std::string> Labels() const {
    return {score->greenScoreLabel->text, score->yellowScoreLabel->text, score->redScoreLabel->text,
            score->scorePointsLabel->text, score->scorePercentLabel->text};
  }
  static float PulseScale(const char* id) { return engine::GameObject::Find(id)->transform().localScale().x; }

  engine::ScopedEnvironment environment;
  // Declared before the runtime, which takes the folder's path. Members are destroyed in reverse
  // order, so the folder outlives the runtime.
  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  Score_PanelViewPresenter* score = nullptr;
};

TEST_F(ScorePanel, CountsPointsAndPercentagesFromTheFinishedTargets) {
  score->totalSections = 10;
  score->InitScore();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"0", "0", "0", "0 pts", "0%"}));
  EXPECT_EQ(score->timePlayedLabel->text, "00:00") << "the clock keeps the scene's text until it counts";

  const float slow = 6.0f;  // no time bonus
  // No miss counts green, one miss yellow and two misses red. Green is worth 50 points and yellow
  // 25, so 3 * 50 + 25 = 175. Yellow counts half in the percentages: 3.5 of 5 finished targets is
  // 0.7, and 3.5 of all 10 sections is 0.35.
  for (const int fails : {0, 0, 1, 0, 2}) score->UpdateScore(fails, slow);
  EXPECT_EQ(score->greenScore, 3.0f);
  EXPECT_EQ(score->yellowScore, 1.0f);
  EXPECT_EQ(score->redScore, 1.0f);
  EXPECT_FLOAT_EQ(score->scorePercent, 0.7f);
  EXPECT_FLOAT_EQ(score->scoreTotalPercent, 0.35f);
  EXPECT_EQ(score->scorePoints, 175.0f);
  EXPECT_EQ(score->timeBonusScore, 0.0f);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"3", "1", "1", "175 pts", "70%"}));

  // A new play game starts the counts again; the total percentage and the section total stay.
  score->InitScore();
  EXPECT_EQ(score->scorePoints, 0.0f);
  EXPECT_EQ(score->scorePercent, 0.0f);
  EXPECT_FLOAT_EQ(score->scoreTotalPercent, 0.35f);
  EXPECT_EQ(score->totalSections, 10);
}

struct BonusCase {
  const char* what;
  int fails;
  float seconds;
  float bonus;
};

TEST_F(ScorePanel, TheTimeBonusRewardsQuickFindsAtTheFirstOrSecondTry) {
  // The bonus is three points for each second left of the first five: 3 * (5 - 2) = 9 and 3 * (5 -
  // 4.5) = 1.5. It stops at zero instead of going negative, and two misses earn none even at 0 s.
  const std::vector<BonusCase> cases = {
      {"found at once", 0, 0.0f, 15.0f},          {"one miss, 2 s", 1, 2.0f, 9.0f},
      {"just under 5 s", 0, 4.5f, 1.5f},          {"exactly 5 s", 0, 5.0f, 0.0f},
      {"later than 5 s", 1, 7.0f, 0.0f},          {"red, however quick", 2, 0.0f, 0.0f},
  };
  score->totalSections = 6;
  for (const BonusCase& c : cases) {
    // Starting afresh keeps one case's bonus out of the next.
    score->InitScore();
    score->UpdateScore(c.fails, c.seconds);
    EXPECT_FLOAT_EQ(score->timeBonusScore, c.bonus) << c.what;
  }
  score->InitScore();
  score->UpdateScore(1, 2.0f);
  EXPECT_EQ(score->scorePointsLabel->text, "34 pts") << "25 points and a bonus of 9";
}

TEST_F(ScorePanel, EachCountRestartsItsOwnPulse) {
  score->totalSections = 3;
  score->UpdateScore(1, 9.0f);
  runtime.Step();
  EXPECT_GT(PulseScale("ShowYellowScore"), 1.5f) << "started from its beginning";
  EXPECT_EQ(PulseScale("ShowGreenScore"), 1.0f) << "the others do not move";
  // Longer than the 0.5 s tween, so the pulse has ended and the next yellow must restart it from
  // the beginning.
  runtime.StepSeconds(0.6f);
  EXPECT_EQ(PulseScale("ShowYellowScore"), 1.0f);
  score->UpdateScore(1, 9.0f);
  runtime.Step();
  EXPECT_GT(PulseScale("ShowYellowScore"), 1.5f) << "a second yellow pulses again";
}

TEST_F(ScorePanel, LabelsFollowThePlatformsCulture) {
  struct Case {
    const char* locale;
    const char* points;
    const char* percent;
  };
  // The label shows the sum 1200 + 34.5 = 1234.5. The expected 1,235 needs halves rounded up;
  // rounding to the nearest even number would give 1,234.
  score->scorePoints = 1200.0f;
  score->timeBonusScore = 34.5f;
  score->scorePercent = 0.71f;
  for (const Case& c : {Case{"en_US.UTF-8", "1,235 pts", "71%"}, Case{"de_DE.UTF-8", "1.235 pts", "71 %"},
                        Case{"tr_TR.UTF-8", "1.235 pts", "%71"}, Case{"C", "1,235 pts", "71 %"}}) {
    // The locale changes while the panel exists, so the culture has to be looked up again when the
    // labels are rewritten.
    environment.SetLocale(c.locale);
    score->UpdateScoreLabels();
    EXPECT_EQ(score->scorePointsLabel->text, c.points) << c.locale;
    EXPECT_EQ(score->scorePercentLabel->text, c.percent) << c.locale;
  }
}

TEST_F(ScorePanel, TheTotalPercentageNeverGoesBeyondTheWholeTopic) {
  // A basic game of three targets while only two advanced sections are left on.
  score->totalSections = 2;
  // One green and one yellow make 1.5 of 2 sections, which is 0.75.
  for (const int fails : {0, 1}) score->UpdateScore(fails, 9.0f);
  EXPECT_FLOAT_EQ(score->scoreTotalPercent, 0.75f);
  score->UpdateScore(0, 9.0f);
  EXPECT_EQ(score->scoreTotalPercent, 1.0f) << "2.5 of 2 is the whole topic, not 125 %";
}

TEST_F(ScorePanel, ASectionTotalOfZeroLeavesTheTotalPercentageAndLogsOnce) {
  // The total percentage would divide by this zero. The percentage of finished targets does not
  // use it and still reaches 1, and two updates give a single warning.
  score->totalSections = 0;
  score->UpdateScore(0, 9.0f);
  score->UpdateScore(0, 9.0f);
  EXPECT_EQ(score->scoreTotalPercent, 0.0f);
  EXPECT_EQ(score->scorePercent, 1.0f);
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ScorePanel, TheClockKeepsRealTimeOverAMinuteAtSixtyFramesASecond) {
  score->StartTimer();
  // Sixty frames of 1/60 s add up to just under a second in floats, so each
  // second counts one frame late; what is left over counts towards the next.
  runtime.Step(61);
  EXPECT_EQ(score->timePlayedLabel->text, "00:01");
  // Brings the count to exactly 3600 frames.
  runtime.Step(3600 - 61);
  EXPECT_EQ(score->timePlayedLabel->text, "00:59") << "the sixtieth second is a hair short after 3600 frames";
  runtime.Step();
  EXPECT_EQ(score->timePlayedLabel->text, "01:00") << "a clock that drops the excess shows 00:59 here";
  EXPECT_EQ(score->timePlayed, 60.0f);

  score->StopTimer();
  // Two more seconds of frames must leave a stopped clock unchanged.
  runtime.Step(120);
  EXPECT_EQ(score->timePlayedLabel->text, "01:00");
}

TEST(PlayTime, ShowsHoursOnlyFromTheFirstHourAndNoDays) {
  // Hours appear without padding once there are any: 3725 s is 1 h, 2 min and 5 s. Whole days are
  // dropped, so 86461 s leaves 61 s and is shown without hours.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "00:00"}, {59.0f, "00:59"}, {61.0f, "01:01"}, {3599.0f, "59:59"},
      {3600.0f, "1:00:00"}, {3725.0f, "1:02:05"}, {36000.0f, "10:00:00"}, {86400.0f + 61.0f, "01:01"},
  };
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(Score_PanelViewPresenter::FormatPlayTime(seconds), shown) << seconds;
  }
}

}  // namespace
}  // namespace quorvex
