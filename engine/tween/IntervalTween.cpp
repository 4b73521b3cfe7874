/*
 * Turns a negative length into zero, so Duration() never goes below zero.
 */
#include "engine/tween/IntervalTween.h"

namespace engine {

IntervalTween::IntervalTween(float seconds) : seconds_(seconds < 0.0f ? 0.0f : seconds) {}

}  // namespace engine
