#pragma once

#include <string>

namespace engine {

// A java.util.Locale.
class AndroidLocale {
 public:
  virtual ~AndroidLocale() = default;

  // The BCP 47 tag of the locale ("pt-BR").
  virtual std::string toLanguageTag() const = 0;
};

}  // namespace engine
