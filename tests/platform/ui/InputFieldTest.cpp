/*
 * Changes text fields by code, by typing and by tapping, and checks the text, the streams, the
 * focus and the attached labels. SetText notifies, SetTextWithoutNotify does not, and EnterText
 * performs a whole edit from typing to end. The label and the placeholder must follow the text on
 * each of these ways, whether or not subscribers are told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// Places a field on the canvas with the given starting text. The object owns the returned field.
// Tests tap by canvas position, so fields in one scene need rectangles that do not overlap.
InputField& AddField(UiTestScene& s, const std::string& name, engine::Rect rect, std::string text = {}) {
    auto& o = UiTestScene::AddRect(*s.canvas, name, rect);
    o.AddComponent<Image>("field");
    return o.AddComponent<InputField>(std::move(text));
}

}  // namespace

TEST(InputField, ObserveTextStartsWithTheCurrentText) {
    UiTestScene s;
    InputField& field = AddField(s, "Name", {0, 0, 300, 60}, "Ann");
    std::vector<std::string> observed, changes;
    field.ObserveText().Subscribe([&](const std::string& t) { observed.push_back(t); });
    field.OnValueChanged().Subscribe([&](const std::string& t) { changes.push_back(t); });
    field.SetText("Anna");
    // The same text again is no change, so neither stream emits.
    field.SetText("Anna");
    // Alters the text but reaches neither stream, which leaves the last observed value at Anna
    // while the field holds Bo.
    field.SetTextWithoutNotify("Bo");
    EXPECT_EQ(observed, (std::vector<std::string>{"Ann", "Anna"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(field.Text(), "Bo");
    EXPECT_EQ(field.DebugState(), "\"Bo\"");

    // A late subscriber starts from the text as it is now.
    std::vector<std::string> late;
    field.ObserveText().Subscribe([&](const std::string& t) { late.push_back(t); });
    EXPECT_EQ(late, (std::vector<std::string>{"Bo"}));
}

TEST(InputField, TypingChangesTheTextWithinTheLimitAndEndsTheEdit) {
    UiTestScene s;
    InputField& field = AddField(s, "Password", {0, 0, 300, 60});
    // Counts characters, not bytes: four of these Chinese characters take twelve bytes, and a byte
    // limit would cut inside the second one.
    field.SetCharacterLimit(4);
    std::vector<std::string> log;
    field.OnValueChanged().Subscribe([&](const std::string& t) { log.push_back("changed " + t); });
    field.OnEndEdit().Subscribe([&](const std::string& t) { log.push_back("end " + t); });

    field.EnterText("密码一二三");  // five characters, fifteen bytes
    EXPECT_EQ(field.Text(), "密码一二");
    // The text arrives as one change, already cut to the limit, followed by the end of the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"changed 密码一二", "end 密码一二"}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(EventSystem::Instance().SelectedObject(), nullptr);
}

TEST(InputField, ATapFocusesItAndATapElsewhereEndsTheEdit) {
    UiTestScene s;
    InputField& field = AddField(s, "Name", {0, 0, 300, 60});
    AddField(s, "Other", {0, 100, 300, 60});
    int ends = 0;
    field.OnEndEdit().Subscribe([&](const std::string&) { ++ends; });
    s.PointerTap({10, 10});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(EventSystem::Instance().SelectedObject(), &field.GameObject());
    // Lies inside the second field, which covers y from 100 to 160. The first field ends its edit
    // and the selection passes to the other.
    s.PointerTap({10, 110});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, 1);
    ASSERT_NE(EventSystem::Instance().SelectedObject(), nullptr);
    EXPECT_EQ(EventSystem::Instance().SelectedObject()->Name(), "Other");
}

TEST(InputField, APasswordShowsOneBulletACharacterOnItsLabelAndToTheConsole) {
    UiTestScene s;
    InputField& field = AddField(s, "Password", {0, 0, 300, 60}, "ab");
    auto& label = field.GameObject().CreateChild("Text").AddComponent<Text>();
    field.SetTextComponent(label);
    EXPECT_EQ(label.GetText(), "ab") << "a standard field shows its text";

    // The label must be redrawn by the change of type alone, with no new text set.
    field.SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(label.GetText(), "••");
    field.EnterText("密码x1");  // four characters, eight bytes
    EXPECT_EQ(field.Text(), "密码x1") << "the text itself is kept";
    EXPECT_EQ(field.DisplayText(), "••••");
    EXPECT_EQ(label.GetText(), "••••");
    // The debug text uses the masked form as well, so the password does not appear in it; the
    // label is covered because it holds nothing but bullets.
    EXPECT_EQ(field.DebugState(), "\"••••\"");
    EXPECT_EQ(label.DebugState(), "\"••••\"");
    // An empty password shows no bullets, and the label is refreshed even though subscribers are
    // not told.
    field.SetTextWithoutNotify("");
    EXPECT_EQ(label.GetText(), "");
    EXPECT_EQ(field.DebugState(), "\"\"");
}

TEST(InputField, ThePlaceholderShowsOnlyWhileTheFieldIsEmpty) {
    UiTestScene s;
    InputField& field = AddField(s, "Name", {0, 0, 300, 60});
    auto& hint = UiTestScene::AddRect(field.GameObject(), "Placeholder", {0, 0, 300, 60})
                     .AddComponent<Text>("Your name");
    auto& shown = UiTestScene::AddRect(field.GameObject(), "Text", {0, 0, 300, 60}).AddComponent<Text>();
    field.SetTextComponent(shown);
    field.SetPlaceholder(hint);
    EXPECT_TRUE(hint.Enabled());

    // One change of text: how it is set, and whether the hint should be visible afterwards.
    struct Step {
        std::string text;
        bool notify;
        bool hintShown;
    };
    // The steps share one field and alternate between filled and empty, so each must flip the
    // hint. Both setters are tried in both directions.
    for (const Step& step :
         std::vector<Step>{{"Ann", true, false}, {"", true, true}, {"Bo", false, false}, {"", false, true}}) {
        if (step.notify)
            field.SetText(step.text);
        else
            field.SetTextWithoutNotify(step.text);
        EXPECT_EQ(hint.Enabled(), step.hintShown) << '"' << step.text << '"';
        EXPECT_EQ(shown.GetText(), step.text);
    }
    // Typing takes a third way to the text and must hide the hint too.
    field.EnterText("typed");
    EXPECT_FALSE(hint.Enabled());

    // A field that already holds text when its placeholder is given hides it at once.
    InputField& filled = AddField(s, "Filled", {0, 100, 300, 60}, "Cy");
    auto& filledHint = UiTestScene::AddRect(filled.GameObject(), "Placeholder", {0, 0, 300, 60})
                           .AddComponent<Text>("Your name");
    filled.SetPlaceholder(filledHint);
    EXPECT_FALSE(filledHint.Enabled());
}
