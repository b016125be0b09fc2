/*
 * Checks the shared behaviour of panels, views and presenters through small subclasses that record
 * calls or open up inherited members. The panel tests work on three panels under one parent, since
 * showing one may hide the others. The view test follows a game event from its sender to the
 * handler while the view is enabled, disabled and hidden. The presenter test needs no engine, only
 * a bus of its own.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "shell/core/PanelBase.h"
#include "shell/core/PresenterBase.h"
#include "shell/core/ViewBase.h"
#include "support/TestEngine.h"
#include "ui/CanvasGroup.h"
#include "ui/GameEventMessage.h"
#include "ui/InputField.h"
#include "ui/UIView.h"

using testing_support::TestEngine;

namespace {

class TestPanel : public vexo::core::PanelBase {
public:
    explicit TestPanel(engine::SceneObject& o) : PanelBase(o) {}
    // Virtual, so the count also includes the calls that a sibling's Show makes. The default
    // argument is repeated because C++ takes it from the static type of the caller's expression.
    void Hide(bool interactable = true) override {
        ++hides;
        PanelBase::Hide(interactable);
    }
    ui::CanvasGroup& G() const { return Group(); }
    int hides = 0;
};

class TestView : public vexo::core::ViewBase {
public:
    explicit TestView(engine::SceneObject& o) : ViewBase(o) {}
    std::vector<std::string> events;
    // Exposes the UIView that the base class found, so that a test can compare its address.
    ui::UIView* View() const { return _view.Get(); }

protected:
    // Keeps the names in order of arrival, so a lost, repeated or late event shows up in one
    // comparison.
    void GameEventHandler(const ui::GameEventMessage& m) override { events.push_back(m.eventName); }
};

class TestPresenter : public vexo::core::PresenterBase {
public:
    TestPresenter() : PresenterBase(std::make_shared<di::SignalBus>()) {}
    rx::CompositeDisposable& D() { return Disposables; }
};

struct Panels {
    engine::SceneObject* parent;
    TestPanel* a;
    TestPanel* b;
    TestPanel* c;
};

Panels MakePanels(engine::Engine& e) {
    auto& parent = e.CreateObject("Panels");
    auto& a = parent.CreateChild("A").AddComponent<TestPanel>();
    // A sibling without a panel, placed between A and B, so that hiding the others has to step
    // over it and still reach the panels behind.
    parent.CreateChild("NoPanel");
    auto& b = parent.CreateChild("B").AddComponent<TestPanel>();
    auto& c = parent.CreateChild("C").AddComponent<TestPanel>();
    return {&parent, &a, &b, &c};
}

}  // namespace

TEST(PanelBase, ShowHidesOnlyTheSiblingPanelsNeverItself) {
    TestEngine t;
    auto p = MakePanels(t.Engine());
    p.b->Show(true, true);
    EXPECT_EQ(p.a->hides, 1);
    // A count of 0 shows more than the final alpha could: a panel that hid itself and then showed
    // itself would end up looking the same.
    EXPECT_EQ(p.b->hides, 0);
    EXPECT_EQ(p.c->hides, 1);
    EXPECT_FLOAT_EQ(p.b->G().Alpha(), 1);
    EXPECT_TRUE(p.b->G().BlocksRaycasts());
    EXPECT_FLOAT_EQ(p.a->G().Alpha(), 0);
}

TEST(PanelBase, ShowAndHideSetTheCanvasGroup) {
    struct Case {
        const char* what;
        std::function<void(TestPanel&)> act;
        float alpha;
        bool blocks, interactable;
    };
    // Raycasts and interactability are separate. Hide() stops raycasts but leaves the group
    // interactable, while Show(false, false) takes raycasts and is not interactable.
    const std::vector<Case> cases{
        {"Show(false, false)", [](TestPanel& p) { p.Show(false, false); }, 1, true, false},
        {"Hide()", [](TestPanel& p) { p.Hide(); }, 0, false, true},
        {"Hide(false)", [](TestPanel& p) { p.Hide(false); }, 0, false, false},
    };
    for (const auto& c : cases) {
        // A new engine for each row, so no state of one act reaches the next.
        TestEngine t;
        auto p = MakePanels(t.Engine());
        p.a->Hide(true);
        c.act(*p.b);
        EXPECT_FLOAT_EQ(p.b->G().Alpha(), c.alpha) << c.what;
        EXPECT_EQ(p.b->G().BlocksRaycasts(), c.blocks) << c.what;
        EXPECT_EQ(p.b->G().Interactable(), c.interactable) << c.what;
        EXPECT_TRUE(p.b->GameObject().ActiveSelf()) << "a hidden panel's object stays active";
    }
    TestEngine t;
    auto p = MakePanels(t.Engine());
    p.a->hides = 0;
    p.b->Show(false, false);
    EXPECT_EQ(p.a->hides, 0) << "Show without hideOther leaves the others";
}

TEST(PanelBase, ClearEmptiesEveryInputFieldBelowItIncludingLaterOnes) {
    TestEngine t;
    auto p = MakePanels(t.Engine());
    p.c->Clear();  // no fields: nothing happens
    // The fields are added after the panel was built, so Clear has to find them at the moment it
    // is called.
    auto& f1 = p.a->GameObject().CreateChild("F1").AddComponent<ui::InputField>("one");
    // Two levels down, which shows that the search goes beyond direct children.
    auto& deep = p.a->GameObject().CreateChild("Row").CreateChild("F2").AddComponent<ui::InputField>("two");
    auto& own = p.a->GameObject().AddComponent<ui::InputField>("own");
    p.a->Clear();
    EXPECT_EQ(f1.Text(), "");
    EXPECT_EQ(deep.Text(), "");
    EXPECT_EQ(own.Text(), "own") << "the panel's own object is not part of its inputs";
}

TEST(ViewBase, FindsItsViewAndListensOnlyWhileEnabledOnce) {
    TestEngine t;
    auto& root = t->CreateObject("View");
    auto& uiView = root.AddComponent<ui::UIView>();
    // The UIView sits on the parent, so the view has to look upwards from its own object to find
    // it.
    auto& view = root.CreateChild("Game").AddComponent<TestView>();
    EXPECT_EQ(view.View(), &uiView);
    ui::GameEventMessage::SendEvent("one");
    view.SetEnabled(false);
    ui::GameEventMessage::SendEvent("two");
    view.SetEnabled(true);
    ui::GameEventMessage::SendEvent("three");
    // "two" was sent while the view was disabled and is lost, not delivered later. "three" arrives
    // once, so enabling again does not leave a second subscription behind.
    EXPECT_EQ(view.events, (std::vector<std::string>{"one", "three"}));
    view.Hide(true);
    // No frame has been stepped since Hide(true), so the view must be hidden at once, without
    // waiting for an animation.
    EXPECT_EQ(uiView.Visibility(), ui::VisibilityState::Hidden);
    EXPECT_FALSE(view.IsActiveAndEnabled());
    ui::GameEventMessage::SendEvent("four");
    EXPECT_EQ(view.events.size(), 2u) << "a hidden view's object is inactive";
}

TEST(PresenterBase, DisposeEndsTheSubscriptionsAndTwiceIsHarmless) {
    TestPresenter p;
    int ended = 0;
    p.D().Add(rx::Disposable::Create([&] { ++ended; }));
    p.Dispose();
    p.Dispose();
    // The second Dispose must neither fail nor run the ended subscription again.
    EXPECT_EQ(ended, 1);
}
