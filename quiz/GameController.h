#pragma once

#include "catalogue/AudioController.h"
#include "catalogue/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "players/SectionCodeMap.h"
#include "quiz/Section.h"
#include "quiz/SectionTable.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorvex {

class AllNoneController;
class GameOver_PanelViewPresenter;
class PlayerManager;
class Score_PanelViewPresenter;

// Runs one game scene: its set-up, the pointer input and the hit test, play,
// study and review with their targets, hints, blinking and effects, turning
// the picture, the sections on/off list and the end of a game. Each topic
// scene holds exactly one, with its topic set in the scene.
class GameController : public engine::Component {
 public:
  GameController() = default;
  // A clone keeps the scene's settings and starts afresh, with no sections.
  std::unique_ptr<engine::Component> Clone() const override;

  // Set-up when the scene starts.
  void Start() override;
  // The input gate: touches on a touch device, else the mouse.
  void Update() override;

  // Starts study mode (true) or play mode (false) at the level the basic-level toggle shows.
  void StartGame(bool _studyMode);
  // Input on; runs kStartInputDelaySeconds after StartGame.
  void StartGameAux();
  // Play mode: every section left enabled becomes a target; the others are disabled.
  void FillSections2Find();

  void ShowHelp();
  // Put away by every selection; a no-op once put away.
  void HideHelp();
  // Review after a game: taps pick sections as in study mode.
  void ReviewMode();
  // Shows every enabled section's labels, or hides them again.
  void ShowAllLabels();
  // Turns the picture between its front and back views.
  void TurnImage();
  // Re-reads the section names in the current language (or Latin) and refreshes what shows them.
  void TranslateScreen_Norbex();
  // Reloads this scene for a new game, or goes back to the start scene, through the scene's changer.
  void RestartLevel();
  void GoStart();

  // Bound to each row's toggle of the sections list, with the row as argument.
  void SectionItemChanged(engine::GameObject& option);
  // Stores the switched-off sections and recounts; called when the configuration panel closes.
  void SaveSectionsListPanel();

  static constexpr float kStartInputDelaySeconds = 0.5f;
  static constexpr float kMaxTouchDistance = 20.0f;
  // The to-find panel's slide: how far, and how long each half takes.
  static constexpr float kToFindSlideDistance = 500.0f;
  static constexpr float kNewTargetSlideSeconds = 0.3f;
  static constexpr float kPickSlideSeconds = 0.2f;
  static constexpr float kHideToFindSeconds = 0.5f;
  // A missed section keeps its highlight this long before fading back.
  static constexpr float kMissedFadeDelaySeconds = 2.0f;
  // Each phase of the blinking target.
  static constexpr float kBlinkPhaseSeconds = 0.4f;
  // Misses on a target after which it is hinted and blinks.
  static constexpr std::int32_t kMissesBeforeHint = 2;
  // Depth at which the effects are placed.
  static constexpr float kEffectDepth = -5.0f;
  // The circulatory boy picture's anchored position.
  static constexpr engine::Vector2 kCirculatoryBoyPosition{-4.37f, 0.0f};

 private:
  friend class GameControllerTestAccess;

  // Set-up.
  void ChooseBodyPicture();
  // The front picture the set-up chose: the boy's or the girl's.
  void ShowFrontPicture();
  // Gives the picture (and its shadow) the sprite of `sprites` at avatarNr.
  void ShowPicture(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const char* which);
  // Logs a problem of the scene's content the first time it is met.
  void ReportOnce(const std::string& problem);

  // Section table.
  void FillSectionsLists();
  static std::string ColorToHex(engine::Color32 color);

  // Pointer input and hit test.
  void ManageTouches();
  void ManageMouse();
  void TouchStarted();
  bool OverUIElement(engine::Vector2 position) const;
  void MarkSectionInPosition(engine::Vector3 position);
  void UnmarkSectionMarked();
  Section* GetSectionInPosition(engine::Vector3 position);
  void EnableTouches();

  // Targets and tap judgement.
  void SelectSectionInPosition(engine::Vector3 position);
  void SelectWhileBlinking(engine::Vector3 position);
  void SelectPick(engine::Vector3 position);
  void SelectInPlay(engine::Vector3 position);
  void MissTarget(Section& tapped, engine::Vector3 position);
  void HintTarget();
  void GetNextSection2Find();
  engine::Routine BlinkSection2Find();

  // The to-find panel.
  void ShowSection2FindWithEffects(float inTime);
  void UpdateText2Find();
  void HideSection2FindWithEffects();
  void ClearText2Find();

  // Effects.
  void ShowEffectCorrect(engine::Vector2 position);
  void ShowEffectFail(engine::Vector2 position);
  void PlayEffect(engine::GameObject* effect, const std::string& state, engine::Vector2 position);
  void ShowEffectHint(engine::Vector2 position);
  void HideEffectHint();
  void CenterMap(engine::Vector2 position);
  void PlaySound(GAME_SOUNDS sound);

  // End of a play game.
  void GameOver();

  // Sections on/off list.
  void LoadSectionsListPanel();
  void UpdateSectionNumbers();

  // Private state, not set by the scene.
  std::shared_ptr<engine::Texture> colorsTextureFront;
  std::shared_ptr<engine::Texture> colorsTextureBack;
  SectionTable sectionsByColor;
  // Sections below are links into sectionsByColor, which owns them.
  std::vector<Section*> sections2Find;
  Section* section2Find = nullptr;
  Section* sectionBlinking = nullptr;
  Section* sectionMarked = nullptr;
  Section* sectionMarkedStudyMode = nullptr;
  std::int32_t numberOfFails = 0;
  bool waitForBlinking = false;
  bool finishBlinking = false;
  bool gameStarted = false;
  bool disableTouches = false;
  bool reviewMode = false;
  bool helpHidden = false;
  Section* sectionTouched = nullptr;
  std::int32_t layerUI = 0;
  float startTime = 0.0f;
  SectionCodeMap userRemovedSections;
  std::int32_t currentLevel = 0;
  bool studyMode = false;
  bool showAllLabels = false;
  bool activeImage1 = true;
  bool sectionListLoadCompleted = false;
  bool backEnabled = false;
  std::int32_t avatarNr = 0;
  std::int32_t touchCountPrev = 0;
  engine::Vector2 touchPositionStart;
  float maxDistance = kMaxTouchDistance;
  engine::Ref<engine::GameObject> toFindPanel;
  engine::Ref<AudioController> myAudio;
  engine::Ref<engine::GameObject> scrollPanel;
  engine::Ref<engine::GameObject> effectCorrect;
  engine::Ref<engine::GameObject> effectFail;
  engine::Ref<engine::GameObject> effectHint;
  // The to-find panel's slide away while it runs: a new name stops it.
  engine::TweenHandle hideToFind;
  // The set-up showed the boy's front picture, which the front view keeps.
  bool boyFront = false;
  // Content problems already logged.
  std::set<std::string> reported;

 public:
  // Set by the scene.
  GAME_IDs gameID = SKELETAL_SYSTEM;
  engine::Ref<engine::Text> titleText;
  std::shared_ptr<engine::Texture> colorsTextureFrontL1;
  std::shared_ptr<engine::Texture> colorsTextureBackL1;
  std::shared_ptr<engine::Texture> colorsTextureFrontL2;
  std::shared_ptr<engine::Texture> colorsTextureBackL2;
  engine::Ref<engine::SpriteRenderer> baseImage;
  engine::Ref<engine::SpriteRenderer> baseImageShadow;
  std::vector<std::shared_ptr<engine::Sprite>> frontImageSprite;
  std::vector<std::shared_ptr<engine::Sprite>> backImageSprite;
  std::vector<std::shared_ptr<engine::Sprite>> frontImageSpriteBoy;
  engine::Ref<engine::GameObject> image1;
  engine::Ref<engine::GameObject> image2;
  engine::Ref<engine::Text> text2Find;
  engine::Ref<engine::Text> configText;
  engine::Ref<engine::GameObject> sectionItemTemplate;
  engine::Ref<engine::GameObject> sectionsListPanel;
  engine::Ref<PlayerManager> playerManager;
  engine::Ref<engine::Toggle> basicLevelToggle;
  engine::Ref<Score_PanelViewPresenter> score_PanelViewPresenter;
  std::shared_ptr<engine::Sprite> playerFrontSprite;
  std::shared_ptr<engine::Sprite> playerBackSprite;
  engine::Ref<engine::Image> imageFrontBack1;
  engine::Ref<engine::GameObject> btnBasic;
  engine::Ref<engine::GameObject> btnAdvanced;
  engine::Ref<AllNoneController> allNone;
  engine::Ref<GameOver_PanelViewPresenter> gameOver_PanelViewPresenter;
  engine::Ref<engine::GameObject> confettiPanel;
  // Written every frame by the input gate; the pinch controller reads it.
  bool disablePinch = false;
};

}  // namespace quorvex
