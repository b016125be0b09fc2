#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreenWalk.h"
#include "base/Files.h"
#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "media/helper/PopupHelper.h"
#include "render/TextLayout.h"
#include "render/TextRasterizer.h"
#include "render/Utf8.h"
#include "support/AppHarness.h"
#include "ui/Image.h"
#include "ui/Text.h"

using testing_support::AppHarness;

namespace {

// Where a text stands and how it is laid out there, as last seen at its largest.
struct Slot {
    render::TextPlacement placement;
    int pixelSize = 0;
};

// Every localised text the app's scenes and popups make, by path, and the terms each was seen
// showing; pictures that take a term (page texts, model labels) apart.
struct Survey {
    std::map<std::string, Slot> slots;
    std::map<std::string, std::set<std::string>> pathsByTerm;
    std::set<std::string> pictureTerms;

    void Take(engine::Engine& engine) {
        screen_walk::Walk(engine, [this](engine::SceneObject& object, const std::string& path) {
            const auto* localize = object.GetComponent<l10n::Localize>();
            if (!localize) return;
            const auto* text = object.GetComponent<ui::Text>();
            if (!text) {
                if (object.GetComponent<ui::Image>() && !localize->Term().empty())
                    pictureTerms.insert(localize->Term());
                return;
            }
            if (!localize->Term().empty()) pathsByTerm[localize->Term()].insert(path);
            const auto& t = text->GetTransform();
            const float scale = std::abs(t.LossyScale().y);
            engine::Rect rect = t.WorldRect();
            if (!(scale > 0)) {
                // Scaled to nothing until it is shown (a button that pops up): where it stands at
                // its own size.
                const glm::vec3 at = t.Position();
                const glm::vec2 size = t.SizeDelta(), pivot = t.Pivot();
                rect = {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
            }
            const int size = static_cast<int>(
                std::lround(static_cast<float>(text->FontSize()) * (scale > 0 ? scale : 1.0f)));
            Slot& slot = slots[path];
            if (size < slot.pixelSize || (!(scale > 0) && slot.pixelSize > 0)) return;
            slot.pixelSize = size;
            slot.placement = {rect, text->Alignment(), text->HorizontalOverflow(), text->VerticalOverflow()};
        });
    }
};

// Terms the code sets on a text at run time (a term, or every term under a prefix ending in
// "/"), and the text that shows them.
struct ShownAt {
    std::string termPrefix;  // or the term itself
    std::string path;
};
const std::vector<ShownAt> kShownAt = {
    {"popup/message/", "Popups/DialogRecordTwo/Message"},
    {"popup/read/", "Popups/DialogRecordOne/Message"},
    {"popup/cloud/", "Popups/DialogCloudTwo/Message"},
    {"popup/upload/text/upload", "Popups/Upload/Title"},
    {"popup/upload/text/failure", "Popups/Upload/Title"},
    {"popup/upload/text/success", "Popups/Upload/Title"},
    {"popup/upload/text/progress", "Popups/Upload/Message"},
    {"popup/upload/text/continue", "Popups/Upload/Message"},
    {"show/picture/", "Popups/Toast/Message"},
    {"game/question/0", "Game/Canvas/MiniGameView/MemoryGame/Question"},
    {"game/question/1", "Game/Canvas/MiniGameView/MemoryGame/Question"},
    {"game/question/10", "Game/Canvas/MiniGameView/ArGame/Question"},
};

// Terms no text of the app shows.
const std::set<std::string> kShownNowhere = {
    "app/name",               // the product's name, for the platform's own use
    "console/title",          // the debug console, shown only in a debug build
    "record/label/recorded",  // the page list marks a recorded page with a picture
};
// Terms that name a picture in each language (page texts, model labels), not a text.
const std::vector<std::string> kPictureTermPrefixes = {"show/label/", "read/page/", "record/page/"};

bool IsPictureTerm(const std::string& term) {
    return std::any_of(kPictureTermPrefixes.begin(), kPictureTermPrefixes.end(),
                       [&term](const std::string& prefix) { return term.starts_with(prefix); });
}

// Each parameter at the widest value it takes in use.
std::string WithParameters(std::string text) {
    static const std::map<std::string, std::string> widest = {
        {"Progress", "100"},  {"Count", "32"},       {"Total", "32"},
        {"Time", "23:59:59"}, {"CurrentPage", "32"}, {"TotalPages", "32"},
        {"MaxHeart", "10"},   {"Heart", "3"},        {"Password", "12345678"},
    };
    for (std::size_t open = text.find("{["); open != std::string::npos; open = text.find("{[", open)) {
        const std::size_t close = text.find("]}", open);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 2, close - open - 2);
        const auto it = widest.find(name);
        const std::string value = it == widest.end() ? "00" : it->second;
        text.replace(open, close + 2 - open, value);
        open += value.size();
    }
    return text;
}

void Frames(AppHarness& app, Survey& survey, int frames) {
    for (int i = 0; i < frames; i += 5) {
        app.Run("frames 5");
        survey.Take(app.Engine());
    }
}

}  // namespace

// Every term of both languages, laid out in each text that shows it (found by building every
// scene and popup of the app and walking their trees), shows whole: no text dropped, none cut.
TEST(TermFit, EveryTermOfBothLanguagesFitsTheTextsThatShowIt) {
    AppHarness app;
    Survey survey;
    survey.Take(app.Engine());
    Frames(app, survey, 300);
    app.Run("tap Popups/ArHint/Buttons/Ok");
    Frames(app, survey, 300);
    for (const char* scene : {"Read", "Record", "Game", "Show", "Cloud", "Home"}) {
        app.Run(std::string("scene ") + scene);
        Frames(app, survey, 360);
    }
    using vexo::helper::PopupHelper;
    PopupHelper::ShowRecordDialogOnePopup("", nullptr);
    PopupHelper::ShowRecordDialogTwoPopup("", nullptr, nullptr);
    PopupHelper::ShowCloudDialogOnePopup("", nullptr);
    PopupHelper::ShowCloudDialogTwoPopup("", nullptr, nullptr);
    PopupHelper::ShowUploadPopup(nullptr, nullptr, nullptr, nullptr);
    PopupHelper::ShowToastPopup(0);
    PopupHelper::ShowQuitPopup(nullptr, nullptr);
    PopupHelper::ShowPermissionPopup(nullptr);
    PopupHelper::ShowCountdownPopup(nullptr);
    Frames(app, survey, 30);
    app.Run("scene Locked");
    Frames(app, survey, 360);

    auto& texts = render::TextRasterizer::Of(app.Engine());
    ASSERT_TRUE(texts.Ready());
    auto& glyphs = *texts.Glyphs();
    int checked = 0;
    for (const char* language : {"zh-CN", "zh-TW"}) {
        const auto file = base::Files::ReadAllText(AppHarness::Defaults().assetsPath / "localization" /
                                                   (std::string(language) + ".json"));
        ASSERT_TRUE(file) << language;
        const auto terms = nlohmann::json::parse(*file);
        for (const auto& [term, value] : terms.items()) {
            if (survey.pictureTerms.contains(term) || IsPictureTerm(term) || kShownNowhere.contains(term))
                continue;
            std::set<std::string> paths;
            if (const auto it = survey.pathsByTerm.find(term); it != survey.pathsByTerm.end())
                paths = it->second;
            for (const auto& shown : kShownAt)
                if (shown.termPrefix.ends_with('/') ? term.starts_with(shown.termPrefix)
                                                    : term == shown.termPrefix)
                    paths.insert(shown.path);
            EXPECT_FALSE(paths.empty()) << language << ": no text shows \"" << term << "\"";
            const std::string text = WithParameters(value.get<std::string>());
            for (const auto& path : paths) {
                const auto slot = survey.slots.find(path);
                if (slot == survey.slots.end()) {
                    ADD_FAILURE() << language << ": \"" << term << "\" is shown at " << path
                                  << ", which no scene made";
                    continue;
                }
                const auto arranged = render::TextLayout::Arrange(
                    glyphs, render::DecodeUtf8(text), slot->second.pixelSize, slot->second.placement);
                const engine::Rect& r = slot->second.placement.rect;
                EXPECT_FALSE(arranged.glyphs.empty() || arranged.cut)
                    << language << ": \"" << term << "\" (" << text << ") is cut at " << path << " ("
                    << r.width << " by " << r.height << " at " << slot->second.pixelSize << " px"
                    << (arranged.glyphs.empty() ? ", nothing drawn" : "") << ")";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 300);
}
