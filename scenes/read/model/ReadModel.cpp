/*
 * Holds the page state that the read presenters share and decides which page a move ends on. Init
 * copies the page count and recordings from the page model and then announces itself, while
 * previous and next both go through GotoPage. PagePresenter also writes the total and the current
 * page directly.
 */
#include "scenes/read/model/ReadModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "shell/project/model/PageModel.h"

namespace vexo::scene::read::model {

using project::model::PageModel;

namespace {

// The page's recording; none while the page model has not listed its pages (the scene was
// opened before the start scene asked for them).
ReadModel::Clip RecordOf(const PageModel& pageModel, int page) {
    const auto& pages = pageModel.Pages();
    // Matches the entry's Index, not its place in the list.
    const bool listed =
        std::any_of(pages.begin(), pages.end(), [page](const auto& p) { return p.Index == page; });
    return listed ? pageModel.GetRecord(page) : nullptr;
}

}  // namespace

ReadModel::ReadModel(std::shared_ptr<Settings> settings, std::shared_ptr<PageModel> pageModel)
    : _settings(std::move(settings)), _pageModel(std::move(pageModel)) {}

void ReadModel::Init() {
    _totalPages.SetValue(_pageModel->TotalPages());
    base::Log::Info(fmt::format("ReadModel.Init() => TotalPages: {0}", _totalPages.Value()));
    for (int page = 1; page <= _totalPages.Value(); ++page) {
        Clip record = RecordOf(*_pageModel, page);
        base::Log::Info(fmt::format("{0}, record:{1}", page, PageModel::TextOf(record.get())));
        // Null recordings are added too: AllRecorded looks for them, and GetCustomClips needs one
        // entry per page.
        _records.Add(page, std::move(record));
    }
    _initialized.OnNext({});
    _initialized.OnCompleted();
}

void ReadModel::GotoPage(int page) {
    if (page == _currentPage.Value()) return;
    // On page 10 of 10 a request for 11 becomes 10, and on page 1 a request for 0 becomes 1. With
    // a total of 0 the lower bound wins and the page is 1.
    _currentPage.SetValue(std::max(1, std::min(page, _totalPages.Value())));
}

std::vector<ReadModel::Clip> ReadModel::GetCustomClips() const {
    std::vector<Clip> clips;
    clips.reserve(_records.Items().size());
    // Nulls keep their place, so element i stays page i + 1's clip, as in the narration lists.
    for (const auto& [page, clip] : _records.Items()) clips.push_back(clip);
    return clips;
}

bool ReadModel::AllRecorded() const {
    const auto& items = _records.Items();
    return std::all_of(items.begin(), items.end(), [](const auto& entry) { return entry.second != nullptr; });
}

}  // namespace vexo::scene::read::model
