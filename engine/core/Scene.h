#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }

  // Every object of the scene, depth first in order; `activeOnly` skips inactive subtrees.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool activeOnly) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
