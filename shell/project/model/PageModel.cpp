/*
 * Loads each page's picture and recording and keeps them in two places, the run-time page list and
 * the settings' page data. Init starts Load, which lists the pages without media, waits for all
 * the loads, fills both lists and only then signals initialization. Pages are found by number, not
 * by position, and the setters write to both lists so that they stay in step.
 */
#include "shell/project/model/PageModel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "media/helper/FileHelper.h"
#include "tasks/WhenAll.h"

namespace vexo::project::model {
namespace {

// The id must start with a number: "7" gives 7, while an id without digits makes std::stoi throw.
int PageNumber(const so::PageData& data) {
    return std::stoi(data.id);
}

[[noreturn]] void NoSuchPage(int index) {
    throw std::logic_error(fmt::format("PageModel: no page has the index {0}", index));
}

// The first page with that number, in a const or a mutable page list.
template <typename Pages>
auto& FirstWithIndex(Pages& pages, int index) {
    // Pages is deduced as const or not from the argument, so the result has the constness of the
    // list and one body serves both FindPage overloads.
    auto it = std::find_if(pages.begin(), pages.end(), [index](const auto& p) { return p.Index == index; });
    if (it == pages.end()) NoSuchPage(index);
    return *it;
}

// Pages count from 1 and results from 0, so page 3 reads element 2. Page 0 wraps to a huge index,
// which at() rejects with std::out_of_range.
template <typename T>
std::shared_ptr<T> ResultFor(const std::vector<std::shared_ptr<T>>& results, int page) {
    return results.at(static_cast<std::size_t>(page - 1));
}

}  // namespace

// Page 3 with only a recording named "voice" gives "index: 3, picture:, record:voice (AudioClip)".
std::string PageModel::Page::ToString() const {
    return fmt::format("index: {0}, picture:{1}, record:{2}", Index, TextOf(Picture.get()),
                       TextOf(Record.get()));
}

std::string PageModel::TextOf(const engine::Texture2D* picture) {
    return picture ? picture->Name() + " (Texture2D)" : std::string();
}

std::string PageModel::TextOf(const engine::AudioClip* record) {
    return record ? record->Name() + " (AudioClip)" : std::string();
}

PageModel::PageModel(std::shared_ptr<Settings> settings) : _settings(std::move(settings)) {}

// Pages are listed without recordings at first, so this is false while a load of at least one page
// is running.
bool PageModel::AllRecorded() const {
    return std::all_of(_pages.begin(), _pages.end(), [](const Page& p) { return p.Record != nullptr; });
}

void PageModel::Init() {
    Load(shared_from_this()).Forget();
}

tasks::Task<void> PageModel::Load(std::shared_ptr<PageModel> self) {
    // Without this, a second Init would list the pages twice.
    self->_pages.clear();
    // Every load starts now, so they all run at the same time.
    std::vector<tasks::Task<std::shared_ptr<engine::Texture2D>>> pictureLoads;
    std::vector<tasks::Task<std::shared_ptr<engine::AudioClip>>> recordLoads;
    for (const auto& data : self->_settings->pageDataList) {
        const int n = PageNumber(data);
        pictureLoads.push_back(helper::FileHelper::GetPicture(n));
        pictureLoads.back().Start();
        recordLoads.push_back(helper::FileHelper::GetRecord(n));
        recordLoads.back().Start();
        // Added before the first wait, so Pages() already has its full length while the media are
        // still null.
        self->_pages.push_back(Page{n, nullptr, nullptr});
    }

    // Waiting for the pictures first costs the recordings no time, as they are already running.
    auto allPictures = tasks::WhenAll(std::move(pictureLoads));
    const auto pictures = co_await std::move(allPictures);
    auto allRecords = tasks::WhenAll(std::move(recordLoads));
    const auto records = co_await std::move(allRecords);

    base::Log::Info(fmt::format("records: {0}", records.size()));
    base::Log::Info(fmt::format("pictures: {0}", pictures.size()));

    // Results are in list order, and the list holds pages 1 to N in order.
    for (auto& page : self->_pages) {
        page.Picture = ResultFor(pictures, page.Index);
        page.Record = ResultFor(records, page.Index);
    }
    // The settings entries share the same objects as the pages, so GetPageData() and Pages() show
    // the same media.
    for (auto& data : self->_settings->pageDataList) {
        const int n = PageNumber(data);
        data.picture = ResultFor(pictures, n);
        data.record = ResultFor(records, n);
    }

    // Comes after both lists are filled, so a subscriber can read the media at once.
    self->_initialized.OnNext({});
    self->_initialized.OnCompleted();
}

std::shared_ptr<engine::AudioClip> PageModel::GetRecord(int index) const {
    return FindPage(index).Record;
}

std::shared_ptr<engine::Texture2D> PageModel::GetPicture(int index) const {
    return FindPage(index).Picture;
}

// FindPage throws on an unknown number before anything is changed. Until Init has listed the
// pages, that applies to every number. The first assignment copies the pointer because the second
// moves it away.
void PageModel::SetRecord(int index, std::shared_ptr<engine::AudioClip> record) {
    FindPage(index).Record = record;
    FindPageData(index).record = std::move(record);
}

void PageModel::SetPicture(int index, std::shared_ptr<engine::Texture2D> picture) {
    FindPage(index).Picture = picture;
    FindPageData(index).picture = std::move(picture);
}

const PageModel::Page& PageModel::FindPage(int index) const {
    return FirstWithIndex(_pages, index);
}

PageModel::Page& PageModel::FindPage(int index) {
    return FirstWithIndex(_pages, index);
}

// Compares parsed numbers and not text, so the ids "7" and "07" both match 7.
so::PageData& PageModel::FindPageData(int index) {
    auto& list = _settings->pageDataList;
    auto it = std::find_if(list.begin(), list.end(),
                           [index](const so::PageData& d) { return PageNumber(d) == index; });
    if (it == list.end()) NoSuchPage(index);
    return *it;
}

}  // namespace vexo::project::model
