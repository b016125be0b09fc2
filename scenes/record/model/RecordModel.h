#pragma once

#include <memory>

#include "di/IDisposable.h"
#include "engine/AudioClip.h"
#include "media/helper/CountdownRecorder.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace vexo::project::model {
class PageModel;
}

namespace vexo::scene::record::model {

// The record scene's state: the pages, the current one, whether a recording or a playback runs,
// the seconds a recording has left, and each page's recording. A finished recording is held at
// once here and in the page model and saved as the page's MP3 in the background; once the MP3 is
// written, both hold its compressed clip instead of the raw one. Main thread only.
class RecordModel : public di::IDisposable {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    // The longest recording of a page, in seconds.
    static constexpr int RecordSeconds = 30;

    explicit RecordModel(std::shared_ptr<project::model::PageModel> pageModel);

    // Emits once at the end of Init, then completes.
    rx::Observable<rx::Unit> OnInitialized() const { return _initialized.AsObservable(); }

    // 13 until Init takes the book's page count.
    rx::ReactiveProperty<int>& TotalPages() { return _totalPages; }
    const rx::ReactiveProperty<int>& TotalPages() const { return _totalPages; }
    // Pages count from 1.
    rx::ReactiveProperty<int>& CurrentPage() { return _currentPage; }
    const rx::ReactiveProperty<int>& CurrentPage() const { return _currentPage; }
    // From the start of a recording until its clip has been stored.
    rx::ReactiveProperty<bool>& Recording() { return _recording; }
    const rx::ReactiveProperty<bool>& Recording() const { return _recording; }
    // While a recording is played back.
    rx::ReactiveProperty<bool>& Playing() { return _playing; }
    const rx::ReactiveProperty<bool>& Playing() const { return _playing; }
    // The seconds the running recording has left.
    rx::ReactiveProperty<int>& Countdown() { return _countdown; }
    const rx::ReactiveProperty<int>& Countdown() const { return _countdown; }
    // Page number to its recording (null where there is none), page 1 first.
    const rx::ReactiveDictionary<int, Clip>& Records() const { return _records; }
    // The recording of `page`, or null.
    Clip RecordOf(int page) const;

    // Takes the page count and every page's recording from the page model, logging each, then
    // emits OnInitialized.
    void Init();

    // Records the microphone for up to 30 seconds, counting down once a second. Ignored while a
    // recording runs.
    void StartRecord();
    // Ends the recording: the clip becomes the current page's recording at once (here and in the
    // page model) and is saved as its MP3. A recording that caught no sound at all changes
    // nothing: the page keeps the recording it had. Ignored while no recording runs.
    void StopRecord();

    // Another page than the current one, kept within 1..TotalPages; the current page again does
    // nothing.
    void GotoPage(int page);
    void PreviousPage() { GotoPage(_currentPage.Value() - 1); }
    void NextPage() { GotoPage(_currentPage.Value() + 1); }

    // No page lacks a recording (true for no pages).
    bool AllRecorded() const;

    // Leaving the scene while recording drops the recording (nothing is stored or saved) and
    // frees the microphone.
    void Dispose() override;

private:
    void Store(const Clip& clip);
    // Where `page` (or the last recording) still holds `raw`, the compressed clip of its MP3.
    void KeepCompressed(int page, const Clip& raw, const Clip& compressed);

    rx::Subject<rx::Unit> _initialized;
    rx::ReactiveProperty<int> _totalPages{13};
    rx::ReactiveProperty<int> _currentPage{1};
    rx::ReactiveProperty<bool> _recording{false};
    rx::ReactiveProperty<bool> _playing{false};
    rx::ReactiveProperty<int> _countdown;
    rx::ReactiveDictionary<int, Clip> _records;
    std::shared_ptr<project::model::PageModel> _pageModel;
    // After the properties it counts down and raises.
    helper::CountdownRecorder _recorder{_countdown, _recording};
    Clip _recordClip;
    // Lives as long as the model: a save that finishes later finds the model gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vexo::scene::record::model
