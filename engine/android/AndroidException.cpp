/*
 * Builds the exception's what() text from class and message, leaving out the colon when the
 * message is empty.
 */
#include "engine/android/AndroidException.h"

#include <utility>

namespace engine {
namespace {

std::string FullDescription(const std::string& javaClass, const std::string& message) {
  return message.empty() ? javaClass : javaClass + ": " + message;
}

}  // namespace

AndroidException::AndroidException(std::string javaClass, std::string message)
    : std::runtime_error(FullDescription(javaClass, message)),
      javaClass_(std::move(javaClass)),
      message_(std::move(message)) {}

}  // namespace engine
