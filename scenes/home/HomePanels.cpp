/*
 * Builds the home scene's language dial, guide and robot area as trees of scene objects with their
 * view components. The helpers place one kind of control each, mostly by panel row; two builders
 * combine them into the user and lock panels, and the three public functions place the results on
 * the screen. Parts are created before the component that uses them, because they are passed to
 * its constructor. Many of those arguments share a type, so their order has to be checked against
 * the constructors by hand.
 */
#include "scenes/home/HomePanels.h"

#include <string>
#include <vector>

#include "l10n/LocalizationParamsManager.h"
#include "media/common/Stepper.h"
#include "media/common/UiBuilder.h"
#include "rx-engine/AddTo.h"
#include "scenes/home/view/CircleView.h"
#include "scenes/home/view/GuideView.h"
#include "scenes/home/view/RobotView.h"
#include "scenes/home/view/panel/lockPanel/FirstPanel.h"
#include "scenes/home/view/panel/lockPanel/ForgetPanel.h"
#include "scenes/home/view/panel/lockPanel/InputPanel.h"
#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/lockPanel/ModifyPanel.h"
#include "scenes/home/view/panel/lockPanel/RetrievePanel.h"
#include "scenes/home/view/panel/lockPanel/SettingPanel.h"
#include "scenes/home/view/panel/userPanel/ConnectPanel.h"
#include "scenes/home/view/panel/userPanel/DetailPanel.h"
#include "scenes/home/view/panel/userPanel/LoginPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"
#include "shell/core/SceneAssembly.h"
#include "ui/Button.h"
#include "ui/FlowGraph.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UIView.h"

namespace vexo::scene::home::HomePanels {
namespace {

using namespace common::UiBuilder;
namespace SceneAssembly = core::SceneAssembly;
using core::SceneAssembly::ViewStart;
using ui::InputField;

// Shared by the nested panels and the robot area that holds them, so they cover each other
// exactly.
constexpr glm::vec2 kPanelSize{320, 440};
// Leaves 20 free on each side of a panel.
constexpr glm::vec2 kRowSize{280, 52};
// Two of these fit in one row at x -72 and 72: they cover -137 to -7 and 7 to 137 of the row's
// -140 to 140.
constexpr glm::vec2 kSmallButton{130, 52};
// No limit: the checks decide on the length, so a short lock password is told why.
constexpr int kPasswordLimit = 0;

// The y of row `i` of a panel, counted from its top.
float Row(int i) {
    // Rows are 62 apart: 52 of height and a gap of 10. Row 0 lies at y 180 and would run into the
    // title, so controls start at row 1, y 118. Row 6, at -192, is the last that fits: its lower
    // edge is at -218 and the panel's at -220.
    return kPanelSize.y * 0.5f - 40.0f - 62.0f * static_cast<float>(i);
}

// Makes one input row: the frame image on the object itself, and the hint and the typed text as
// two children with the same rectangle, so they line up. The hint comes from a localisation term;
// the typed text starts without one.
InputField& Input(engine::SceneObject& parent, const std::string& name, const std::string& hintTerm, int row,
                  bool password) {
    auto& object = Rect(parent, name, {0, Row(row)}, kRowSize);
    Image(object, "input");
    auto& field = object.AddComponent<InputField>();
    field.SetCharacterLimit(password ? kPasswordLimit : 0);
    if (password) field.SetContentType(InputField::ContentType::Password);
    // Inside the field's outline.
    const glm::vec2 inside = kRowSize - glm::vec2{20, 4};
    field.SetPlaceholder(Label(Rect(object, "Placeholder", {0, 0}, inside), hintTerm));
    field.SetTextComponent(Label(Rect(object, "Text", {0, 0}, inside), ""));
    return field;
}

// An x of exactly 0 gives a button of full row width. Another x gives a small one, which leaves
// room for a second at the opposite x.
ui::UIButton& RowButton(engine::SceneObject& parent, const std::string& name, const std::string& term,
                        int row, float x = 0) {
    return Button(parent, name, term, {x, Row(row)}, x == 0 ? kRowSize : kSmallButton);
}

// One inactive child per message, named after it.
engine::SceneObject& Messages(engine::SceneObject& parent, const std::string& termPrefix,
                              const std::vector<std::string>& names, int row) {
    // The messages lie on top of each other in a single row, so no more than one should be active
    // at a time.
    auto& container = Rect(parent, "Messages", {0, Row(row)}, kRowSize);
    for (const auto& name : names) {
        auto& message = Rect(container, name, {0, 0}, kRowSize);
        // The name doubles as the end of the term, so the prefix must end with a slash: TooShort
        // after home/lock/message/ gives home/lock/message/TooShort.
        Label(message, termPrefix + name);
        message.SetActive(false);
    }
    return container;
}

// Makes the background and title a sub-panel starts from. The title covers y 172 to 216, clear of
// row 1, whose upper edge is at 144.
engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name,
                           const std::string& titleTerm) {
    auto& panel = Rect(parent, name, {0, 0}, kPanelSize);
    Image(panel, "panel");
    Label(Rect(panel, "Title", {0, kPanelSize.y * 0.5f - 26}, {kPanelSize.x - 16, 44}), titleTerm);
    return panel;
}

ui::Toggle& Toggle(engine::SceneObject& parent, const std::string& name, const std::string& term,
                   glm::vec2 center, ui::ToggleGroup& group) {
    auto& object = Rect(parent, name, center, kSmallButton);
    Image(object, "toggle");
    auto& toggle = object.AddComponent<ui::Toggle>();
    // The on look over the off look, shown while the toggle is on.
    auto& on = Image(Rect(object, "Checkmark", {0, 0}, kSmallButton), "toggle-on");
    // The checkmark covers the whole toggle and would otherwise catch the clicks meant for it.
    on.SetRaycastTarget(false);
    toggle.SetGraphic(&on);
    toggle.SetGroup(&group);
    Label(Rect(object, "Label", {0, 0}, kSmallButton), term);
    return toggle;
}

// Gives a button made without a term a plain text of its own.
void ButtonText(ui::UIButton& button, const std::string& text) {
    // Relies on a child named Label; without it, or without a Text on it, the button stays as it
    // is.
    if (auto* label = button.GameObject().FindChild("Label"))
        if (auto* t = label->GetComponent<ui::Text>()) t->SetText(text);
}

// Lays out four parts within a row 280 wide: the term from -140 to -28, the minus button from -26
// to 26, the value from 30 to 80 and the plus button from 84 to 136. The value starts empty, and
// its label goes to the Stepper together with both buttons.
common::Stepper& StepperRow(engine::SceneObject& parent, const std::string& name, const std::string& term,
                            int row) {
    auto& object = Rect(parent, name, {0, Row(row)}, kRowSize);
    Label(Rect(object, "Label", {-84, 0}, {112, 52}), term);
    auto& down = Button(object, "Down", "", {0, 0}, {52, 52});
    auto& value = Label(Rect(object, "Value", {55, 0}, {50, 52}), "");
    auto& up = Button(object, "Up", "", {110, 0}, {52, 52});
    // Signs, not words: the same in either script.
    ButtonText(down, "\uFF0D");
    ButtonText(up, "\uFF0B");
    return object.AddComponent<common::Stepper>(down.GetButton(), up.GetButton(), value);
}

// The login, connect and detail panels share one spot and one size, and no call here hides any of
// them. The UserPanel component is added last because it takes all three.
view::panel::userPanel::UserPanel& BuildUserPanel(engine::SceneObject& area) {
    using namespace view::panel::userPanel;
    auto& user = Rect(area, "UserPanel", {0, 0}, kPanelSize);

    auto& loginObject = Panel(user, "LoginPanel", "home/login/title");
    auto& account = Input(loginObject, "AccountInput", "home/login/account", 1, false);
    auto& password = Input(loginObject, "PasswordInput", "home/login/password", 2, true);
    auto& login = RowButton(loginObject, "LoginButton", "home/login/login", 3);
    auto& guest = RowButton(loginObject, "GuestButton", "home/login/guest", 4);
    auto& loginMessages = Messages(loginObject, "home/login/message/",
                                   {"Unconnected", "BadCredentials", "Timeout", "Unknown"}, 5);
    // Both inputs share a type, and so do both buttons: swapping login and guest here would still
    // compile.
    auto& loginPanel = loginObject.AddComponent<LoginPanel>(account, password, login, guest, loginMessages);

    auto& connectObject = Panel(user, "ConnectPanel", "home/connect/title");
    auto& connectPanel = connectObject.AddComponent<ConnectPanel>();

    auto& detailObject = Panel(user, "DetailPanel", "home/detail/title");
    auto& accountText = Label(Rect(detailObject, "AccountText", {0, Row(1)}, kRowSize), "");
    auto& nicknameText = Label(Rect(detailObject, "NicknameText", {0, Row(2)}, kRowSize), "");
    auto& levelText = Label(Rect(detailObject, "LevelText", {0, Row(3)}, kRowSize), "");
    auto& lock = RowButton(detailObject, "LockButton", "home/detail/lock", 4);
    auto& logout = RowButton(detailObject, "LogoutButton", "home/detail/logout", 5);
    auto& detailPanel =
        detailObject.AddComponent<DetailPanel>(accountText, nicknameText, levelText, lock, logout);

    // Takes the panels in another order than they are built in: connect, detail, login.
    return user.AddComponent<UserPanel>(connectPanel, detailPanel, loginPanel);
}

// Stacks six panels on one spot, as the user panel does with its three. Control names such as
// SubmitButton and DetailButton recur, so a search by name has to start from the single panel, not
// from the lock panel.
view::panel::lockPanel::LockPanel& BuildLockPanel(engine::SceneObject& area) {
    using namespace view::panel::lockPanel;
    auto& lock = Rect(area, "LockPanel", {0, 0}, kPanelSize);
    // Shared by the lock panels, so a message such as Wrong needs one translation although three
    // panels have it.
    const std::string prefix = "home/lock/message/";

    auto& firstObject = Panel(lock, "FirstPanel", "home/lock/first/title");
    auto& firstNew = Input(firstObject, "NewPasswordInput", "home/lock/new", 1, true);
    auto& firstAgain = Input(firstObject, "AgainPasswordInput", "home/lock/again", 2, true);
    auto& firstSetting = RowButton(firstObject, "SettingButton", "home/lock/submit", 3);
    auto& firstDetail = RowButton(firstObject, "DetailButton", "home/lock/detail", 4);
    auto& firstMessages = Messages(firstObject, prefix, {"NoMatch", "TooShort"}, 5);
    // Again comes before new and detail before setting, the reverse of the rows above. The
    // compiler would accept either order.
    auto& first =
        firstObject.AddComponent<FirstPanel>(firstAgain, firstNew, firstDetail, firstSetting, firstMessages);

    auto& inputObject = Panel(lock, "InputPanel", "home/lock/input/title");
    auto& inputPassword = Input(inputObject, "PasswordInput", "home/lock/password", 1, true);
    auto& inputSubmit = RowButton(inputObject, "SubmitButton", "home/lock/submit", 2);
    auto& inputForget = RowButton(inputObject, "ForgetButton", "home/lock/forget", 3, -72);
    auto& inputModify = RowButton(inputObject, "ModifyButton", "home/lock/modify", 3, 72);
    auto& inputDetail = RowButton(inputObject, "DetailButton", "home/lock/detail", 4);
    auto& inputMessages = Messages(inputObject, prefix, {"TooShort", "Wrong"}, 5);
    // The four buttons go in as detail, forget, modify, submit, which is not their order on the
    // panel.
    auto& input = inputObject.AddComponent<InputPanel>(inputDetail, inputForget, inputModify, inputSubmit,
                                                       inputPassword, inputMessages);

    auto& modifyObject = Panel(lock, "ModifyPanel", "home/lock/modify/title");
    auto& modifyOld = Input(modifyObject, "OldPasswordInput", "home/lock/old", 1, true);
    auto& modifyNew = Input(modifyObject, "NewPasswordInput", "home/lock/new", 2, true);
    auto& modifyAgain = Input(modifyObject, "AgainPasswordInput", "home/lock/again", 3, true);
    auto& modifySubmit = RowButton(modifyObject, "SubmitButton", "home/lock/submit", 4);
    auto& modifyForget = RowButton(modifyObject, "ForgetButton", "home/lock/forget", 5, -72);
    auto& modifyDetail = RowButton(modifyObject, "DetailButton", "home/lock/detail", 5, 72);
    // This is the fullest panel: its messages take row 6, the last one there is room for.
    auto& modifyMessages = Messages(modifyObject, prefix, {"NoMatch", "TooShort", "Equal", "Wrong"}, 6);
    auto& modify = modifyObject.AddComponent<ModifyPanel>(modifyOld, modifyNew, modifyAgain, modifyForget,
                                                          modifyDetail, modifySubmit, modifyMessages);

    auto& forgetObject = Panel(lock, "ForgetPanel", "home/lock/forget/title");
    auto& forgetPassword = Input(forgetObject, "PasswordInput", "home/lock/account-password", 1, true);
    auto& forgetSubmit = RowButton(forgetObject, "SubmitButton", "home/lock/submit", 2);
    auto& forgetBack = RowButton(forgetObject, "BackButton", "home/lock/back", 3, -72);
    auto& forgetDetail = RowButton(forgetObject, "DetailButton", "home/lock/detail", 3, 72);
    auto& forgetMessages = Messages(forgetObject, prefix, {"Wrong"}, 4);
    auto& forget = forgetObject.AddComponent<ForgetPanel>(forgetBack, forgetDetail, forgetSubmit,
                                                          forgetPassword, forgetMessages);

    auto& retrieveObject = Panel(lock, "RetrievePanel", "home/lock/retrieve/title");
    // Centred on row 2 but 120 high, the text covers y -4 to 116. Row 3 would overlap it, so the
    // button goes to row 4, whose upper edge is at -42.
    auto& contentObject = Rect(retrieveObject, "ContentText", {0, Row(2)}, {kRowSize.x, 120});
    auto& content = Label(contentObject, "home/lock/retrieve");
    // Sits on the text's own object. The panel is given the text and not this component, unlike
    // the guide, which is given its own directly.
    contentObject.AddComponent<l10n::LocalizationParamsManager>();
    auto& retrieveSetting = RowButton(retrieveObject, "SettingButton", "home/lock/setting", 4);
    auto& retrieve = retrieveObject.AddComponent<RetrievePanel>(content, retrieveSetting);

    auto& settingObject = Panel(lock, "SettingPanel", "home/lock/setting/title");
    auto& toggles = Rect(settingObject, "Switch", {0, Row(1)}, kRowSize);
    // One group joins both toggles, so switching one on switches the other off.
    auto& group = toggles.AddComponent<ui::ToggleGroup>();
    auto& on = Toggle(toggles, "OnToggle", "home/lock/on", {-72, 0}, group);
    auto& off = Toggle(toggles, "OffToggle", "home/lock/off", {72, 0}, group);
    auto& use = StepperRow(settingObject, "UseMinutesStepper", "home/lock/use-minutes", 2);
    auto& lockMinutes = StepperRow(settingObject, "LockMinutesStepper", "home/lock/lock-minutes", 3);
    // Row 4 stays empty, which sets the save button apart from the steppers.
    auto& save = RowButton(settingObject, "SaveButton", "home/lock/save", 5);
    auto& setting = settingObject.AddComponent<SettingPanel>(on, off, use, lockMinutes, save);

    return lock.AddComponent<LockPanel>(first, input, modify, forget, retrieve, setting);
}

}  // namespace

view::CircleView& BuildLanguageDial(engine::SceneObject& parent, glm::vec2 screen) {
    // Placed by fractions of the screen: at 1280 by 720 the centre is at about (166, 648), which
    // leaves 16 to the left of the 300 wide dial.
    auto& dial = Rect(parent, "LanguageDial", {screen.x * 0.13f, screen.y * 0.9f}, {300, 60});
    auto& group = dial.AddComponent<ui::ToggleGroup>();
    auto& cn = Toggle(dial, "CnToggle", "home/language/cn", {-72, 0}, group);
    auto& tw = Toggle(dial, "TwToggle", "home/language/tw", {72, 0}, group);
    return dial.AddComponent<view::CircleView>(cn, tw);
}

view::GuideView& BuildGuide(engine::SceneObject& parent, glm::vec2 screen) {
    constexpr glm::vec2 size{300, 300};
    // Raising this also needs a new term for each added page, such as home/guide/p5 for a fifth.
    constexpr int kPages = 4;
    auto& guide = Rect(parent, "Guide", {screen.x * 0.13f, screen.y * 0.45f}, size);
    Image(guide, "panel");
    auto& pages = Rect(guide, "Pages", {0, 20}, {size.x, 220});
    // Counts from 1 because the number goes into the object name, the view name and the term: the
    // second page is Page P2, P2 and home/guide/p2.
    for (int n = 1; n <= kPages; ++n) {
        auto& page = Rect(pages, "Page P" + std::to_string(n), {0, 0}, {size.x, 220});
        auto& view = SceneAssembly::AddView(page, "Guide", "P" + std::to_string(n), ViewStart::Shown);
        view.SetShowAnimation(ui::ViewAnimation::Move(ui::MoveDirection::Right));
        view.SetHideAnimation(ui::ViewAnimation::Move(ui::MoveDirection::Left));
        Label(Rect(page, "Text", {0, 0}, {size.x - 20, 200}), "home/guide/p" + std::to_string(n));
    }
    // The bottom row holds this button from x -144 to -40, the page label from -38 to 38 and the
    // next button from 40 to 144, inside the guide's 150 to each side. Its upper edge at -101
    // stays below the pages, which end at -90.
    auto& previous = Button(guide, "PreviousButton", "home/guide/previous", {-92, -125}, {104, 48});
    auto& next = Button(guide, "NextButton", "home/guide/next", {92, -125}, {104, 48});
    auto& labelObject = Rect(guide, "PageLabel", {0, -125}, {76, 44});
    Label(labelObject, "home/guide/page");
    // Handed to the GuideView, so the view can supply the values that the page label's term needs.
    auto& params = labelObject.AddComponent<l10n::LocalizationParamsManager>();
    return guide.AddComponent<view::GuideView>(previous, next, pages, params);
}

view::RobotView& BuildRobotArea(engine::SceneObject& parent, glm::vec2 screen) {
    // Keeps 20 from the right edge whatever the width: on a screen 1280 wide the centre is at 1100
    // and the right edge at 1260.
    auto& area =
        Rect(parent, "RobotArea", {screen.x - kPanelSize.x * 0.5f - 20, screen.y * 0.45f}, kPanelSize);
    // The view sits on the area that holds both the user and the lock panel, so one Show or Hide
    // covers the two.
    auto& robot = SceneAssembly::AddView(area, "Home", "Robot", ViewStart::Shown);
    robot.SetShowAnimation(ui::ViewAnimation::Fade(0.2));
    robot.SetHideAnimation(ui::ViewAnimation::Fade(0.2));
    auto& userPanel = BuildUserPanel(area);
    auto& lockPanel = BuildLockPanel(area);
    auto& robotView = area.AddComponent<view::RobotView>(lockPanel, userPanel);

    // A child of the parent and not of the area, so hiding the robot view leaves the button in
    // place. Its centre is 36 above the panel's top and it is 56 high, which leaves a gap of 8.
    auto& open =
        Button(parent, "RobotButton", "home/robot/open",
               {screen.x - kPanelSize.x * 0.5f - 20, screen.y * 0.45f + kPanelSize.y * 0.5f + 36}, {200, 56});
    auto& graph = parent.CreateChild("HomeGraph").AddComponent<ui::FlowGraph>("HomeGraph");
    // The nodes keep a reference that they check on use, so entering one after the view has gone
    // does nothing.
    engine::Ref<ui::UIView> robotRef(robot);
    graph.AddNode("RobotViewOpen", [robotRef] {
        if (auto* v = robotRef.Get()) v->Show();
    });
    graph.AddNode("ShipViewOpen", [robotRef] {
        if (auto* v = robotRef.Get()) v->Hide();
    });
    engine::Ref<ui::FlowGraph> graphRef(graph);
    // The click enters the node by name, so this string must match the one given to AddNode. The
    // subscription is tied to the button and ends with it.
    rx::AddTo(open.OnClickAction().Subscribe([graphRef](rx::Unit) {
        if (auto* g = graphRef.Get()) g->GoToNode("RobotViewOpen");
    }),
              open);
    return robotView;
}

}  // namespace vexo::scene::home::HomePanels
