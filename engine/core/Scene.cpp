/*
 * Walks a scene's object trees depth first, each parent before its children, with a recursive
 * helper started at every root.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit, bool activeOnly) {
  if (activeOnly && !object.activeInHierarchy()) return;
  visit(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(object.GetChild(i), visit, activeOnly);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool activeOnly) const {
  // Indexing with a fresh size on each step keeps the walk valid when a visit adds a root, which
  // could invalidate iterators.
  for (std::size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit, activeOnly);
}

}  // namespace engine
