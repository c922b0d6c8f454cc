/*
 * Builds widget tweens by handing tweenFloat a way to read a value, a way to write it and the
 * value to reach. The lambdas that touch a widget hold a Ref and test it on each call, so they
 * leave a widget that is gone alone. The typewriter tween moves a share from 0 to 1 and has
 * typewriterFrame rebuild the text from it.
 */
#include "engine/ui/ui_tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

Tween tweenFade(Graphic& graphic, float toAlpha, float duration) {
    const Ref<Graphic> target = &graphic;
    return tweenFloat(
        graphic, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
            if (target) target->color.a = a;
        },
        toAlpha, duration, TweenKind::Fade);
}

Tween tweenFillAmount(Image& image, float to, float duration) {
    const Ref<Image> target = &image;
    return tweenFloat(
        image, [target] { return target ? target->fillAmount() : 0.0f; },
        [target](float v) {
            if (target) target->setFillAmount(v);
        },
        to, duration, TweenKind::FillAmount);
}

std::string typewriterFrame(const std::string& from, const std::string& to, float t, bool richText) {
    const std::size_t total = Text::visibleLength(to, richText);
    const float share = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total);
    // The small allowance keeps float error from holding back a character that is due.
    const auto shown = std::min(total, static_cast<std::size_t>(std::floor(share + 1e-4f)));
    std::string out = Text::visiblePrefix(to, shown, richText);
    // With "WXYZ" over "abcdef" at t 0.5, shown is 2 and the result is "WX" + "cdef".
    out += from.substr(std::min(from.size(), utf8Offset(from, shown)));
    return out;
}

Tween tweenText(Text& text, std::string to, float duration) {
    const Ref<Text> target = &text;
    // The tween drives the share typed, 0 to 1; the text is rebuilt from it each frame.
    auto typed = std::make_shared<float>(0.0f);
    // The two lambdas share one float through typed, which keeps it alive after this function
    // returns. from is copied now because the setter overwrites the widget's text.
    return tweenFloat(
        text, [typed] { return *typed; },
        [target, typed, from = text.text, to = std::move(to)](float t) {
            *typed = t;
            if (target) target->text = typewriterFrame(from, to, t, target->richText);
        },
        1.0f, duration, TweenKind::Typewriter);
}

}  // namespace engine
