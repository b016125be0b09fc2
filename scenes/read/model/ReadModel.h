#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace vexo::project::model {
class PageModel;
}

namespace vexo::scene::read::model {

// The read scene's state: how many pages the book has, the page shown, and the child's
// recording of each page as the page model holds it when the scene opens. Main thread only.
class ReadModel {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // The narrations (read from the read settings): element i is page i + 1's clip.
    struct Settings {
        std::vector<Clip> chineseClips;
        std::vector<Clip> englishClips;
    };

    ReadModel(std::shared_ptr<Settings> settings, std::shared_ptr<project::model::PageModel> pageModel);

    // Emits once at the end of Init, then completes.
    rx::Observable<rx::Unit> OnInitialized() const { return _initialized.AsObservable(); }

    rx::ReactiveProperty<int>& TotalPages() { return _totalPages; }
    const rx::ReactiveProperty<int>& TotalPages() const { return _totalPages; }
    // Pages count from 1; 0 until the first page is chosen.
    rx::ReactiveProperty<int>& CurrentPage() { return _currentPage; }
    const rx::ReactiveProperty<int>& CurrentPage() const { return _currentPage; }
    // Page number to the child's recording of it (null where there is none), page 1 first.
    const rx::ReactiveDictionary<int, Clip>& Records() const { return _records; }

    // Takes the page count and every page's recording from the page model (which must list its
    // pages already), logging each, then emits OnInitialized.
    void Init();

    // Another page than the current one, kept within 1..TotalPages; the current page again does
    // nothing.
    void GotoPage(int page);
    void PreviousPage() { GotoPage(_currentPage.Value() - 1); }
    void NextPage() { GotoPage(_currentPage.Value() + 1); }

    const std::vector<Clip>& GetChineseClips() const { return _settings->chineseClips; }
    const std::vector<Clip>& GetEnglishClips() const { return _settings->englishClips; }
    // The recordings in page order.
    std::vector<Clip> GetCustomClips() const;
    // No page lacks a recording (true for no pages).
    bool AllRecorded() const;

private:
    rx::Subject<rx::Unit> _initialized;
    std::shared_ptr<Settings> _settings;
    std::shared_ptr<project::model::PageModel> _pageModel;
    rx::ReactiveProperty<int> _totalPages{0};
    rx::ReactiveProperty<int> _currentPage{0};
    rx::ReactiveDictionary<int, Clip> _records;
};

}  // namespace vexo::scene::read::model
