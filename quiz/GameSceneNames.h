#pragma once

#include <string>

namespace quorvex {

// The names, tags, animation states and named tweens by which the game
// scene's components find the objects the scene builder makes: the one home
// of every name that ties quiz/ to scenes/.
struct GameSceneNames {
  GameSceneNames() = delete;

  // Suffix of a section's objects on the back view.
  static inline const std::string kBackSuffix = "b";
  static inline const std::string kLabelPrefix = "Label ";
  static inline const std::string kSectionMarkPrefix = "Section Mark ";
  static inline const std::string kHintAnchorPrefix = "Location ";

  // A section's image on the front view (the code) or the back view (code + "b").
  static std::string SectionImage(const std::string& code, bool back) { return back ? code + kBackSuffix : code; }
  static std::string Label(const std::string& code, bool back) { return kLabelPrefix + SectionImage(code, back); }
  static std::string SectionMark(const std::string& code) { return kSectionMarkPrefix + code; }
  static std::string HintAnchor(const std::string& code, bool back) { return kHintAnchorPrefix + SectionImage(code, back); }

  // Objects found by name or tag.
  static inline const std::string kToFindPanelTag = "ToFindPanel";
  static inline const std::string kScrollViewTag = "ScrollView";
  static inline const std::string kScrollPanel = "ScrollPanel";
  static inline const std::string kEffectCorrect = "EffectCorrect";
  static inline const std::string kEffectFail = "EffectFail";
  static inline const std::string kEffectHint = "EffectHint";
  static inline const std::string kInterfaceLayer = "UI";

  // Animation states of the two tap effects.
  static inline const std::string kEffectCorrectState = "EffectCorrect_";
  static inline const std::string kEffectFailState = "EffectFail_";

  // The sections list: the row's two texts, the all/none row and the count labels.
  static inline const std::string kRowSectionName = "sectionName";
  static inline const std::string kRowLevelName = "levelName";
  static inline const std::string kAllNoneRow = "ALLNONE";
  static inline const std::string kBasicCount = "Basic Nr";
  static inline const std::string kAdvancedCount = "Advanced Nr";
  static inline const std::string kRemovedCount = "Removed Sections Nr";

  // Named tweens the scene defines and the game plays.
  static inline const std::string kShowButtonTurnImage = "ShowButtonTurnImage";
  static inline const std::string kShowButtonAllLabels = "ShowButtonAllLabels";
  static inline const std::string kShowHelpPlay = "ShowHelpPlay";
  static inline const std::string kShowHelpStudy = "ShowHelpStudy";
  static inline const std::string kShowScorePanel = "ShowScorePanel";
  static inline const std::string kShowGreenScore = "ShowGreenScore";
  static inline const std::string kShowYellowScore = "ShowYellowScore";
  static inline const std::string kShowRedScore = "ShowRedScore";
  static inline const std::string kShowGameOver = "ShowGameOver";
  static inline const std::string kShowNewHighScore = "ShowNewHighScore";
  static inline const std::string kStar1 = "Star1";
  static inline const std::string kStar2 = "Star2";
  static inline const std::string kStar3 = "Star3";
};

}  // namespace quorvex
