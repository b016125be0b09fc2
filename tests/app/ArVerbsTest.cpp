/*
 * Session lines go in as text through AppHarness, and the tests look at what they leave in the
 * PrintedBook of the host's device. One test follows poses, paintings and forced statuses across a
 * restart, and another puts a live AR engine on top and records the status changes it reports. The
 * last feeds in bad lines and expects the book to stay empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SessionError.h"
#include "base/Files.h"
#include "codec/Image.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "engine/SceneObject.h"
#include "support/AppHarness.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"

using testing_support::AppHarness;
using tracking::PrintedBook;
using tracking::TrackableStatus;

namespace {

PrintedBook& Book(AppHarness& app) {
    return PrintedBook::Of(app.Host().Device());
}

// A picture of w by h in a file, as PNG or JPEG.
std::string WritePicture(const std::filesystem::path& path, int w, int h, bool jpeg) {
    codec::Image img{w, h, codec::PixelFormat::RGB24,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 3), 90)};
    const auto bytes = jpeg ? codec::EncodeJpeg(img) : codec::EncodePng(img);
    // && keeps the dereference behind the check that encoding worked. A failure is recorded, but
    // the path is still returned and the test goes on.
    EXPECT_TRUE(bytes && base::Files::WriteAllBytesAtomic(path, *bytes));
    return path.string();
}

// The status of `name` in an AR scene of the app's engine that loaded VexoCards.
tracking::ImageTarget* OpenCards(AppHarness& app) {
    auto& e = app.Engine();
    e.CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
    auto& ar = tracking::ArEngine::Of(e);
    ar.Initialize();
    // The set is loaded and activated before the tracker starts. The target returned below comes
    // from this set, so callers use it only while the app lives.
    auto& set = ar.Tracker().CreateDataSet();
    EXPECT_TRUE(set.Load("VexoCards", tracking::StorageType::Assets));
    EXPECT_TRUE(ar.Tracker().ActivateDataSet(set));
    EXPECT_TRUE(ar.Tracker().Start());
    return set.Trackables()[0];  // card-1
}

}  // namespace

// The verbs set up the book in front of the device's camera: a pose from any order of its words,
// a painting from a PNG or a JPEG, a forced status; all of it outlives a restart.
TEST(ArVerbs, SetUpTheBookAndItOutlivesARestart) {
    AppHarness app;
    app.Run("ar place page-13 shift 0.01 -0.02 roll 5 distance 0.5 yaw -30 pitch 12.5");
    const auto* placed = Book(app).Find("page-13");
    ASSERT_NE(placed, nullptr);
    // The members run distance, yaw, pitch, roll, shift, not in the order typed: -30 is the yaw
    // and 5 the roll.
    EXPECT_EQ(placed->placement, (tracking::Placement{0.5f, -30, 12.5f, 5, {0.01f, -0.02f}}));
    // No word of the command gives a size, so this one has to come with the target.
    EXPECT_EQ(placed->size, glm::vec2(0.24f, 0.24f));
    app.Run("ar place card-2");
    EXPECT_EQ(Book(app).Find("card-2")->placement, tracking::Placement{}) << "0.35 m, face-on, centred";

    app.Run("ar paint page-13 " + WritePicture(app.DataPath() / "a.png", 40, 30, false));
    // The quotes keep "my card.jpg" one word. Neither picture is square, so swapped width and
    // height would show in the checks below.
    app.Run("ar paint card-2 \"" + WritePicture(app.DataPath() / "my card.jpg", 17, 24, true) + "\"");
    EXPECT_EQ(Book(app).Painting("page-13")->width, 40);
    EXPECT_EQ(Book(app).Painting("card-2")->height, 24);

    app.Run("ar status card-2 limited");
    EXPECT_EQ(Book(app).ForcedStatus("card-2")->status, TrackableStatus::Limited);
    app.Run("ar remove card-2");
    EXPECT_EQ(Book(app).Find("card-2"), nullptr);
    // Removing a target takes its forced status away too, not only its placement.
    EXPECT_EQ(Book(app).ForcedStatus("card-2"), nullptr);
    app.Run("ar remove card-2");  // not placed: nothing to take away, no error
    // card-3 is never placed, which shows that a forced status needs no placement, either now or
    // after the restart.
    app.Run("ar status card-3 extended-tracked");

    app.Run("restart");
    // The book and its entries are looked up afresh, as `placed` was taken before the restart and
    // must not be used after it.
    EXPECT_NE(Book(app).Find("page-13"), nullptr);
    EXPECT_NE(Book(app).Painting("page-13"), nullptr);
    EXPECT_EQ(Book(app).ForcedStatus("card-3")->status, TrackableStatus::ExtendedTracked);
}

// What a session places, the app's AR engine tracks on the following frame; its forced status
// comes once.
TEST(ArVerbs, TheTrackerSeesWhatTheSessionPlaces) {
    AppHarness app;
    app.Run("wait 1");
    auto* card = OpenCards(app);
    std::vector<std::string> heard;
    // Only the new status is noted, so `heard` lists the changes in order.
    card->RegisterStatusHandler(
        [&](TrackableStatus, TrackableStatus now) { heard.emplace_back(tracking::SessionName(now)); });
    app.Run("ar place card-1 distance 0.3");
    app.Run("frames 2");
    app.Run("ar status card-1 detected");
    app.Run("frames 2");
    app.Run("ar remove card-1");
    app.Run("frames 1");
    // Placing gives "tracked", the forced status "detected" and the removal "no-pose". Two frames
    // follow the forced status, yet it may appear once only; a report per frame would make the
    // list longer.
    EXPECT_EQ(heard, (std::vector<std::string>{"tracked", "detected", "no-pose"}));
}

// Bad input is one clear error that names it, and changes nothing.
TEST(ArVerbs, BadInputIsOneClearError) {
    AppHarness app;
    const std::string text = (app.DataPath() / "notes.txt").string();
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(text, "not a picture"));
    const std::string cut = (app.DataPath() / "cut.png").string();
    {
        const auto png =
            *base::Files::ReadAllBytes(WritePicture(app.DataPath() / "whole.png", 50, 50, false));
        // A PNG starts with an 8-byte signature and a 25-byte header chunk, so 40 bytes keep those
        // 33 and cut the next chunk short. The file looks like a PNG at its start but cannot be
        // decoded.
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(cut, base::Bytes(png.begin(), png.begin() + 40)));
    }
    struct Case {
        std::string line;
        std::string error;
    };
    // Each error is a fragment to be found in the message. For page-99 with the text file both
    // arguments are bad, and the target is the one reported. At distance 0.1 and yaw 80 the page,
    // 0.24 wide, has an edge 0.12 × sin 80° ≈ 0.118 nearer than its centre, hence behind the
    // camera.
    const std::vector<Case> cases = {
        {"ar place page-99", "'page-99' is not a target of the book's data sets"},
        {"ar place Page-13", "'Page-13' is not a target"},
        {"ar remove nothing", "'nothing' is not a target"},
        {"ar paint page-99 " + text, "'page-99' is not a target"},
        {"ar status page-99 tracked", "'page-99' is not a target"},
        {"ar place page-13 distance -0.35", "'page-13' placed so would lie (partly) behind the camera"},
        {"ar place page-13 distance 0", "behind the camera"},
        {"ar place page-13 distance 0.1 yaw 80", "behind the camera"},
        {"ar place page-13 distance", "usage: ar place TARGET [distance D]"},
        {"ar place page-13 shift 0.1", "usage: ar place"},
        {"ar place page-13 yaw 10 yaw 20", "usage: ar place"},
        {"ar place page-13 spin 10", "usage: ar place"},
        {"ar place page-13 distance far", "'far' is not a length in metres from -100 to 100"},
        {"ar place page-13 yaw nan", "'nan' is not an angle in degrees"},
        {"ar place page-13 distance 1e9", "'1e9' is not a length in metres"},
        {"ar paint page-13 " + text, "is not a readable PNG or JPEG picture"},
        {"ar paint page-13 " + cut, "is not a readable PNG or JPEG picture"},
        {"ar paint page-13 missing.png", "'missing.png' is not a readable PNG or JPEG picture"},
        {"ar status page-13 Tracked",
         "usage: ar status TARGET detected|tracked|extended-tracked|limited|no-pose"},
        {"ar status page-13", "usage: ar status"},
        {"ar spin page-13", "usage: ar place"},
    };
    for (const Case& c : cases) {
        // An exception of another type is not caught here; it fails the test and ends the loop.
        try {
            app.Run(c.line);
            ADD_FAILURE() << c.line << " ran";
        } catch (const app::SessionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.line << ": " << e.what();
        }
    }
    // Checked once after all the lines, so a refused line that was still partly carried out shows
    // up here.
    EXPECT_TRUE(Book(app).PlacedTargets().empty());
    EXPECT_EQ(Book(app).Painting("page-13"), nullptr);
    EXPECT_EQ(Book(app).ForcedStatus("page-13"), nullptr);
}
