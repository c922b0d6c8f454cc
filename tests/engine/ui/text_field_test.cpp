/*
 * Types into a text field through simulated input and checks its value, its focus and the events
 * it reports. FieldScene builds the field, the label that shows its value and a patch to click on,
 * and logs value changes and finished edits in two lists. Focus comes from a tap on the field and
 * decides whether typed text and keys have an effect. Text and keys wait in the input until a
 * frame is stepped, so the helpers step one themselves.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace engine::test {
namespace {

// A name field centred on the screen, its value shown by a child text, and a button-sized
// patch elsewhere to click away on.
struct FieldScene : UiScene {
    SceneObject& object = widget("NameField", {0, 0}, {400, 80});
    TextField& field = object.add<TextField>();
    SceneObject& label = engine.create("Text", &object);
    Text& shown = label.add<Text>();
    // Its centre is at screen (960, 240), well below the field, which covers y from 500 to 580.
    SceneObject& elsewhere = widget("Elsewhere", {0, -300}, {200, 100});
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    FieldScene() {
        // The label lies on top of the field; leaving it out of hit tests lets a tap in the middle
        // land on the field itself.
        shown.raycastTarget = false;
        field.textComponent = &shown;
        field.onValueChanged.addListener([this](const std::string& v) { changes.push_back(v); });
        field.onEndEdit.addListener([this](const std::string& v) { ends.push_back(v); });
        frame();
    }
    void focus() { tap({960, 540}); }
    void type(const std::string& text) {
        engine.input().typeText(text);
        frame();
    }
    void press(Key key) {
        engine.input().keyDown(key);
        frame();
        engine.input().keyUp(key);
        frame();
    }
};

TEST(TextField, TakesTypedTextOnlyWhileFocused) {
    FieldScene s;
    s.type("ignored");
    EXPECT_EQ(s.field.text(), "");

    s.focus();
    EXPECT_TRUE(s.field.isFocused());
    EXPECT_EQ(s.engine.events().selected(), &s.object);
    s.type("Li");
    s.type("小明");
    EXPECT_EQ(s.field.text(), "Li小明");
    EXPECT_EQ(s.shown.text, "Li小明");
    // Two frames of typing give two reports, each with the whole new value; the text typed before
    // the focus gave none.
    EXPECT_EQ(s.changes, (std::vector<std::string>{"Li", "Li小明"}));
}

TEST(TextField, BackspaceRemovesOneWholeCharacter) {
    FieldScene s;
    s.focus();
    s.type("a冒险者");
    s.press(Key::Backspace);
    EXPECT_EQ(s.field.text(), "a冒险");
    s.press(Key::Backspace);
    s.press(Key::Backspace);
    s.press(Key::Backspace);
    EXPECT_EQ(s.field.text(), "");
    s.press(Key::Backspace);  // nothing left: no change reported
    // One change for the typed text and four for the removed characters; the fifth Backspace adds
    // nothing.
    EXPECT_EQ(s.changes.size(), 5u);
}

TEST(TextField, TheLimitCountsCharactersNotBytes) {
    FieldScene s;
    s.field.characterLimit = 4;
    s.focus();
    // Five characters of three bytes each: four are kept, which is 12 bytes, so a limit counted in
    // bytes would cut far earlier.
    s.type("勇敢的骑士");
    EXPECT_EQ(s.field.text(), "勇敢的骑");
    s.type("x");
    EXPECT_EQ(s.field.text(), "勇敢的骑");
    s.press(Key::Backspace);
    // The Backspace left room for one character, so the a fits and the b is dropped.
    s.type("ab");
    EXPECT_EQ(s.field.text(), "勇敢的a");
    // The limit holds for values set from code as well as for typing.
    s.field.setText("12345");
    EXPECT_EQ(s.field.text(), "1234");
}

TEST(TextField, ControlCharactersAreDropped) {
    FieldScene s;
    s.focus();
    s.type("a\tb\nc\x7f");
    EXPECT_EQ(s.field.text(), "abc");
}

TEST(TextField, EnterOrAPressElsewhereEndsTheEdit) {
    struct Case {
        const char* name;
        std::function<void(FieldScene&)> leave;
        bool reported;
    };
    const Case cases[] = {
        {"enter", [](FieldScene& s) { s.press(Key::Enter); }, true},
        {"a click elsewhere",
         [](FieldScene& s) {
             s.tap({960, 240});
         },
         true},
        {"a press on nothing",
         [](FieldScene& s) {
             // The press comes from another pointer than the one that gave the focus, and no
             // widget lies under it.
             s.tap({1800, 1000}, 2);
         },
         true},
        {"hiding the field", [](FieldScene& s) { s.object.setActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScene s;
        s.focus();
        s.type("名字");
        c.leave(s);
        EXPECT_FALSE(s.field.isFocused());
        EXPECT_EQ(s.engine.events().selected(), nullptr);
        // Hiding the field drops the focus without reporting a finished edit, so a listener cannot
        // count on hearing about each edit.
        EXPECT_EQ(s.ends, c.reported ? std::vector<std::string>{"名字"} : std::vector<std::string>{});
        s.type("more");
        EXPECT_EQ(s.field.text(), "名字");
    }
}

TEST(TextField, AFocusedFieldTornDownWithItsSceneCallsNoListener) {
    // Declared outside the block so that it outlives the scene and can still be read after the
    // field is destroyed with the focus on it.
    std::vector<std::string> ends;
    {
        FieldScene s;
        s.field.onEndEdit.addListener([&ends](const std::string& v) { ends.push_back(v); });
        s.focus();
        s.type("x");
    }
    EXPECT_TRUE(ends.empty());
}

TEST(TextField, APressOnTheFocusedFieldKeepsItFocused) {
    FieldScene s;
    s.focus();
    // The second tap must not count as a press elsewhere, which would end the edit and fill the
    // list.
    s.focus();
    EXPECT_TRUE(s.field.isFocused());
    EXPECT_TRUE(s.ends.empty());
}

TEST(TextField, ThePlaceholderShowsWhileEmpty) {
    FieldScene s;
    Text& hint = s.engine.create("Placeholder", &s.object).add<Text>();
    s.field.placeholder = &hint;
    s.field.setText("");
    // The hint is shown and hidden through its component's enabled flag.
    EXPECT_TRUE(hint.enabled());
    s.field.setText("猫");
    EXPECT_FALSE(hint.enabled());
}

}  // namespace
}  // namespace engine::test
