/*
 * Checks how recordings, page pictures and colouring textures are saved to and loaded from a data
 * folder. Tests place or save files, drive the engine until the work ends, then compare the loaded
 * object, the folder's exact contents and the captured log. Loads are tasks that the fixture runs
 * to completion, and recording saves finish in the background, so a test has to wait for them
 * before it looks at the disk. Picture saves are done when the call returns. Unusable input is
 * expected to give null and a log line, not an exception.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "engine/Texture2D.h"
#include "media/MediaTestSupport.h"
#include "media/helper/FileHelper.h"
#include "support/FileConditions.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tasks/WhenAll.h"
#include "web/EngineWebClient.h"

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::Texture2D;
using media_test::Complaints;
using media_test::ToneClip;
using vexo::helper::FileHelper;

using media_test::FileNames;

namespace {

// A colourful picture, so a wrong row order or channel shows.
std::shared_ptr<Texture2D> Gradient(int width, int height) {
    // Red rises with x and green with y while blue stays at 0.5, so mirrored, flipped or swapped
    // data changes the colours. The casts keep the divisions from being integer ones, which would
    // give 0 for every pixel.
    auto texture = Texture2D::Create(width, height, engine::TextureFormat::RGB24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, {float(x) / width, float(y) / height, 0.5f, 1});
    return texture;
}

// Averages the differences of red, green and blue over all pixels and ignores alpha. If every red
// differs by 6 and the rest agree, the result is 2. Both textures must have the same number of
// pixels, since the index runs over the first one's, and at least one, or the division is 0 / 0.
double MeanAbsoluteDifference(const Texture2D& a, const Texture2D& b) {
    const auto pa = a.GetPixels32();
    const auto pb = b.GetPixels32();
    double sum = 0;
    for (std::size_t i = 0; i < pa.size(); ++i)
        sum += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b);
    return sum / (3.0 * pa.size());
}

// GoogleTest builds a new fixture for each test, so engine and log are not shared between tests.
// Within one test they are, which is why tests with several cases clear the log or use a different
// folder per case.
class FileHelperTest : public ::testing::Test {
protected:
    // Drives the engine until the task is done and returns its result. A task that does not finish
    // records a failure and yields T{}, a null pointer or an empty vector, so that Result() is not
    // called on it. Tests that expect null therefore still fail on a timeout.
    template <typename T>
    T Load(tasks::Task<T> task) {
        EXPECT_TRUE(media_test::Run(t, task)) << "the load did not finish";
        return task.IsDone() ? task.Result() : T{};
    }
    // Needed after SaveRecordClip before its file or callback can be checked. A failed ASSERT
    // leaves only this helper: the test is marked failed but goes on.
    void WaitForSaves() { ASSERT_TRUE(media_test::StepUntilIdle(t)) << "the save did not finish"; }
    fs::path Data() const { return t.DataPath(); }
    // Creates the folder itself, without going through FileHelper, so a test can put files in
    // place before FileHelper first uses that folder.
    void Write(const fs::path& path, const base::Bytes& bytes) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, bytes));
    }

    testing_support::TestEngine t;
    testing_support::LogCapture log;
};

TEST_F(FileHelperTest, PathsFollowTheLayoutAndCreateTheirFolder) {
    struct Case {
        std::function<fs::path()> query;
        std::string folder;
        std::string file;
    };
    const std::vector<Case> cases{
        {[] { return FileHelper::GetRecordPath(7); }, "Record", "page-7.mp3"},
        {[] { return FileHelper::GetPicturePath(12); }, "Picture", "page-12.jpg"},
        // The target name exactly as given: case, spaces and non-ASCII letters kept.
        {[] { return FileHelper::GetColorTexturePath("Card_Fox 狐"); }, "Coloring", "Card_Fox 狐.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The folder must be absent first, or its presence below would prove nothing about the
        // query. This holds because each case has a folder of its own.
        ASSERT_FALSE(fs::exists(Data() / c.folder));
        EXPECT_EQ(c.query(), Data() / c.folder / c.file);
        EXPECT_TRUE(fs::is_directory(Data() / c.folder));
        EXPECT_TRUE(fs::is_empty(Data() / c.folder));
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileHelperTest, MissingFilesLoadAsNothingAtOnceLeavingAnEmptyFolder) {
    auto picture = FileHelper::GetPicture(3);
    auto record = FileHelper::GetRecord(5);
    auto colour = FileHelper::GetColorTexture("Page01");
    // The tasks are started by hand and the engine is not stepped, so being done on the next check
    // means the answer came within Start() itself. Going through Load would hide a delay.
    picture.Start();
    record.Start();
    colour.Start();
    ASSERT_TRUE(picture.IsDone() && record.IsDone() && colour.IsDone());
    EXPECT_EQ(picture.Result(), nullptr);
    EXPECT_EQ(record.Result(), nullptr);
    EXPECT_EQ(colour.Result(), nullptr);
    for (const char* folder : {"Picture", "Record", "Coloring"}) {
        EXPECT_TRUE(fs::is_directory(Data() / folder)) << folder;
        EXPECT_TRUE(fs::is_empty(Data() / folder)) << folder;
    }
    EXPECT_FALSE(t->ExternalWorkPending());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileHelperTest, EmptyOrCorruptFilesLoadAsNothingAndRaiseNothing) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    base::Bytes noise(6000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    base::Bytes fakeJpeg{0xff, 0xd8, 0xff, 0xe0};
    fakeJpeg.insert(fakeJpeg.end(), noise.begin(), noise.end());
    const base::Bytes mp3 = *codec::EncodeMp3FromWav(codec::EncodeWav16(ToneClip(0.3)->Data(), 1, 44100));
    // The start of a real MP3, cut after 100 bytes, so the data begins properly but ends early.
    const base::Bytes mp3Head(mp3.begin(), mp3.begin() + 100);

    struct Case {
        std::string name;
        bool record;
        base::Bytes bytes;
    };
    const std::vector<Case> cases{
        {"empty recording", true, {}},      {"noise as recording", true, noise},
        {"cut recording", true, mp3Head},   {"empty picture", false, {}},
        {"noise as picture", false, noise}, {"JPEG signature then noise", false, fakeJpeg},
        {"MP3 as picture", false, mp3},
    };
    // Each load logs its path, then one warning naming the file; nothing else complains.
    const auto expectLoggedWithOneWarningEach = [this](const std::vector<fs::path>& paths) {
        std::vector<std::string> names;
        for (const auto& path : paths) names.push_back(path.string());
        // Sorts the log into plain lines and complaints by passing each line to Complaints alone.
        // The order within each group is checked, but not how the two groups interleave.
        std::vector<std::string> plain;
        for (const auto& line : log.Lines())
            if (Complaints({line}).empty()) plain.push_back(line);
        EXPECT_EQ(plain, names);
        const auto complaints = Complaints(log.Lines());
        // Has to stop here on a wrong count, because the loop indexes complaints by the position
        // of the path.
        ASSERT_EQ(complaints.size(), paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(complaints[i].rfind("Warning: FileHelper: ", 0), 0u) << complaints[i];
            EXPECT_NE(complaints[i].find(names[i]), std::string::npos) << complaints[i];
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        if (c.record) {
            const fs::path path = FileHelper::GetRecordPath(5);
            Write(path, c.bytes);
            EXPECT_EQ(Load(FileHelper::GetRecord(5)), nullptr);
            expectLoggedWithOneWarningEach({path});
        } else {
            const fs::path picture = FileHelper::GetPicturePath(3);
            const fs::path colour = FileHelper::GetColorTexturePath("Cake");
            Write(picture, c.bytes);
            Write(colour, c.bytes);
            // The picture is loaded to the end before the colouring texture, which gives the log
            // the same order as the list of paths passed below.
            EXPECT_EQ(Load(FileHelper::GetPicture(3)), nullptr);
            EXPECT_EQ(Load(FileHelper::GetColorTexture("Cake")), nullptr);
            expectLoggedWithOneWarningEach({picture, colour});
        }
    }
    // A folder where the recording belongs: there, but not readable.
    log.Clear();
    // Makes a directory named page-6.mp3, so the path exists but cannot be read as a file.
    fs::create_directories(FileHelper::GetRecordPath(6));
    EXPECT_EQ(Load(FileHelper::GetRecord(6)), nullptr);
    expectLoggedWithOneWarningEach({FileHelper::GetRecordPath(6)});
}

TEST_F(FileHelperTest, WhatIsNoRegularFileLoadsAsNothingWithoutBeingOpened) {
    // A pipe nobody writes would block the load's open for good; /dev/zero would never end.
    const fs::path record = FileHelper::GetRecordPath(1);
    // Asking for the paths also creates their folders, which mkfifo and create_symlink would not
    // do.
    const fs::path picture = FileHelper::GetPicturePath(2);
    const fs::path colour = FileHelper::GetColorTexturePath("Cake");
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", colour);
    EXPECT_EQ(Load(FileHelper::GetRecord(1)), nullptr);
    EXPECT_EQ(Load(FileHelper::GetPicture(2)), nullptr);
    EXPECT_EQ(Load(FileHelper::GetColorTexture("Cake")), nullptr);
    const auto complaints = Complaints(log.Lines());
    ASSERT_EQ(complaints.size(), 3u);
    const std::vector<fs::path> paths{record, picture, colour};
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(complaints[i],
                  "Warning: FileHelper: " + paths[i].string() + " is not a file; it loads as nothing");
    EXPECT_FALSE(web::EngineWebClient::Current().HasPending());
}

TEST_F(FileHelperTest, TemporariesOfEndedWritersAreRemovedWhenTheirFolderIsFirstUsed) {
    const std::string ended = std::to_string(testing_support::EndedProcessId());
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string folder;
        std::function<fs::path()> use;
        // The second recording name belongs to page 12 although page 3 is asked for: the clean-up
        // covers the whole folder, not just the requested page.
        std::vector<std::string> stale;
        // These must survive: a temporary carrying this process's own id, a finished file, and a
        // .tmp file whose name lacks the page and process parts.
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases{
        {"Record",
         [] { return FileHelper::GetRecordPath(3); },
         {".page-3.mp3." + ended + ".0.tmp", ".page-12.mp3." + ended + ".4.tmp"},
         {".page-3.mp3." + self + ".7.tmp", "page-3.mp3", "notes.tmp"}},
        {"Picture",
         [] { return FileHelper::GetPicturePath(2); },
         {".page-2.jpg." + ended + ".1.tmp"},
         {".page-2.jpg." + self + ".2.tmp", "page-2.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        for (const auto& name : c.stale) Write(Data() / c.folder / name, {1, 2});
        for (const auto& name : c.kept) Write(Data() / c.folder / name, {1, 2});
        // Called only for its side effect. The files have to be there already, since the clean-up
        // comes with the first use of the folder.
        c.use();
        std::vector<std::string> kept = c.kept;
        // Vector comparison depends on order. For the recordings, sorting moves "notes.tmp" ahead
        // of "page-3.mp3".
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(FileNames(Data() / c.folder), kept);
    }
    EXPECT_TRUE(Complaints(log.Lines()).empty());
}

TEST_F(FileHelperTest, RecordingsRoundTripThroughMp3) {
    struct Case {
        double seconds;
        int channels;
        int frequency;
        int loadedFrequency;  // the rate the V9 preset encodes at
    };
    // The first case is mono and has its rate halved, the second is stereo and already at the
    // encoder's rate.
    const std::vector<Case> cases{{1.5, 1, 44100, 22050}, {0.5, 2, 22050, 22050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        const auto clip = ToneClip(c.seconds, 440, 0.5, c.channels, c.frequency);
        FileHelper::SaveRecordClip(2, *clip);
        // The call returns with the encoding still out on a worker.
        EXPECT_TRUE(t->ExternalWorkPending());
        WaitForSaves();
        const fs::path path = Data() / "Record" / "page-2.mp3";
        EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"page-2.mp3"});

        // Drops what the save may have logged, so that the load's path must be the only line.
        log.Clear();
        const auto loaded = Load(FileHelper::GetRecord(2));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{path.string()});
        EXPECT_EQ(loaded->Name(), "page-2");
        EXPECT_TRUE(loaded->IsCompressed())
            << "a loaded recording keeps its MP3 until its samples are asked for";
        EXPECT_EQ(loaded->CompressedData()->size(), fs::file_size(path));
        EXPECT_EQ(loaded->Channels(), c.channels);
        EXPECT_EQ(loaded->Frequency(), c.loadedFrequency);
        // As long as the recording, to the millisecond, whatever the rate.
        EXPECT_NEAR(loaded->Length(), clip->Length(), 0.001);
        // A sine of amplitude 0.5 has an RMS of 0.5 / √2, about 0.354, so 0.304 to 0.404 passes.
        // This comes after the IsCompressed check because it asks for the samples.
        EXPECT_NEAR(media_test::Rms(*loaded, 0, loaded->Samples()), 0.5 / std::sqrt(2.0), 0.05);
    }
}

TEST_F(FileHelperTest, LoadsRunTogether) {
    FileHelper::SaveRecordClip(1, *ToneClip(0.4));
    FileHelper::SaveRecordClip(3, *ToneClip(0.8));
    WaitForSaves();
    std::vector<tasks::Task<std::shared_ptr<AudioClip>>> loads;
    // Page 2 was not saved. Its null must stay in second place and not disturb the loads around
    // it.
    for (int page = 1; page <= 3; ++page) loads.push_back(FileHelper::GetRecord(page));
    const auto clips = Load(tasks::WhenAll(std::move(loads)));
    ASSERT_EQ(clips.size(), 3u);
    ASSERT_NE(clips[0], nullptr);
    EXPECT_EQ(clips[1], nullptr);
    ASSERT_NE(clips[2], nullptr);
    EXPECT_LT(clips[0]->Samples(), clips[2]->Samples());
}

TEST_F(FileHelperTest, OfTwoSavesOfOnePageTheLaterWinsAndNoTemporaryFileStays) {
    struct Case {
        std::string name;
        double first;
        double second;
        bool overlap;
    };
    // A long encoding overlapped by a short one usually finishes last, and must not win.
    const std::vector<Case> cases{{"long then short, overlapping", 20, 0.5, true},
                                  {"short then long, overlapping", 0.5, 20, true},
                                  {"one after the other", 20, 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileHelper::SaveRecordClip(2, *ToneClip(c.first));
        // Without this wait the second save starts while the first may still be encoding.
        if (!c.overlap) WaitForSaves();
        FileHelper::SaveRecordClip(2, *ToneClip(c.second));
        WaitForSaves();
        EXPECT_EQ(FileNames(Data() / "Record"), std::vector<std::string>{"page-2.mp3"});
        const auto loaded = Load(FileHelper::GetRecord(2));
        ASSERT_NE(loaded, nullptr);
        // The tolerance of 0.03 s allows for encoding yet cannot confuse 0.5 s with 20 s.
        EXPECT_NEAR(loaded->Length(), c.second, 0.03);
    }
    EXPECT_TRUE(Complaints(log.Lines()).empty());
}

TEST_F(FileHelperTest, ASaveHandsOverTheCompressedClipOfTheMp3ItPutInPlace) {
    std::vector<std::shared_ptr<AudioClip>> saved;
    auto keep = [&saved](std::shared_ptr<AudioClip> clip) { saved.push_back(std::move(clip)); };
    const auto clip = ToneClip(1.5);
    clip->SetName("Microphone");
    FileHelper::SaveRecordClip(5, *clip, keep);
    EXPECT_TRUE(saved.empty()) << "not before the MP3 is written";
    WaitForSaves();
    const fs::path path = Data() / "Record" / "page-5.mp3";
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_NE(saved[0], nullptr);
    EXPECT_TRUE(saved[0]->IsCompressed());
    // The name comes from the clip that was saved, whereas a clip loaded from disk is named after
    // its file, such as "page-2".
    EXPECT_EQ(saved[0]->Name(), "Microphone");
    EXPECT_EQ(saved[0]->CompressedData()->size(), fs::file_size(path));
    EXPECT_NEAR(saved[0]->Length(), clip->Length(), 0.001);

    // Of two overlapping saves, only the one whose MP3 stays hands a clip over.
    saved.clear();
    FileHelper::SaveRecordClip(5, *ToneClip(20), keep);
    FileHelper::SaveRecordClip(5, *ToneClip(0.5), keep);
    WaitForSaves();
    ASSERT_FALSE(saved.empty());
    EXPECT_NEAR(saved.back()->Length(), 0.5, 0.03);
    // Which save finishes first depends on timing, so both outcomes are accepted: two clips if the
    // long one was put in place before the short one, otherwise just the short one.
    const bool longOneKept =
        std::any_of(saved.begin(), saved.end(), [](const auto& c) { return c->Length() > 1; });
    EXPECT_EQ(saved.size(), longOneKept ? 2u : 1u)
        << "the long one is handed over only when put in place first";

    // A save that fails hands nothing over.
    saved.clear();
    // Three channels make the encoding fail.
    FileHelper::SaveRecordClip(5, *ToneClip(0.5, 440, 0.5, 3), keep);
    WaitForSaves();
    EXPECT_TRUE(saved.empty());
}

TEST_F(FileHelperTest, AFailedEncodingKeepsThePreviousRecording) {
    FileHelper::SaveRecordClip(4, *ToneClip(1.0));
    WaitForSaves();
    const fs::path path = Data() / "Record" / "page-4.mp3";
    const auto before = base::Files::ReadAllBytes(path);
    ASSERT_TRUE(before.has_value());

    struct Case {
        std::string name;
        int channels;
        int frequency;
    };
    // Clips LAME cannot take: more than two channels, a rate MP3 has no frames for.
    const std::vector<Case> cases{{"three channels", 3, 44100}, {"5 kHz", 1, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        FileHelper::SaveRecordClip(4, *ToneClip(0.5, 440, 0.5, c.channels, c.frequency));
        WaitForSaves();
        // Compares optionals, so a recording that has vanished fails as well as one whose bytes
        // changed.
        EXPECT_EQ(base::Files::ReadAllBytes(path), before);
        EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"page-4.mp3"});
        EXPECT_EQ(Complaints(log.Lines()),
                  std::vector<std::string>{"Error: FileHelper.SaveRecordClip: MP3 encoding failed for " +
                                           path.string()});
    }
}

TEST_F(FileHelperTest, PicturesAndColouringTexturesLoadAsTheJpegsWritten) {
    // Unequal sides make a swap of width and height show.
    const auto texture = Gradient(64, 48);
    FileHelper::SavePicture(4, *texture);
    // Read without waiting, because SavePicture has written the file by the time it returns.
    const auto picture = base::Files::ReadAllBytes(Data() / "Picture" / "page-4.jpg");
    ASSERT_TRUE(picture.has_value());
    ASSERT_GE(picture->size(), 3u);
    EXPECT_EQ((*picture)[0], 0xff);
    EXPECT_EQ((*picture)[1], 0xd8);
    EXPECT_TRUE(texture->IsAlive());  // still the caller's

    Write(Data() / "Coloring" / "Card_Fox.jpg", texture->EncodeToJPG());
    struct Case {
        std::string name;
        std::function<tasks::Task<std::shared_ptr<Texture2D>>()> load;
        bool found;
    };
    const std::vector<Case> cases{
        {"page picture", [] { return FileHelper::GetPicture(4); }, true},
        {"colouring texture", [] { return FileHelper::GetColorTexture("Card_Fox"); }, true},
        // Names are taken as they are: another case is another file.
        {"colouring texture, other case", [] { return FileHelper::GetColorTexture("card_fox"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = Load(c.load());
        ASSERT_EQ(loaded != nullptr, c.found);
        if (!loaded) continue;
        EXPECT_EQ(loaded->Width(), 64);
        EXPECT_EQ(loaded->Height(), 48);
        EXPECT_TRUE(loaded->IsReadable());
        // Leaves room for JPEG loss only. An upside-down picture would differ in green by about
        // 127.5 on average, which is 42.5 over the three channels.
        EXPECT_LT(MeanAbsoluteDifference(*loaded, *texture), 4.0);
    }
}

TEST_F(FileHelperTest, SavePictureRaisesWhenTheFileCannotBeWritten) {
    // A plain file where the folder should be.
    Write(Data() / "Picture", base::Bytes{1, 2, 3});
    // The failure reaches the caller as an exception, unlike a failed recording encoding, which is
    // only logged.
    EXPECT_THROW(FileHelper::SavePicture(1, *Gradient(8, 8)), std::runtime_error);
}

}  // namespace
