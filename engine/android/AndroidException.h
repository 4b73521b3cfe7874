#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failure of an Android operation, as the Android side throws it: the Java
// exception's class and message. what() is the full description,
// "<class>: <message>", which is what callers write to the log.
class AndroidException : public std::runtime_error {
 public:
  AndroidException(std::string javaClass, std::string message);

  const std::string& javaClass() const { return javaClass_; }
  const std::string& message() const { return message_; }

 private:
  std::string javaClass_;
  std::string message_;
};

}  // namespace engine
