#pragma once
// Tweens of interface values, built on the core tweens (platform/core/tween.h): they die with
// the component's object like every tween.

#include "platform/core/tween.h"

namespace qb {

class CanvasGroup;
class Graphic;

Tween TweenFade(CanvasGroup& group, float to, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenAlpha(Graphic& graphic, float to, float duration);

}  // namespace qb
