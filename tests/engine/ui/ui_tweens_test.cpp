/*
 * Steps tweens of a widget's alpha, an image's fill and a text's characters through a scene frame
 * by frame, checking values midway, at the end, and after the target is destroyed. Callbacks set
 * local flags that tell a finished tween from a dropped one. The typewriter's text at a given
 * progress is also checked directly, without a scene.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

void run(UiScene& s, int frames) {
    for (int i = 0; i < frames; ++i) s.frame();
}

TEST(UiTweens, FadesAndFillsReachTheirGoals) {
    UiScene s;
    Image& bin = *s.widget("Bin", {0, 0}, {100, 100}).get<Image>();
    Text& label = s.engine.create("Label", &s.canvasObject).add<Text>();
    Image& cooldown = *s.widget("Cooldown", {0, 0}, {100, 100}).get<Image>();
    bin.color = {0.2f, 0.4f, 0.6f, 1};
    bool drained = false;
    tweenFade(bin, 0.3f, 0.5f).setEase(Ease::Linear);
    tweenFade(label, 0, 1);
    tweenFillAmount(cooldown, 0, 1.5f).setEase(Ease::Linear).onComplete([&] { drained = true; });

    run(s, 15);  // a quarter second
    // Half the fade has run, so alpha is 1 - 0.35 = 0.65; the fill is a sixth through and near
    // 0.833.
    EXPECT_NEAR(bin.color.a, 1 - 0.7f * 0.5f, 1e-3f);
    EXPECT_NEAR(cooldown.fillAmount(), 1 - 0.25f / 1.5f, 1e-3f);
    run(s, 80);                                           // past every end (frame times add up in floats)
    EXPECT_EQ(bin.color, Color(0.2f, 0.4f, 0.6f, 0.3f));  // only the alpha moved
    EXPECT_EQ(label.color.a, 0);
    EXPECT_EQ(cooldown.fillAmount(), 0);
    EXPECT_TRUE(drained);
}

TEST(UiTweens, ATypewriterShowsWholeCharactersOneByOne) {
    UiScene s;
    Text& line = s.engine.create("Line", &s.canvasObject).add<Text>();
    bool done = false;
    tweenText(line, "<color=red>欢迎</color>来到城堡", 1).setEase(Ease::Linear).onComplete([&] { done = true; });
    std::vector<std::string> seen;
    for (int i = 0; i < 65; ++i) {
        s.frame();
        // Only changes are kept: six visible characters give seven texts, counting the one with
        // bare tags.
        if (seen.empty() || seen.back() != line.text) seen.push_back(line.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "<color=red></color>",
                        "<color=red>欢</color>",
                        "<color=red>欢迎</color>",
                        "<color=red>欢迎</color>来",
                        "<color=red>欢迎</color>来到",
                        "<color=red>欢迎</color>来到城",
                        "<color=red>欢迎</color>来到城堡",
                    }));
    EXPECT_TRUE(done);
}

TEST(UiTweens, ATypewriterOverwritesTheOldTextAndAnEmptyOneClearsIt) {
    // Half of two new characters is one, and it replaces one old character, not one byte.
    EXPECT_EQ(typewriterFrame("abcdef", "你好", 0.5f, true), "你bcdef");
    EXPECT_EQ(typewriterFrame("abcdef", "你好", 1, true), "你好cdef");
    EXPECT_EQ(typewriterFrame("abc", "", 1, true), "abc");

    UiScene s;
    Text& line = s.engine.create("Line", &s.canvasObject).add<Text>();
    line.text = "旧的台词";
    tweenText(line, "新台词", 0);
    s.frame();
    // Three new characters cover the first three of four old ones, so the old last one stays.
    EXPECT_EQ(line.text, "新台词词");
}

TEST(UiTweens, ATweenDiesWithItsWidget) {
    UiScene s;
    SceneObject& o = s.widget("Bin", {0, 0}, {100, 100});
    bool completed = false;
    const Tween fade = tweenFade(*o.get<Image>(), 0, 1).onComplete([&] { completed = true; });
    s.frame();
    // Only the image component goes. The 70 frames after it outlast the 1 s fade, so a surviving
    // tween would have set the flag.
    s.engine.destroy(*o.get<Image>());
    run(s, 70);
    EXPECT_FALSE(fade.active());
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine::test
