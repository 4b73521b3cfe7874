/*
 * Gives tests a way into GameController without running a whole scene: static functions that
 * forward to one of its steps, hand out its fields or overwrite them. Nothing is stored here, so a
 * change made through these functions lives in the controller passed in and is seen by its next
 * step.
 */
#pragma once

#include "quiz/GameController.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvex {

// Reaches the game controller's private state and steps for tests and benchmarks.
class GameControllerTestAccess {
 public:
  static void FillSectionsLists(GameController& gc) { gc.FillSectionsLists(); }
  static void LoadSectionsListPanel(GameController& gc) { gc.LoadSectionsListPanel(); }
  static void UpdateSectionNumbers(GameController& gc) { gc.UpdateSectionNumbers(); }
  static std::string ColorToHex(engine::Color32 color) { return GameController::ColorToHex(color); }
  static Section* GetSectionInPosition(GameController& gc, engine::Vector3 position) {
    return gc.GetSectionInPosition(position);
  }

  // A reference to the controller's own table, so sections added through it are found by the hit
  // test.
  static SectionTable& Sections(GameController& gc) { return gc.sectionsByColor; }
  // Searches by the section's code from the first entry on, as the table itself is keyed by
  // colour. The pointer leads into the controller's table; an unknown code gives nullptr.
  static Section* Find(GameController& gc, const std::string& code) {
    for (Section& section : gc.sectionsByColor) {
      if (section.code == code) return &section;
    }
    return nullptr;
  }
  static SectionCodeMap& UserRemovedSections(GameController& gc) { return gc.userRemovedSections; }
  static Section* Marked(const GameController& gc) { return gc.sectionMarked; }
  static Section* Touched(const GameController& gc) { return gc.sectionTouched; }
  static void SetPick(GameController& gc, Section* pick) { gc.sectionMarkedStudyMode = pick; }
  static engine::Vector2 TouchPositionStart(const GameController& gc) { return gc.touchPositionStart; }
  static int TouchCountPrev(const GameController& gc) { return gc.touchCountPrev; }
  static bool GameStarted(const GameController& gc) { return gc.gameStarted; }
  static int CurrentLevel(const GameController& gc) { return gc.currentLevel; }
  static bool BackEnabled(const GameController& gc) { return gc.backEnabled; }
  static bool ListLoadCompleted(const GameController& gc) { return gc.sectionListLoadCompleted; }
  // A borrowed pointer: it does not keep the texture alive, and is null while none is set.
  static const engine::Texture* FrontTexture(const GameController& gc) { return gc.colorsTextureFront.get(); }
  static const engine::Texture* BackTexture(const GameController& gc) { return gc.colorsTextureBack.get(); }

  static void SetGameStarted(GameController& gc, bool started) { gc.gameStarted = started; }
  static void SetDisableTouches(GameController& gc, bool disabled) { gc.disableTouches = disabled; }
  static void SetWaitForBlinking(GameController& gc, bool waiting) { gc.waitForBlinking = waiting; }
  // True makes the hit test read the front colour-key texture, false the back one.
  static void SetActiveImage1(GameController& gc, bool front) { gc.activeImage1 = front; }
  static void SetLayerUI(GameController& gc, int layer) { gc.layerUI = layer; }
  static void SetColorKeyTextures(GameController& gc, std::shared_ptr<engine::Texture> front,
                                  std::shared_ptr<engine::Texture> back) {
    gc.colorsTextureFront = std::move(front);
    gc.colorsTextureBack = std::move(back);
  }
};

}  // namespace quorvex
