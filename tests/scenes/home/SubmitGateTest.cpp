/*
 * Checks that GateSubmit keeps a button unusable until each input field with a character limit
 * holds that many characters. Each case builds a new panel and reads the button three times: right
 * after gating, once both texts are set, and after the first field is emptied again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/home/view/panel/lockPanel/SubmitGate.h"
#include "support/CanvasTestScene.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

using vexo::scene::home::view::panel::lockPanel::GateSubmit;

TEST(SubmitGate, TheButtonWaitsUntilEveryFieldIsFullToItsOwnLimit) {
    struct Case {
        int limitA, limitB;
        const char* textA;
        const char* textB;
        bool usable;
        // A limit of 0 asks nothing of its field: with limits 0 and 4, emptying A leaves the
        // button usable because B still holds "1234"; with 4 and 0 the same edit turns it off.
        bool usableOnceAIsEmptied;
    };
    const std::vector<Case> cases{
        {0, 0, "", "", true, true},  // no limits: always usable, the checks decide
        {4, 4, "123", "1234", false, false},
        {4, 4, "1234", "1234", true, false},
        {4, 4, "密码密码", "abcd", true, false},  // counted in characters
        {4, 0, "1234", "", true, false},
        {0, 4, "", "12", false, false},
        {0, 4, "x", "1234", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.limitA << "/" << c.limitB << " '" << c.textA << "' '" << c.textB << "'");
        testing_support::CanvasTestScene s;
        auto& panel = s.canvas->CreateChild("Panel");
        auto& a = panel.CreateChild("A").AddComponent<ui::InputField>();
        auto& b = panel.CreateChild("B").AddComponent<ui::InputField>();
        a.SetCharacterLimit(c.limitA);
        b.SetCharacterLimit(c.limitB);
        auto& button = panel.CreateChild("Submit").AddComponent<ui::UIButton>();
        GateSubmit(button, button, {a, b});
        // Both fields are still empty here, so one nonzero limit is enough to make the button
        // unusable before any edit.
        EXPECT_EQ(button.Interactable(), c.limitA == 0 && c.limitB == 0) << "from the current texts at once";
        a.SetText(c.textA);
        b.SetText(c.textB);
        EXPECT_EQ(button.Interactable(), c.usable);
        // Every edit is followed.
        a.SetText("");
        EXPECT_EQ(button.Interactable(), c.usableOnceAIsEmptied);
    }
}
