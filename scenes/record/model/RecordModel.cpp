#include "scenes/record/model/RecordModel.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "base/Log.h"
#include "media/helper/FileHelper.h"
#include "media/helper/RecordHelper.h"
#include "shell/project/model/PageModel.h"

namespace vexo::scene::record::model {

using helper::RecordHelper;
using project::model::PageModel;

namespace {

bool Listed(const PageModel& pageModel, int page) {
    const auto& pages = pageModel.Pages();
    return std::any_of(pages.begin(), pages.end(), [page](const auto& p) { return p.Index == page; });
}

}  // namespace

RecordModel::RecordModel(std::shared_ptr<PageModel> pageModel)
    : _countdown(RecordHelper::LengthSec()), _pageModel(std::move(pageModel)) {}

void RecordModel::Init() {
    _totalPages.SetValue(_pageModel->TotalPages());
    base::Log::Info(fmt::format("RecordModel.Init() => TotalPages: {0}", _totalPages.Value()));
    for (int page = 1; page <= _totalPages.Value(); ++page) {
        // None while the page model has not listed its pages (the scene was opened before the
        // start scene asked for them).
        Clip record = Listed(*_pageModel, page) ? _pageModel->GetRecord(page) : nullptr;
        base::Log::Info(fmt::format("{0}, record:{1}", page, PageModel::TextOf(record.get())));
        _records.Add(page, std::move(record));
    }
    _initialized.OnNext({});
    _initialized.OnCompleted();
}

RecordModel::Clip RecordModel::RecordOf(int page) const {
    const Clip* clip = _records.Find(page);
    return clip ? *clip : nullptr;
}

void RecordModel::StartRecord() {
    _recorder.Start(RecordSeconds);
}

void RecordModel::StopRecord() {
    _recorder.Stop([this](std::shared_ptr<engine::AudioClip> clip) { Store(clip); });
}

void RecordModel::Store(const Clip& clip) {
    base::Log::Info(fmt::format("{}", static_cast<float>(clip->Length())));
    _recordClip = clip;
    const int page = _currentPage.Value();
    // The recorder hands over a single silent frame when the microphone delivered nothing.
    if (clip->Samples() <= 1) {
        base::Log::Warning(
            fmt::format("RecordModel: nothing was recorded; page {0} keeps its recording", page));
        return;
    }
    // Once its MP3 is written, the page keeps the compressed clip of it in place of the raw one,
    // so that a sitting that records every page holds them at the size of their files.
    helper::FileHelper::SaveRecordClip(
        page, *clip,
        [model = std::weak_ptr<bool>(_alive), self = this, pageModel = _pageModel, page,
         raw = std::weak_ptr<engine::AudioClip>(clip)](std::shared_ptr<engine::AudioClip> compressed) {
            const Clip held = raw.lock();
            if (!held) return;
            if (model.lock()) self->KeepCompressed(page, held, compressed);
            if (Listed(*pageModel, page) && pageModel->GetRecord(page) == held)
                pageModel->SetRecord(page, compressed);
        });
    _records.Set(page, clip);
    if (Listed(*_pageModel, page))
        _pageModel->SetRecord(page, clip);
    else
        base::Log::Warning(fmt::format("RecordModel: the page model does not list page {0} yet", page));
}

void RecordModel::KeepCompressed(int page, const Clip& raw, const Clip& compressed) {
    if (RecordOf(page) == raw) _records.Set(page, compressed);
    if (_recordClip == raw) _recordClip = compressed;
}

void RecordModel::GotoPage(int page) {
    if (page == _currentPage.Value()) return;
    _currentPage.SetValue(std::max(1, std::min(page, _totalPages.Value())));
}

bool RecordModel::AllRecorded() const {
    const auto& items = _records.Items();
    return std::all_of(items.begin(), items.end(), [](const auto& entry) { return entry.second != nullptr; });
}

void RecordModel::Dispose() {
    if (_recording.Value())
        base::Log::Info("RecordModel: the scene closed while recording; the recording is dropped");
    _recorder.Drop();
}

}  // namespace vexo::scene::record::model
