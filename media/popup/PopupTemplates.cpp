/*
 * Turns popups.json from the assets folder into popup templates in the ui::PopupDatabase
 * singleton. RegisterPopupTemplates parses the file once and reads each required popup into a
 * PopupSpec through ReadSpec and ReadLabels. It then registers a callback holding that spec, and
 * Build lays out the scene objects when the callback runs. Structural errors in the JSON therefore
 * surface at registration, while the label names an upload popup needs are checked only in Build.
 */
#include "media/popup/PopupTemplates.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "media/common/Countdown.h"
#include "media/common/UiBuilder.h"
#include "media/common/UploadPopup.h"
#include "media/helper/PopupHelper.h"
#include "ui/Image.h"
#include "ui/PopupDatabase.h"
#include "ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"

namespace vexo::common {
namespace {

using helper::PopupHelper;
using nlohmann::json;

// Serves labels and buttons alike: the name goes to the created scene object, the term is what
// Label or Button is given to show.
struct LabelSpec {
    std::string name, term;
};

struct PopupSpec {
    // The picture behind the texts and buttons (none: they stand on the overlay).
    std::string panel;
    std::vector<LabelSpec> labels;
    std::vector<LabelSpec> buttons;
    // ReadSpec assigns every one of these flags and times with its own fallback, so a changed
    // default has to be changed there too.
    bool hideOnAnyButton = true, hideOnClickAnywhere = false, autoHide = false, modal = true,
         uploadPopup = false, countdown = false;
    double autoHideDelay = 0, showSeconds = 0.3, hideSeconds = 0.3;
};

// A missing list is an error, so a popup without buttons must still say "buttons": []. An item
// without a name or term gets an empty string for it.
std::vector<LabelSpec> ReadLabels(const json& j, const std::string& popup, const char* field) {
    std::vector<LabelSpec> out;
    const auto it = j.find(field);
    if (it == j.end() || !it->is_array())
        throw PopupTemplatesError("popups.json: \"" + popup + "\" has no list \"" + field + "\"");
    for (const auto& item : *it)
        out.push_back({item.value("name", std::string()), item.value("term", std::string())});
    return out;
}

PopupSpec ReadSpec(const json& j, const std::string& name) {
    if (!j.is_object()) throw PopupTemplatesError("popups.json: \"" + name + "\" is not an object");
    PopupSpec s;
    s.labels = ReadLabels(j, name, "labels");
    s.buttons = ReadLabels(j, name, "buttons");
    // value() falls back only when the key is absent; a key of the wrong type, such as "modal":
    // "yes", throws a json exception, rethrown here with the popup's name.
    try {
        s.hideOnAnyButton = j.value("hideOnAnyButton", true);
        s.hideOnClickAnywhere = j.value("hideOnClickAnywhere", false);
        s.autoHide = j.value("autoHideAfterShow", false);
        s.autoHideDelay = j.value("autoHideDelay", 0.0);
        s.modal = j.value("modal", true);
        s.showSeconds = j.value("showSeconds", 0.3);
        s.hideSeconds = j.value("hideSeconds", 0.3);
        s.countdown = j.value("countdown", false);
        s.uploadPopup = j.value("uploadPopup", false);
        s.panel = j.value("panel", std::string());
    } catch (const json::exception& e) {
        throw PopupTemplatesError("popups.json: \"" + name + "\": " + e.what());
    }
    return s;
}

void Build(const PopupSpec& spec, engine::SceneObject& root, ui::UIPopup& popup) {
    using namespace UiBuilder;
    const glm::vec2 screen = ScreenSize();
    root.GetTransform().SetPivot({0, 0});
    root.GetTransform().SetSizeDelta(screen);
    // A full-screen overlay: taps anywhere land on the popup.
    auto& overlay = FullScreen(root, "Overlay");
    Image(overlay, "overlay").SetColor({0, 0, 0, 0.5f});

    // Where the labels, the buttons and the digits stand, from the top down.
    constexpr float kLabelHeight = 80, kLabelStep = 90, kButtonRowHeight = 100, kDigitsSize = 240;
    // The first label is centred at 62% of the height and y grows upwards: on a screen 1920 high
    // its centre is 1190.4 and its top edge 1230.4.
    const float labelsTop = screen.y * 0.62f + kLabelHeight / 2;
    const float buttonsY = screen.y * 0.3f, digitsY = screen.y * 0.4f;
    if (!spec.panel.empty()) {
        // Drawn before them, so that every text and button stands on it and not on the dimmed
        // scene, whatever colour that scene has.
        float bottom =
            labelsTop - kLabelStep * static_cast<float>(spec.labels.size()) + kLabelStep - kLabelHeight;
        // The panel reaches down to the lowest element present. With two labels on a height of
        // 1920 the labels end at 1060.4; a button row lowers that to 576 - 50 = 526, and the
        // margin to 498.
        if (!spec.buttons.empty()) bottom = std::min(bottom, buttonsY - kButtonRowHeight / 2);
        if (spec.countdown) bottom = std::min(bottom, digitsY - kDigitsSize / 2);
        constexpr float kMargin = 28;
        const float top = labelsTop + kMargin;
        bottom -= kMargin;
        auto& panel = Rect(root, "Panel", {screen.x / 2, (top + bottom) / 2},
                           {screen.x * 0.6f + 2 * kMargin, top - bottom});
        Image(panel, spec.panel).SetRaycastTarget(false);
    }

    std::vector<engine::Ref<engine::SceneObject>> labels;
    // Label texts by name, for the upload wiring at the end; of two labels with the same name the
    // later one is kept.
    std::map<std::string, ui::Text*> texts;
    float y = labelsTop - kLabelHeight / 2;
    for (const auto& l : spec.labels) {
        auto& object = Rect(root, l.name, {screen.x / 2, y}, {screen.x * 0.6f, kLabelHeight});
        texts[l.name] = &Label(object, l.term);
        // Every label can take a term from the caller, also one whose template text is empty.
        if (!object.GetComponent<l10n::Localize>()) object.AddComponent<l10n::Localize>();
        labels.emplace_back(object);
        y -= kLabelStep;
    }
    popup.SetLabels(std::move(labels));

    std::vector<engine::Ref<ui::UIButton>> buttons;
    if (!spec.buttons.empty()) {
        auto& row = Rect(root, "Buttons", {screen.x / 2, buttonsY}, {screen.x * 0.6f, kButtonRowHeight});
        const float step = 280;
        // Centres the row around 0: two buttons stand at -140 and 140, three at -280, 0 and 280.
        float x = -step * (static_cast<float>(spec.buttons.size()) - 1) / 2;
        for (const auto& b : spec.buttons) {
            buttons.emplace_back(Button(row, b.name, b.term, {x, 0}));
            x += step;
        }
    }
    popup.SetButtons(std::move(buttons));
    popup.SetHideOnAnyButton(spec.hideOnAnyButton);
    popup.SetHideOnClickAnywhere(spec.hideOnClickAnywhere);
    popup.SetAutoHideAfterShow(spec.autoHide);
    popup.SetAutoHideAfterShowDelay(spec.autoHideDelay);
    popup.SetModal(spec.modal);
    popup.SetShowAnimation(ui::ViewAnimation::Fade(spec.showSeconds));
    popup.SetHideAnimation(ui::ViewAnimation::Fade(spec.hideSeconds));
    if (spec.countdown) {
        // The 3-2-1 in the middle of the screen; it hides the popup when it is over.
        auto& digits = Rect(root, "Digits", {screen.x / 2, digitsY}, {kDigitsSize, kDigitsSize});
        auto& three = Image(Rect(digits, "Num3", {0, 0}, {240, 240}), "countdown-3");
        auto& two = Image(Rect(digits, "Num2", {0, 0}, {240, 240}), "countdown-2");
        auto& one = Image(Rect(digits, "Num1", {0, 0}, {240, 240}), "countdown-1");
        // The digit images take no raycasts themselves, like the panel.
        for (ui::Image* digit : {&three, &two, &one}) digit->SetRaycastTarget(false);
        digits.AddComponent<scene::record::component::Countdown>(three, two, one);
    }
    if (spec.uploadPopup) {
        // Checked before the lookups below because operator[] would insert a null pointer for a
        // missing name, which is then dereferenced.
        if (!texts.contains("Title") || !texts.contains("Message"))
            throw PopupTemplatesError("popups.json: the upload popup needs a Title and a Message label");
        texts["Message"]->GameObject().AddComponent<l10n::LocalizationParamsManager>();
        root.AddComponent<UploadPopup>(popup, *texts["Title"], *texts["Message"]);
    }
}

}  // namespace

// Every name in the list must be in the file, and other entries in it are ignored. Templates are
// registered one by one, so those before a faulty entry have already been handed to the database
// when the exception leaves.
void RegisterPopupTemplates(const std::filesystem::path& assetsPath) {
    const auto path = assetsPath / "popups.json";
    const auto text = base::Files::ReadAllText(path);
    if (!text) throw PopupTemplatesError("the assets folder has no popups.json (" + path.string() + ")");
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    const json all = json::parse(*text, nullptr, false);
    if (all.is_discarded() || !all.is_object()) throw PopupTemplatesError("popups.json is not a JSON object");
    auto& database = ui::PopupDatabase::Instance();
    for (const char* name :
         {PopupHelper::Permission, PopupHelper::ArHint, PopupHelper::Upload, PopupHelper::Toast,
          PopupHelper::Quit, PopupHelper::Transition, PopupHelper::Countdown, PopupHelper::DialogCloudOne,
          PopupHelper::DialogCloudTwo, PopupHelper::DialogRecordOne, PopupHelper::DialogRecordTwo}) {
        const auto it = all.find(name);
        if (it == all.end())
            throw PopupTemplatesError(std::string("popups.json has no popup \"") + name + "\"");
        const PopupSpec spec = ReadSpec(*it, name);
        // The spec is captured by value because the callback outlives this loop iteration and the
        // parsed JSON.
        database.RegisterTemplate(
            name, [spec](engine::SceneObject& root, ui::UIPopup& popup) { Build(spec, root, popup); });
    }
}

}  // namespace vexo::common
