#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/GameSceneLayout.h"

#include <cstddef>

namespace quorvex {

class AllNoneController;
class FitCameraToArea;
class GameConfigController;
class GameController;
class GameOver_PanelViewPresenter;
class HideOnPlay;
class Score_PanelViewPresenter;
class Shake;
class ToFindPrompt;

// The interface objects of a game scene that the rest of the scene is wired to.
struct PanelObjects {
  engine::Canvas* canvas = nullptr;
  // Hides, as the scene starts, the panels that must start hidden.
  HideOnPlay* hideOnPlay = nullptr;
  // The picture's area, which places the camera.
  FitCameraToArea* pictureArea = nullptr;
  // Moves the mask of switched-off sections aside; no control moves it, so it covers the view.
  engine::Slider* maskSlider = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* configText = nullptr;
  engine::Text* text2Find = nullptr;
  ToFindPrompt* toFindPrompt = nullptr;
  // Shakes the to-find card on a miss.
  Shake* toFindShake = nullptr;
  engine::GameObject* startPanel = nullptr;
  engine::GameObject* btnBasic = nullptr;
  engine::GameObject* btnAdvanced = nullptr;
  engine::Toggle* basicLevelToggle = nullptr;
  engine::GameObject* sectionItemTemplate = nullptr;
  engine::GameObject* sectionsListPanel = nullptr;
  AllNoneController* allNone = nullptr;
  GameConfigController* configPanel = nullptr;
  Score_PanelViewPresenter* scorePanel = nullptr;
  engine::Image* imageFrontBack1 = nullptr;
  GameOver_PanelViewPresenter* gameOverPanel = nullptr;
};

// Builds the interface of a game scene on an overlay canvas on the layer
// "UI": the canvas follows the screen's aspect class, the area below the
// title bar splits into the picture's area and the panels' area by the
// screen's shape, and the panels sit in theirs: the to-find card at the top,
// then the start panel (level choice, play, study, the sections button and
// counts) or the panels of a game; the configuration panel with the sections
// list covers everything. Controls are bound to `controller` as scene
// bindings. `accent` colours the title bar.
class PanelsBuilder {
 public:
  PanelsBuilder() = delete;

  static PanelObjects Build(GameController& controller, std::size_t sectionCount, engine::Color accent);
};

// The panels of a game in progress and of its end, in the panels' area: the
// score panel, the controls row and the help hint below the to-find card
// (`below`), and the game-over panel over the whole area (`side`).
class PlayPanelsBuilder {
 public:
  PlayPanelsBuilder() = delete;

  static void Build(PanelObjects& made, GameController& controller, engine::GameObject& side, engine::GameObject& below);
};

}  // namespace quorvex
