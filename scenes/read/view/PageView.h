#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/UIView.h"

namespace vexo::scene::read::view {

// The book's pages, cross-faded one at a time, each with its narration, and the models shown
// with their page. The direct children of `pageContainer` are the pages (the first is page 1);
// each carries a canvas group (its fade) and an audio source (its narration), and holds its text
// images in children named "Chinese" and "English". The direct children of `modelContainer` are
// the models; a model belongs to the page whose number stands in its name as a whole number.
class PageView : public engine::Component {
public:
    static constexpr double FadeSeconds = 0.4;
    static constexpr const char* ChineseName = "Chinese";
    static constexpr const char* EnglishName = "English";

    struct Page {
        engine::Ref<ui::CanvasGroup> View;
        engine::Ref<engine::AudioSource> Sound;
    };
    using Clip = std::shared_ptr<engine::AudioClip>;

    PageView(engine::SceneObject& owner, ui::UIView& uiView_, engine::SceneObject& pageContainer_,
             engine::SceneObject& modelContainer_);

    // The number of page objects.
    int TotalPages() const;

    // Which text images show, then clip i becomes page i + 1's narration (pages beyond the clips
    // keep theirs). Own voice shows no text but the last page's Chinese image.
    void SetChineseLanguage(const std::vector<Clip>& clips);
    void SetEnglishLanguage(const std::vector<Clip>& clips);
    void SetCustomLanguage(const std::vector<Clip>& clips);

    // Fades `page` in (its narration starts once it is in) and every other page out (silencing
    // it as its fade starts), in 0.4 s or at once; fades still running from an earlier change
    // are cut short, so a page left before it was in never starts its narration. A number that
    // matches no page fades every page out.
    void ChangePage(int page, bool instantAction);
    // Shows the models of `page` and hides the others.
    void SetModelVisible(int page);
    // Whether a model's name holds `page` as a whole number ("Model-12" belongs to page 12, not
    // to page 1 or 2).
    static bool NameHoldsPage(const std::string& name, int page);

    // Called by the scene assembly: names the pages "ReadPage #n", gives each a canvas group and a silent,
    // non-looping audio source, sets its Chinese text to the term "read/page/n" and shows both
    // its text images; then takes the pages again as a fresh view would.
    void InitChildren();

    // Takes the pages and the text images.
    void Awake() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<engine::SceneObject> pageContainer;
    engine::Ref<engine::SceneObject> modelContainer;

private:
    void Collect();
    void SetTextImages(bool chinese, bool english);
    void AssignClips(const std::vector<Clip>& clips);

    std::map<int, Page> _pages;
    std::vector<engine::Ref<ui::Image>> _chinesePages;
    std::vector<engine::Ref<ui::Image>> _englishPages;
};

}  // namespace vexo::scene::read::view
