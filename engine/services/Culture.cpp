/*
 * Formats numbers, changes case and compares texts by a culture's rules, using ICU. Each public
 * call takes a culture name, which LocaleOf turns into an ICU locale; a name it cannot parse gets
 * the root locale. Number formats and collators are costly to make, so FormatFor and CollatorFor
 * keep them in maps local to the thread, which need no lock. When ICU fails, numbers fall back to
 * plain decimal text and comparisons to code point order.
 */
#include "engine/services/Culture.h"

#include "engine/core/Log.h"
#include "engine/services/Localization.h"

#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

// The invariant culture writes a percentage as "71 %".
constexpr const char16_t* kInvariantPercentPattern = u"#,##0 %";
// No-break spaces that some cultures put between number and percent sign
// (U+00A0, U+202F); written as ordinary spaces.
constexpr std::array<char16_t, 2> kNoBreakSpaces = {u'\u00A0', u'\u202F'};
// Large enough for the shortest fixed-point form of any double.
constexpr std::size_t kDecimalBufferSize = 512;
// Both limits are compared with a strict "less than", because a value exactly on the half rounds
// away from zero: -0.4 gives "0", but -0.5 gives "-1".
constexpr double kHalf = 0.5;
constexpr float kHalfPercent = 0.005f;

icu::Locale LocaleOf(std::string_view culture) {
  if (culture.empty()) return icu::Locale::getRoot();
  std::string tag(culture);
  // Language tags are separated by hyphens, so "de_DE" is accepted as "de-DE".
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

enum class NumberStyle { Number, Percent };

std::unique_ptr<icu::DecimalFormat> MakeFormat(std::string_view culture, NumberStyle style) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = LocaleOf(culture);
  std::unique_ptr<icu::NumberFormat> made(style == NumberStyle::Percent ? icu::NumberFormat::createPercentInstance(locale, status)
                                                                         : icu::NumberFormat::createInstance(locale, status));
  auto* decimal = dynamic_cast<icu::DecimalFormat*>(made.get());
  if (U_FAILURE(status) || decimal == nullptr) return nullptr;
  // Ownership passes to `format` only after the checks. On the early return above, `made` still
  // owns the object and deletes it.
  made.release();
  std::unique_ptr<icu::DecimalFormat> format(decimal);

  if (style == NumberStyle::Percent) {
    icu::UnicodeString pattern;
    if (culture.empty()) {
      pattern = kInvariantPercentPattern;
    } else {
      // Only the pattern around the number is changed. Group separators come from the locale's
      // symbols, so a culture that groups with a no-break space keeps it.
      format->toPattern(pattern);
      for (char16_t space : kNoBreakSpaces) pattern.findAndReplace(icu::UnicodeString(space), u" ");
    }
    // Applying a pattern also resets fraction digits and grouping, so the settings below must come
    // after it.
    format->applyPattern(pattern, status);
    if (U_FAILURE(status)) return nullptr;
  }
  format->setMinimumFractionDigits(0);
  format->setMaximumFractionDigits(0);
  format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);  // away from zero by magnitude
  format->setGroupingUsed(true);
  format->setMinimumGroupingDigits(1);  // "1.235" also where a culture would write "1235"
  return format;
}

// The returned pointer belongs to this thread's map and stays valid until the thread ends, as
// entries are never removed. A failed format is stored as null too, so it is not built again at
// each call.
const icu::DecimalFormat* FormatFor(std::string_view culture, NumberStyle style) {
  thread_local std::map<std::pair<std::string, NumberStyle>, std::unique_ptr<icu::DecimalFormat>> formats;
  auto key = std::make_pair(std::string(culture), style);
  auto it = formats.find(key);
  if (it == formats.end()) it = formats.emplace(std::move(key), MakeFormat(culture, style)).first;
  return it->second.get();
}

const icu::Collator* CollatorFor(std::string_view culture) {
  // std::less<> lets find take the string_view directly, so a string is made only when a culture
  // is first added.
  thread_local std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>> collators;
  auto it = collators.find(culture);
  if (it == collators.end()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(culture), status));
    if (U_FAILURE(status)) collator.reset();
    it = collators.emplace(std::string(culture), std::move(collator)).first;
  }
  return it->second.get();
}

// The shortest decimal text that reads back as `value`, so that rounding sees
// the number as written (0.005f is "0.005", not 0.00499999988...).
template <class Number>
std::string ShortestDecimal(Number value) {
  std::array<char, kDecimalBufferSize> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

template <class Number>
std::string Format(Number value, std::string_view culture, NumberStyle style) {
  const icu::DecimalFormat* format = FormatFor(culture, style);
  if (format == nullptr) {
    Log::Error("Culture: no number format for \"" + std::string(culture) + "\"");
    return ShortestDecimal(value);
  }
  icu::UnicodeString text;
  // Infinity and NaN have no decimal digits to hand over as text, so they are formatted as
  // doubles.
  if (!std::isfinite(value)) {
    format->format(static_cast<double>(value), text);
  } else {
    UErrorCode status = U_ZERO_ERROR;
    // Passing text instead of a double keeps the rounding true to the written number. 0.285f is
    // stored as about 0.28499999642, which would give 28 percent; as "0.285" it is 28.5 percent
    // and rounds to 29.
    format->format(icu::StringPiece(ShortestDecimal(value)), text, nullptr, status);
    if (U_FAILURE(status)) {
      // Clears what the failed attempt may have left, since format appends to the text.
      text.remove();
      format->format(static_cast<double>(value), text);
    }
  }
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

// string_view compares bytes as unsigned values, and for UTF-8 that is the same as code point
// order. The result is narrowed to -1, 0 or 1 to match what the collator returns.
int CodePointOrder(std::string_view a, std::string_view b) {
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

std::string Culture::ToUpper(std::string_view text, std::string_view culture) {
  // Case is changed on the whole text, not byte by byte, because the result can differ in length:
  // "ß" becomes "SS".
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  unicode.toUpper(LocaleOf(culture));
  std::string upper;
  unicode.toUTF8String(upper);
  return upper;
}

std::string Culture::FormatN0(double value, std::string_view culture) {
  // A value that rounds to zero is written "0", never "-0".
  if (std::fabs(value) < kHalf) value = 0.0;
  return Format(value, culture, NumberStyle::Number);
}

std::string Culture::FormatP0(float fraction, std::string_view culture) {
  // Keeps a small negative fraction from showing a minus sign: -0.004f is written as zero percent,
  // while -0.005f still becomes minus one.
  if (std::fabs(fraction) < kHalfPercent) fraction = 0.0f;
  return Format(fraction, culture, NumberStyle::Percent);
}

std::string Culture::FromLocaleName(std::string_view locale) {
  // Drops the encoding and the modifier, so "de_DE.UTF-8" and "de_DE@euro" both leave "de_DE".
  // With neither present, find_first_of returns npos and the whole name is kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return std::string(kInvariant);
  std::string culture(locale);
  const std::size_t separator = culture.find_first_of("_-");
  for (std::size_t i = 0; i < culture.size(); ++i) {
    const auto c = static_cast<unsigned char>(culture[i]);
    if (i == separator) {
      culture[i] = '-';
    } else {
      // Letters before the first separator become lower case and those after it upper case, so
      // "PT_br" gives "pt-BR". Only the first separator is rewritten; LocaleOf replaces later
      // underscores.
      culture[i] = static_cast<char>(separator != std::string::npos && i > separator ? std::toupper(c) : std::tolower(c));
    }
  }
  return culture;
}

std::string Culture::Current() { return FromLocaleName(Localization::SystemLocaleName()); }

int Culture::Compare(std::string_view a, std::string_view b, std::string_view culture) {
  const icu::Collator* collator = CollatorFor(culture);
  if (collator == nullptr) return CodePointOrder(a, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return CodePointOrder(a, b);
  return static_cast<int>(result);
}

}  // namespace engine
