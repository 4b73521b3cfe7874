/*
 * Builds the content files, scene objects and input targets that the quiz tests share. QuizContent
 * writes language, section and name files below a directory that is handed to the test runtime.
 * QuizBoard then creates camera, sounds, effects, panel, body and section images before it adds
 * the controller and steps one frame. The content must therefore be on disk before a board is
 * constructed. The remaining helpers turn scene state into plain values such as colours, positions
 * and sound names, so that tests can compare them directly.
 */
#include "QuizTestSupport.h"

#include "engine/services/Audio.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "quiz/Label_ItemViewPresenter.h"
#include "quiz/SectionFiles.h"

#include <fstream>
#include <stdexcept>

namespace quorvex::testsupport {
namespace {

// Only "Not bad..." has a Turkish text; the other seven terms lack one, so a test that switches to
// Turkish meets missing translations. The key "NewHighScore" differs from its English text, which
// shows whether a key or its translation was displayed.
const char* kLanguages = R"({
  "languages": [ { "name": "English", "culture": "en-US" }, { "name": "German", "culture": "de-DE" },
                 { "name": "Turkish", "culture": "tr-TR" } ],
  "terms": {
    "Basic": { "English": "Basic", "German": "Einfach" },
    "Advanced": { "English": "Advanced", "German": "Fortgeschritten" },
    "pts": { "English": "pts", "German": "Pkt." },
    "Perfect!": { "English": "Perfect!", "German": "Perfekt!" },
    "Well Done!": { "English": "Well Done!", "German": "Gut gemacht!" },
    "Not bad...": { "English": "Not bad...", "German": "Nicht schlecht...", "Turkish": "Fena değil..." },
    "You need to study...": { "English": "You need to study...", "German": "Du musst noch lernen..." },
    "NewHighScore": { "English": "New high score!", "German": "Neuer Rekord!" }
  }
})";

// With every pixel white, a renderer's own colour comes out unchanged when it is multiplied with
// the texture.
std::shared_ptr<engine::Texture> WhiteTexture() {
  auto texture = std::make_shared<engine::Texture>(4, 4, "white");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color::White());
  }
  return texture;
}

}  // namespace

// The language file is written at once, so each test that owns a QuizContent has the languages and
// terms before it adds sections.
QuizContent::QuizContent() { WriteResource("Localization/Languages", kLanguages); }

// The path is given without its extension and lands below "resources" with ".json" added. Missing
// folders are created, and an existing file is replaced. Binary mode keeps the text byte for byte
// on every platform. A failed open leaves the stream in a failed state, so the one check after the
// output catches it too, and a test stops there instead of running on absent content.
void QuizContent::WriteResource(const std::string& path, const std::string& text) const {
  const std::filesystem::path file = dir() / "resources" / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void QuizContent::WriteData(const nlohmann::json& data) const {
  WriteResource(SectionFiles::DataPath(kTopicResource), data.dump());
}

// The elements carry a name but no code, so they are matched to the data file by position: the
// first name belongs to the first section. Both arrays must keep the same order.
void QuizContent::WriteNames(const std::string& language, const nlohmann::json& names) const {
  WriteResource(SectionFiles::NamesPath(kTopicResource, language), names.dump());
}

// All values are strings, the level included, because a section can belong to two levels, as "1+2"
// does. The parameters are in another order than the JSON keys, so check the position when passing
// several of them.
nlohmann::json DataElement(const std::string& code, const std::string& color, const std::string& level,
                           const std::string& divided, const std::string& zone) {
  return {{"code", code}, {"level", level}, {"divided", divided}, {"zone", zone}, {"color", color}};
}

nlohmann::json NameElement(const std::string& name) { return {{"name", name}}; }

void MakeCamera(int screenWidth, int screenHeight) {
  engine::Screen::Get().SetSize(screenWidth, screenHeight);
  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  // The orthographic size is half the view's height, so 5 gives 10 units from top to bottom. The
  // width follows from the screen's shape: at 1280 x 640 it is 20 units, with 640 / 10 = 64 pixels
  // per unit. Changing this value shifts every pixel position the tests work out.
  camera.AddComponent<engine::Camera>().orthographicSize = 5.0f;
}

// Needs a main camera, so call it after MakeCamera or after a board has been built.
engine::Vector2 ScreenPointOf(engine::Vector2 world) {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
  return screen.XY();
}

SectionObjects MakeSectionObjects(const std::string& code, engine::GameObject* parent, bool withLabel, bool withMark) {
  SectionObjects objects;
  // The object's name is the bare section code, and label and mark add a prefix to it. These names
  // are how the objects are looked up later, so they must match the codes in the data file.
  objects.image = &engine::GameObject::Create(code, parent);
  auto& renderer = objects.image->AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::Create(WhiteTexture());
  // Fully transparent is the base colour, to which an image returns when its highlight is dropped.
  renderer.color = engine::Color::Clear();
  if (withLabel) {
    objects.label = &engine::GameObject::Create("Label " + code, parent);
    objects.label->AddComponent<Label_ItemViewPresenter>();
    engine::GameObject::Create("Text", objects.label).AddComponent<engine::Text>();
  }
  if (withMark) {
    objects.mark = &engine::GameObject::Create("Section Mark " + code, parent);
    objects.mark->AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::Create(WhiteTexture());
  }
  return objects;
}

// The name order follows the data order, which makes A Alpha and B Beta. Both sections belong to
// level 2, the one StartGame picks on this board, so both can be found there. The hex colours must
// agree with kColorA and kColorB in the key texture, since a touched pixel's colour decides the
// section.
void WriteBoardSections(const QuizContent& content) {
  content.WriteData(nlohmann::json::array({DataElement("A", "FF0000", "1+2"), DataElement("B", "0000FF", "2")}));
  content.WriteNames("English", nlohmann::json::array({NameElement("Alpha"), NameElement("Beta")}));
}

namespace {

void MakeSounds() {
  engine::GameObject& object = engine::GameObject::Create("AudioController");
  object.AddComponent<engine::AudioSource>();
  auto& audio = object.AddComponent<AudioController>();
  // Each clip is named after its event, so tests can count "found", "not_found" or "wrong" in the
  // list of played sounds.
  const auto clip = [](const char* name) { return engine::AudioClip::FromFile(name, std::filesystem::path(name)); };
  audio.soundFound = clip("found");
  audio.soundNotFound = clip("not_found");
  audio.soundWrong = clip("wrong");
  audio.soundGameOver = clip("gameover");
  audio.soundZeroStars = clip("zero_stars");
  // Set explicitly, so that a board does not depend on a preference left by an earlier test.
  engine::Prefs::Get().SetInt("soundsON", 1);
}

void MakeEffect(const std::string& name, const std::string& state) {
  engine::GameObject& effect = engine::GameObject::Create(name);
  effect.AddComponent<engine::SpriteRenderer>();
  engine::AnimationState animation;
  animation.name = state;
  // The effect starts opaque and is fully faded after half a second.
  animation.alphaCurve = {{0.0f, 1.0f}, {0.5f, 0.0f}};
  effect.AddComponent<engine::Animator>().AddState(std::move(animation));
}

}  // namespace

QuizBoard::QuizBoard(engine::TestRuntime& runtime) {
  MakeCamera();
  MakeSounds();
  MakeEffect("EffectCorrect", "EffectCorrect_");
  MakeEffect("EffectFail", "EffectFail_");
  engine::GameObject& toFind = engine::GameObject::CreateWith<engine::RectTransform>("ToFindPanel");
  toFind.tag = "ToFindPanel";
  engine::Text& toFindText = engine::GameObject::CreateWith<engine::RectTransform>("Text2Find", &toFind).AddComponent<engine::Text>();
  engine::GameObject& body = engine::GameObject::Create("Body");
  // The body spans 4 x 2 units around the origin, which is 256 x 128 pixels in the middle of the
  // 1280 x 640 screen. Points outside it are off the board.
  body.AddComponent<engine::BoxCollider2D>().size = {4.0f, 2.0f};
  image1_ = &engine::GameObject::Create("Image1");
  MakeSectionObjects("A", image1_);
  MakeSectionObjects("B", image1_);

  const auto makeKeys = [] {
    auto texture = std::make_shared<engine::Texture>(kKeyWidth, kKeyHeight, "keys");
    for (int y = 0; y < kKeyHeight; ++y) {
      for (int x = 0; x < kKeyWidth; ++x) {
        // The rows with the highest y take the colour that belongs to no section. Below them the
        // left half is A and the right half is B.
        const bool noKey = y >= kKeyHeight - kNoKeyRows;
        texture->SetPixel32(x, y, noKey ? kColorNoKey : (x < kKeyWidth / 2 ? kColorA : kColorB));
      }
    }
    return texture;
  };

  // The controller is added after everything it works with, and its fields are set before the
  // step. The first frame then finds the scene complete, so new objects belong above this line.
  engine::GameObject& holder = engine::GameObject::Create("GameController");
  controller_ = &holder.AddComponent<GameController>();
  controller_->gameID = kTopic;
  controller_->image1 = image1_;
  // Each level gets a texture object of its own with equal pixels, so tests can tell by the
  // pointer which level is in use while the points on A and B stay valid for both.
  controller_->colorsTextureFrontL1 = makeKeys();
  controller_->colorsTextureFrontL2 = makeKeys();
  controller_->text2Find = toFindText;
  runtime.Step();
}

std::string QuizBoard::ToFindText() const { return controller_->text2Find->text; }

// The name must be that of an effect the board has made, "EffectCorrect" or "EffectFail". The
// depth is dropped because a tap fixes only x and y.
engine::Vector2 QuizBoard::EffectPosition(const std::string& effect) {
  return engine::GameObject::Find(effect)->transform().position().XY();
}

std::vector<std::string> PlayedSounds(engine::TestRuntime& runtime) { return runtime.sounds().OneShotNames(); }

// This finds the image by its section code, so no other object in the scene may carry that code as
// its name.
engine::Color QuizBoard::ImageColor(const std::string& code) {
  return engine::GameObject::Find(code)->GetComponent<engine::SpriteRenderer>()->color;
}

engine::GameObject& MakeInterfaceElement(engine::Vector2 center, engine::Vector2 size, int layer) {
  // One event system serves the whole scene, so a second element reuses the one made for the
  // first.
  if (engine::EventSystem::current() == nullptr) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  // The canvas is on the interface layer whatever layer is passed, so a test that varies the layer
  // changes the element alone.
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& element = engine::GameObject::CreateWith<engine::RectTransform>("Element", &canvas);
  element.layer = layer;
  auto& rect = static_cast<engine::RectTransform&>(element.transform());
  // With both anchors in the lower left corner, the anchored position is measured from there in
  // pixels, so callers can pass a screen point as the centre. Equal anchors also make the size
  // delta the element's full size.
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({0.0f, 0.0f});
  rect.SetAnchoredPosition(center);
  rect.SetSizeDelta(size);
  // The image gives the element something for the pointer to hit; an empty rectangle would not
  // shield the picture.
  element.AddComponent<engine::Image>();
  return element;
}

}  // namespace quorvex::testsupport
