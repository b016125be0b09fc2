/*
 * Checks how PageModel loads recordings and pictures from the engine's data folder, and how its
 * getters, setters and completion signal behave. Book builds page settings in memory, and
 * PageModelFixture starts an engine, hands the settings to a model and counts what the model
 * announces. A test writes its media files first, because loading starts with Init and goes on in
 * the frames that follow; then it reads the pages and the page data back. Page numbers and ids
 * start at 1 while both lists are indexed from 0, so page n is entry n - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "engine/AudioClip.h"
#include "engine/Texture2D.h"
#include "shell/project/model/PageModel.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using testing_support::LogCapture;
using testing_support::TestEngine;
using vexo::project::model::PageModel;

namespace {

// Ids are the page numbers as text. Book(5) gives "1" to "5" with the front cover flag on "1" and
// the back cover flag on "5"; Book(1) sets both flags on its single page, and Book(0) gives an
// empty list.
std::shared_ptr<PageModel::Settings> Book(int pages) {
    auto settings = std::make_shared<PageModel::Settings>();
    for (int n = 1; n <= pages; ++n) {
        vexo::project::so::PageData data;
        data.id = std::to_string(n);
        data.isFrontCover = n == 1;
        data.isBackCover = n == pages;
        settings->pageDataList.push_back(data);
    }
    return settings;
}

// Half a second of a quiet tone as a real MP3 file.
void WriteRecording(const std::filesystem::path& path) {
    std::vector<float> samples(22050);
    // A square wave: i / 50 % 2 switches between 0 and 1 every 50 samples, which gives -0.1 and
    // 0.1. One period is 100 samples, so at 44100 samples a second the tone is 441 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * static_cast<float>((i / 50) % 2) - 0.1f;
    const auto wav = codec::EncodeWav16(samples, 1, 44100);
    const auto mp3 = codec::EncodeMp3FromWav(wav);
    // An ASSERT macro needs a function returning void and leaves this helper alone: the failure is
    // recorded, but the calling test goes on to its next line.
    ASSERT_TRUE(mp3.has_value());
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, *mp3));
}

struct PageModelFixture {
    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // model and outlives it. The subscription's callbacks capture this, so a fixture has to stay
    // where it was built.
    TestEngine engine;
    std::shared_ptr<PageModel> model;
    int initialized = 0;
    bool completed = false;
    rx::Disposable subscription;

    explicit PageModelFixture(int pages = 5) : model(std::make_shared<PageModel>(Book(pages))) {
        subscription = model->OnInitialized().Subscribe([this](rx::Unit) { ++initialized; }, {},
                                                        [this] { completed = true; });
    }
    // Steps until the loads have finished: they read files through the engine's web client, so
    // frames run until its requests are done.
    bool InitAndWait() {
        // Nothing sets completed back to false, so the wait is meaningful for the first Init
        // alone. On a later call the condition already holds, and the caller has to step further
        // frames itself.
        model->Init();
        return engine->StepUntil([this] { return completed; });
    }
};

}  // namespace

TEST(PageModel, BeforeInitTheCountIsKnownAndNoPageExists) {
    PageModelFixture f(7);
    // The count comes from the settings passed to the constructor, seven entries here, so it is
    // known while the page list is still empty.
    EXPECT_EQ(f.model->TotalPages(), 7);
    EXPECT_TRUE(f.model->Pages().empty());
    EXPECT_TRUE(f.model->AllRecorded()) << "an empty list counts as all recorded";
    EXPECT_THROW(f.model->GetRecord(1), std::logic_error) << "no page before Init";
}

TEST(PageModel, WithoutMediaEveryPageIsEmptyAndInitializedFiresOnce) {
    PageModelFixture f(5);
    LogCapture log;
    f.model->Init();
    ASSERT_EQ(f.model->Pages().size(), 5u) << "the pages are listed when Init starts";
    // Checked before any frame is stepped: the numbers are in place while the media are still to
    // come.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.model->Pages()[n - 1].Index, n);
    ASSERT_TRUE(f.engine->StepUntil([&] { return f.completed; }));
    EXPECT_EQ(f.initialized, 1);
    const int records = log.IndexOf("records: 5");
    const int pictures = log.IndexOf("pictures: 5");
    // This has to stop the test when the record line is absent: with a negative index for it, the
    // comparison below would pass for a picture line at any position.
    ASSERT_GE(records, 0);
    EXPECT_GT(pictures, records) << "the record count is logged first";
    for (const auto& page : f.model->Pages()) {
        EXPECT_EQ(page.Picture, nullptr);
        EXPECT_EQ(page.Record, nullptr);
    }
    // Five pages without a recording do not count as all recorded, unlike the empty list before
    // Init.
    EXPECT_FALSE(f.model->AllRecorded());

    // A second Init fills the pages again but notifies nobody; a late listener sees only the end.
    log.Clear();
    ASSERT_TRUE(f.InitAndWait());
    // The completed flag is left over from the first load, so these frames give the second load
    // time to finish. Its count must then appear in the log, which was cleared before.
    f.engine.Step(5);
    EXPECT_EQ(f.initialized, 1);
    EXPECT_TRUE(log.Contains("records: 5"));
    int late = 0;
    bool lateCompleted = false;
    // No frame is stepped between subscribing and checking, so a listener that comes after the end
    // must get its completion during the Subscribe call itself.
    f.model->OnInitialized().Subscribe([&](rx::Unit) { ++late; }, {}, [&] { lateCompleted = true; });
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(lateCompleted);
}

TEST(PageModel, OnlyTheRecordedPageGetsItsRecording) {
    PageModelFixture f(5);
    WriteRecording(f.engine.DataPath() / "Record" / "page-3.mp3");
    ASSERT_TRUE(f.InitAndWait());
    for (int n = 1; n <= 5; ++n) {
        // Comparing with n == 3 tests both directions: page 3 must have a clip, and the other four
        // must have none.
        EXPECT_EQ(f.model->GetRecord(n) != nullptr, n == 3) << "page " << n;
        EXPECT_EQ(f.model->GetPicture(n), nullptr) << "page " << n;
    }
    const auto& data = f.model->GetPageData();
    EXPECT_EQ(data[2].record, f.model->GetRecord(3)) << "the page asset carries the same clip";
    EXPECT_TRUE(f.model->GetRecord(3)->IsCompressed()) << "held as its MP3, decoded as it plays";
    EXPECT_EQ(data[1].record, nullptr);
    EXPECT_FALSE(f.model->AllRecorded());
}

TEST(PageModel, APictureOnDiskReachesItsPageAndItsAsset) {
    PageModelFixture f(4);
    // The unusual size serves as a mark: a width of 8 read back from page 4 shows that the picture
    // came from this file.
    const auto texture = engine::Texture2D::Create(8, 6);
    const auto jpeg = texture->EncodeToJPG(75);
    std::filesystem::create_directories(f.engine.DataPath() / "Picture");
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(f.engine.DataPath() / "Picture" / "page-4.jpg", jpeg));
    ASSERT_TRUE(f.InitAndWait());
    ASSERT_NE(f.model->GetPicture(4), nullptr);
    EXPECT_EQ(f.model->GetPicture(4)->Width(), 8);
    EXPECT_EQ(f.model->GetPageData()[3].picture, f.model->GetPicture(4));
    EXPECT_EQ(f.model->GetPicture(3), nullptr);
}

TEST(PageModel, ADamagedPictureOrRecordingLoadsAsNothingWithOneWarningNamingIt) {
    PageModelFixture f(4);
    const auto data = f.engine.DataPath();
    std::filesystem::create_directories(data / "Picture");
    std::filesystem::create_directories(data / "Record");
    // Two kinds of damage: a picture cut off after five bytes and a recording with no bytes at
    // all. The good recording for page 4 shows that a bad file does not keep its neighbours from
    // loading.
    ASSERT_TRUE(
        base::Files::WriteAllBytesAtomic(data / "Picture" / "page-2.jpg", {0xff, 0xd8, 0xff, 0xe0, 1}));
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(data / "Record" / "page-3.mp3", {}));
    WriteRecording(data / "Record" / "page-4.mp3");
    LogCapture log;
    ASSERT_TRUE(f.InitAndWait());
    EXPECT_EQ(f.model->GetPicture(2), nullptr);
    EXPECT_EQ(f.model->GetRecord(3), nullptr);
    EXPECT_NE(f.model->GetRecord(4), nullptr);
    std::vector<std::string> warnings;
    // Calling rfind with position 0 matches only at the start of the line, so a line that has
    // these words further on is not counted.
    for (const auto& line : log.Lines())
        if (line.rfind("Warning: ", 0) == 0 || line.rfind("Error: ", 0) == 0) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 2u);
    // Counts the kept lines that contain the full path. A file reported twice by its path would
    // give 2 here.
    const auto names = [&](const std::filesystem::path& p) {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(p.string()) != std::string::npos; });
    };
    EXPECT_EQ(names(data / "Picture" / "page-2.jpg"), 1);
    EXPECT_EQ(names(data / "Record" / "page-3.mp3"), 1);
}

TEST(PageModel, SettersReachThePageAndTheAssetWithTheSameId) {
    PageModelFixture f(5);
    ASSERT_TRUE(f.InitAndWait());
    const auto clip = engine::AudioClip::Create("take", 100, 1, 44100);
    f.model->SetRecord(2, clip);
    EXPECT_EQ(f.model->GetRecord(2), clip);
    // Held as a reference on purpose: the check of list[4] further down sees what SetPicture
    // writes after this line.
    auto& list = f.model->GetPageData();
    EXPECT_EQ(list[1].id, "2");
    EXPECT_EQ(list[1].record, clip);
    EXPECT_EQ(&list, &f.model->GetPageData()) << "the list itself, not a copy";

    const auto picture = engine::Texture2D::Create(4, 4);
    f.model->SetPicture(5, picture);
    EXPECT_EQ(f.model->GetPicture(5), picture);
    EXPECT_EQ(list[4].picture, picture);
    // Null is a valid value for a setter and takes the recording off the page again.
    f.model->SetRecord(5, nullptr);
    EXPECT_EQ(f.model->GetRecord(5), nullptr);
}

TEST(PageModel, NumbersNoPageHasRaise) {
    PageModelFixture f(5);
    ASSERT_TRUE(f.InitAndWait());
    // The pages run from 1 to 5, so 0 and 6 are the nearest numbers outside on either side.
    // SetRecord takes null for an existing page, as the test above shows, so here it is the number
    // that raises.
    for (int index : {0, -1, 6, 100}) {
        EXPECT_THROW(f.model->GetRecord(index), std::logic_error) << index;
        EXPECT_THROW(f.model->GetPicture(index), std::logic_error) << index;
        EXPECT_THROW(f.model->SetRecord(index, nullptr), std::logic_error) << index;
        EXPECT_THROW(f.model->SetPicture(index, nullptr), std::logic_error) << index;
    }
}

TEST(PageModel, PageTextShowsTheMediaOrNothing) {
    auto clip = engine::AudioClip::Create("page-3", 10, 1, 44100);
    auto picture = engine::Texture2D::Create(2, 2);
    // The clip gets its name in Create, while the texture needs this call. The text shows the name
    // followed by the type in brackets, and nothing after the colon for a null.
    picture->SetName("page-3");
    struct Case {
        PageModel::Page page;
        const char* text;
    };
    const std::vector<Case> cases{
        {{3, nullptr, nullptr}, "index: 3, picture:, record:"},
        {{3, nullptr, clip}, "index: 3, picture:, record:page-3 (AudioClip)"},
        {{3, picture, clip}, "index: 3, picture:page-3 (Texture2D), record:page-3 (AudioClip)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.page.ToString(), c.text);
}
