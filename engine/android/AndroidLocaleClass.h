#pragma once

#include "engine/android/AndroidLocale.h"
#include "engine/android/AndroidRef.h"

#include <string>

namespace engine {

// The class java.util.Locale.
class AndroidLocaleClass {
 public:
  virtual ~AndroidLocaleClass() = default;

  // The locale of a BCP 47 tag (hyphens, not underscores).
  virtual AndroidRef<AndroidLocale> forLanguageTag(const std::string& languageTag) = 0;
};

}  // namespace engine
