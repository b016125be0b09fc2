/*
 * Compares the one-line debug text of each UI component with an exact string. A table pairs a
 * function that adds and sets up a component with the text expected from it, and one loop runs all
 * rows, each in a scene of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UIView.h"

using namespace ui;
using ui_test::UiTestScene;

TEST(DebugState, DescribesWhatATesterLooksAtOnOneLine) {
    struct Case {
        const char* name;
        // Returns the base type so that one loop can serve every component. The object keeps the
        // component, so the reference is valid while the scene lives.
        std::function<const engine::Component&(engine::SceneObject&)> make;
        std::string state;
    };
    const std::vector<Case> cases{
        {"text",
         [](engine::SceneObject& o) -> const engine::Component& { return o.AddComponent<Text>("开始"); },
         "\"开始\""},
        {"text with a quote and a line break",
         [](engine::SceneObject& o) -> const engine::Component& {
             // The quote and the line break must come out escaped, or the state would no longer be
             // a single line with a clear end.
             return o.AddComponent<Text>("say \"hi\"\nnow");
         },
         "\"say \\\"hi\\\"\\nnow\""},
        {"image",
         [](engine::SceneObject& o) -> const engine::Component& {
             auto& image = o.AddComponent<Image>("heart");
             // Half filled is printed as 0.50, with two decimals.
             image.SetFillAmount(0.5f);
             return image;
         },
         "sprite=\"heart\" fill=0.50"},
        {"button",
         [](engine::SceneObject& o) -> const engine::Component& { return o.AddComponent<Button>(); },
         "interactable=True"},
        {"toggle",
         [](engine::SceneObject& o) -> const engine::Component& { return o.AddComponent<Toggle>(true); },
         "interactable=True on=True"},
        {"input field",
         [](engine::SceneObject& o) -> const engine::Component& {
             return o.AddComponent<InputField>("1234");
         },
         "\"1234\""},
        {"view", [](engine::SceneObject& o) -> const engine::Component& { return o.AddComponent<UIView>(); },
         "Visible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        auto& o = s.canvas->CreateChild("Item");
        // Compares the whole string, so a change of spacing, order or capitals in a state shows up
        // here.
        EXPECT_EQ(c.make(o).DebugState(), c.state);
    }
}
