/*
 * Keeps the pages in a map from page number to fade group and sound, beside two flat lists of text
 * images, all filled by Collect from the page container. Choosing a narration switches the text
 * images and hands out the clips; ChangePage then fades between the pages and drives their sounds
 * from the tween callbacks. The other methods work on these stored references, so Collect has to
 * run again when components are added to the pages.
 */
#include "scenes/read/view/PageView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "tween/Tweening.h"

namespace vexo::scene::read::view {
namespace {

// The page's fade of its canvas group to `alpha`, found again by the group.
tween::Tween Fade(ui::CanvasGroup& group, float alpha, double duration) {
    // The tween's callbacks hold a Ref and test it on each use: with the group gone they read 0
    // and write nothing.
    engine::Ref<ui::CanvasGroup> ref(group);
    return tween::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                            [ref](float a) {
                                if (auto* g = ref.Get()) g->SetAlpha(a);
                            },
                            alpha, duration)
        .SetEase(tween::Ease::OutQuad)
        .SetTarget(group);
}

}  // namespace

PageView::PageView(engine::SceneObject& owner, ui::UIView& uiView_, engine::SceneObject& pageContainer_,
                   engine::SceneObject& modelContainer_)
    : Component(owner), uiView(uiView_), pageContainer(pageContainer_), modelContainer(modelContainer_) {}

void PageView::Awake() {
    Collect();
}

void PageView::Collect() {
    _pages.clear();
    _chinesePages.clear();
    _englishPages.clear();
    int number = 0;
    for (auto* child : pageContainer->Children()) {
        ++number;
        // A page that lacks a component still takes its number, so the numbering follows the child
        // order alone. Users of the entry test each reference.
        _pages[number] =
            Page{child->GetComponent<ui::CanvasGroup>(), child->GetComponent<engine::AudioSource>()};
    }
    // Depth first, so page 1's text images come first.
    for (auto* object : pageContainer->Descendants(true, false)) {
        // SetCustomLanguage counts on this order when it takes the back of the Chinese list as the
        // last page's image.
        if (object->Name() == ChineseName)
            for (auto* image : object->GetComponents<ui::Image>()) _chinesePages.emplace_back(image);
        else if (object->Name() == EnglishName)
            for (auto* image : object->GetComponents<ui::Image>()) _englishPages.emplace_back(image);
    }
}

int PageView::TotalPages() const {
    return pageContainer->ChildCount();
}

void PageView::SetTextImages(bool chinese, bool english) {
    for (const auto& image : _chinesePages)
        if (auto* i = image.Get()) i->SetEnabled(chinese);
    for (const auto& image : _englishPages)
        if (auto* i = image.Get()) i->SetEnabled(english);
}

void PageView::SetChineseLanguage(const std::vector<Clip>& clips) {
    SetTextImages(true, false);
    AssignClips(clips);
}

void PageView::SetEnglishLanguage(const std::vector<Clip>& clips) {
    SetTextImages(false, true);
    AssignClips(clips);
}

void PageView::SetCustomLanguage(const std::vector<Clip>& clips) {
    SetTextImages(false, false);
    // Has to follow the call above, which switches every text image off, this one included.
    if (!_chinesePages.empty())
        if (auto* last = _chinesePages.back().Get()) last->SetEnabled(true);
    AssignClips(clips);
}

void PageView::AssignClips(const std::vector<Clip>& clips) {
    // With 5 clips for 3 pages, indexes 0 to 2 go to pages 1 to 3; index 3 asks for page 4, finds
    // none, logs one error and ends the loop.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const int page = static_cast<int>(i) + 1;
        const auto it = _pages.find(page);
        if (it == _pages.end()) {
            base::Log::Error(
                fmt::format("PageView: {0} clips for {1} pages; the clips from page {2} on have "
                            "no page and are left out",
                            clips.size(), _pages.size(), page));
            return;
        }
        if (auto* sound = it->second.Sound.Get()) sound->SetClip(clips[i]);
    }
}

void PageView::ChangePage(int page, bool instantAction) {
    const double duration = instantAction ? 0 : FadeSeconds;
    for (const auto& [number, entry] : _pages) {
        auto* group = entry.View.Get();
        if (!group) continue;
        tween::KillTweensOf(*group);
        // A copy for the callbacks, which may run after a later Collect has cleared the map that
        // `entry` refers to.
        const engine::Ref<engine::AudioSource> sound = entry.Sound;
        if (number == page) {
            // Asking for the page already shown therefore restarts its narration when the fade
            // ends.
            Fade(*group, 1, duration).OnComplete([sound] {
                if (auto* s = sound.Get()) {
                    s->Stop();
                    s->Play();
                }
            });
        } else {
            Fade(*group, 0, duration).OnStart([sound] {
                if (auto* s = sound.Get()) s->Stop();
            });
        }
    }
    // The models switch at once, without waiting for the fade.
    SetModelVisible(page);
}

// Compares each run of digits in the name as text, so a very long run cannot overflow an integer.
// For "Model-012" and page 12 the run is cut to "12" and matches; for page 1 the whole "12" is
// compared and fails.
bool PageView::NameHoldsPage(const std::string& name, int page) {
    if (page < 0) return false;
    const std::string wanted = std::to_string(page);
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] < '0' || name[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
        // The run of digits as a number: leading zeros do not count ("07" is 7).
        std::size_t first = i;
        while (first + 1 < end && name[first] == '0') ++first;
        // One digit is kept even when all are zeros, so "000" stands for 0.
        if (name.compare(first, end - first, wanted) == 0) return true;
        i = end;
    }
    return false;
}

void PageView::SetModelVisible(int page) {
    // A name with two numbers, such as "Tree 3 4", shows on both pages; a name without digits is
    // hidden on every page.
    for (auto* model : modelContainer->Children()) model->SetActive(NameHoldsPage(model->Name(), page));
}

void PageView::InitChildren() {
    int n = 0;
    for (auto* child : pageContainer->Children()) {
        ++n;
        child->SetName(fmt::format("ReadPage #{0}", n));
        // Components already present are kept, so a second run adds no duplicates.
        if (!child->GetComponent<ui::CanvasGroup>()) child->AddComponent<ui::CanvasGroup>();
        auto* sound = child->GetComponent<engine::AudioSource>();
        if (!sound) sound = &child->AddComponent<engine::AudioSource>();
        sound->SetLoop(false);
        sound->SetPlayOnAwake(false);
        if (auto* chinese = child->FindChild(ChineseName)) {
            auto* localize = chinese->GetComponent<l10n::Localize>();
            if (!localize) localize = &chinese->AddComponent<l10n::Localize>();
            localize->SetTerm(fmt::format("read/page/{0}", n));
            chinese->SetActive(true);
        }
        if (auto* english = child->FindChild(EnglishName)) english->SetActive(true);
    }
    // Groups and sources added in the loop reach the map only through this call.
    Collect();
}

}  // namespace vexo::scene::read::view
