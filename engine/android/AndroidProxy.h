#pragma once

#include <string>
#include <utility>

namespace engine {

// A C++ object that the Android side sees as an implementation of a Java
// interface, named by the interface's binary name ("java.lang.Runnable").
// The side checks the name of a proxy handed to it.
class AndroidProxy {
 public:
  explicit AndroidProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~AndroidProxy() = default;
  AndroidProxy(const AndroidProxy&) = delete;
  AndroidProxy& operator=(const AndroidProxy&) = delete;

  const std::string& interfaceName() const { return interfaceName_; }

 private:
  std::string interfaceName_;
};

}  // namespace engine
