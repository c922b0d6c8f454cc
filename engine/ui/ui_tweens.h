#pragma once
// Tweens of interface widgets, on the generic tween machinery: each starts from the
// current value, runs on game time with the default ease unless setEase says otherwise,
// and dies with its widget.
//
//   tweenFade(binImage, 0.3f, 0.5f);
//   tweenFillAmount(cooldown, 0, 1.5f).onComplete([this] { Can_Jump = true; });
//   tweenText(line, "勇士，欢迎来到城堡", 0.6f);

#include <string>

#include "engine/tween/tween.h"

namespace engine {

class Graphic;
class Image;
class Text;

/// The alpha of an image or a text; the colour stays.
Tween tweenFade(Graphic& graphic, float toAlpha, float duration);
/// An image's fill amount, in [0, 1].
Tween tweenFillAmount(Image& image, float to, float duration);
/// Typewriter text: the new text appears character by character (whole code points, markup
/// kept whole) over the duration. Characters of the old text not yet overwritten stay.
Tween tweenText(Text& text, std::string to, float duration);

/// One frame of a typewriter: `to`'s first characters up to the share t of its characters,
/// then what is left of `from` past them.
std::string typewriterFrame(const std::string& from, const std::string& to, float t, bool richText);

}  // namespace engine
