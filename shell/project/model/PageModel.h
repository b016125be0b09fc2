#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Texture2D.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "shell/project/so/PageData.h"
#include "tasks/Task.h"

namespace vexo::project::model {

// The book's pages at run time: the page list from the settings, each page filled with the
// child's own picture and recording from the media store once Init has loaded them. Lives for the
// run (made with make_shared: a running load keeps it alive). Main thread only.
class PageModel : public std::enable_shared_from_this<PageModel> {
public:
    // Read from the page settings: one entry per page, in page order, the n-th with id "n".
    struct Settings {
        std::vector<so::PageData> pageDataList;
    };

    // One page at run time.
    struct Page {
        int Index = 0;
        std::shared_ptr<engine::Texture2D> Picture;
        std::shared_ptr<engine::AudioClip> Record;

        // "index: {0}, picture:{1}, record:{2}"; a missing picture or recording is empty.
        std::string ToString() const;
    };

    explicit PageModel(std::shared_ptr<Settings> settings);

    // Empty until Init runs.
    const std::vector<Page>& Pages() const { return _pages; }
    // Emits once when Init has filled the pages, then completes.
    rx::Observable<rx::Unit> OnInitialized() const { return _initialized.AsObservable(); }
    // The number of pages in the settings (right before Init too).
    int TotalPages() const { return static_cast<int>(_settings->pageDataList.size()); }
    // Every page has a recording (true for no pages).
    bool AllRecorded() const;

    // Lists the pages and starts loading every page's picture and recording; returns at once.
    void Init();

    // The page with that number; a number no page has raises std::logic_error.
    std::shared_ptr<engine::AudioClip> GetRecord(int index) const;
    std::shared_ptr<engine::Texture2D> GetPicture(int index) const;
    void SetRecord(int index, std::shared_ptr<engine::AudioClip> record);
    void SetPicture(int index, std::shared_ptr<engine::Texture2D> picture);

    // The settings' page list itself (not a copy).
    std::vector<so::PageData>& GetPageData() { return _settings->pageDataList; }

    // The text form of a picture or a recording in the log ("" for none).
    static std::string TextOf(const engine::Texture2D* picture);
    static std::string TextOf(const engine::AudioClip* record);

private:
    static tasks::Task<void> Load(std::shared_ptr<PageModel> self);
    const Page& FindPage(int index) const;
    Page& FindPage(int index);
    so::PageData& FindPageData(int index);

    std::vector<Page> _pages;
    rx::Subject<rx::Unit> _initialized;
    std::shared_ptr<Settings> _settings;
};

}  // namespace vexo::project::model
