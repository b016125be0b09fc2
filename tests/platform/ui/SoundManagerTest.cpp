/*
 * Plays sounds through the engine's sound manager from real clip files and checks what comes back.
 * The fixture writes the clips and a JSON databases file into a temporary folder and loads it. A
 * test then plays by database and sound name, or hands over a clip, steps the engine's frames, and
 * reads the returned controller, the manager's own queries and the player objects under its root.
 * The manager is reached through a static accessor that answers for the current engine, so an
 * engine must exist before the first call. The last test builds its engines by hand, because it
 * checks the default file and its first read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Mp3Decoder.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/SoundController.h"
#include "ui/SoundManager.h"

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// A databases file in a temporary folder, loaded into the engine's sound manager.
class SoundManagerTest : public ::testing::Test {
protected:
    // Theme and Beep each last 0.5 s, two notes of 0.25 s. Lost, Noise, Odd and Crack are valid
    // entries whose files fail in different ways, so loading succeeds and only playing them warns.
    // Voice shows that a database may be empty.
    static constexpr const char* kDatabases = R"({
      "Music":  { "Theme": { "tone": { "notes": [262, 330], "noteSeconds": 0.25 }, "loop": true, "volume": 0.6 } },
      "Effect": { "Beep":  { "tone": { "notes": [880, 0], "noteSeconds": 0.25 } },
                  "Chime": { "file": "clips/chime.wav" },
                  "Lost":  { "file": "clips/none.wav" },
                  "Noise": { "file": "clips/noise.wav" },
                  "Odd":   { "file": "clips/chime.ogg" },
                  "Bell":  { "file": "clips/bell.mp3" },
                  "Crack": { "file": "clips/crack.mp3" } },
      "Voice":  {}
    })";

    // A failed ASSERT in here makes gtest skip the test body, so no test runs on a half-written
    // folder.
    void SetUp() override {
        std::filesystem::create_directories(_dir.Path() / "clips");
        // 0.3 s of stereo at 8000 Hz.
        std::vector<float> samples(2400 * 2);
        // The factor 0.5 keeps the samples well inside -1..1, so the 16-bit encoding does not clip
        // them.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(_dir.Path() / "clips/chime.wav",
                                                     codec::EncodeWav16(samples, 2, 8000)));
        // The same 64 bytes are stored under .wav, .ogg and .mp3 names. The expected warning for
        // the .ogg differs from the other two, which ties the choice of decoder to the file's
        // extension.
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(_dir.Path() / "clips/noise.wav", base::Bytes(64, 7)));
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(_dir.Path() / "clips/chime.ogg", base::Bytes(64, 7)));
        // 0.5 s of mono at 44.1 kHz as an MP3, and bytes that only claim to be one.
        codec::WavData bell{1, 44100, std::vector<float>(22050)};
        for (std::size_t i = 0; i < bell.samples.size(); ++i)
            bell.samples[i] = 0.5f * std::sin(0.06f * static_cast<float>(i));
        ASSERT_TRUE(
            base::Files::WriteAllBytesAtomic(_dir.Path() / "clips/bell.mp3", *codec::EncodeMp3(bell)));
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(_dir.Path() / "clips/crack.mp3", base::Bytes(64, 7)));
        ASSERT_TRUE(Load(kDatabases));
    }

    // Writes the text over the same sounds.json on each call, so a second call acts as a reload.
    // The write is checked with EXPECT because ASSERT can't be used in a function that returns a
    // value. The result is the manager's own verdict on the file.
    bool Load(const std::string& json) {
        const auto file = _dir.Path() / "sounds.json";
        EXPECT_TRUE(base::Files::WriteAllTextAtomic(file, json));
        return Sounds().LoadDatabases(file);
    }

    static ui::SoundManager& Sounds() { return ui::SoundManager::Instance(); }
    // Counts the player objects, one for each play that has not been cleaned up. A root that does
    // not exist yet counts as zero.
    int Players() const {
        auto* root = ui::SoundManager::Instance().ExistingRoot();
        return root ? root->ChildCount() : 0;
    }
    // Needs an existing root and an index below Players(). The tests assert the count first, since
    // nothing is checked here.
    engine::AudioSource& SourceOf(int player) const {
        return *ui::SoundManager::Instance()
                    .ExistingRoot()
                    ->GetChild(player)
                    .GetComponent<engine::AudioSource>();
    }

    // Declared before the engine and so destroyed after it, which keeps the folder object alive
    // for as long as the engine runs.
    TempDir _dir;
    TestEngine t;
};

TEST_F(SoundManagerTest, ASoundPlaysForItsLengthThenItsPlayerGoes) {
    auto beep = Sounds().Play("Effect", "Beep");
    ASSERT_TRUE(beep->IsValid());
    EXPECT_TRUE(beep->IsPlaying());
    EXPECT_TRUE(Sounds().IsPlaying("Effect", "Beep"));
    ASSERT_EQ(Players(), 1);
    EXPECT_EQ(Sounds().ExistingRoot()->GetChild(0).Name(), "Effect.Beep");
    // Two notes of 0.25 s make 0.5 s, so the note with pitch 0 takes up its full time as well.
    EXPECT_DOUBLE_EQ(SourceOf(0).Clip()->Length(), 0.5);

    // The checks sit on both sides of the 0.5 s end, at 0.4 s and then at 0.6 s.
    t.StepSeconds(0.4);
    EXPECT_TRUE(beep->IsPlaying());
    t.StepSeconds(0.2);
    EXPECT_FALSE(beep->IsPlaying());
    EXPECT_FALSE(Sounds().IsPlaying("Effect", "Beep"));
    // The end of the sound and the removal of its player are checked apart. These two frames leave
    // time for the object to go.
    t.Step(2);
    EXPECT_EQ(Players(), 0);
    beep->Stop();  // after the end: harmless
}

TEST_F(SoundManagerTest, ALoopingSoundPlaysOnUntilStopped) {
    auto theme = Sounds().Play("Music", "Theme");
    ASSERT_EQ(Players(), 1);
    EXPECT_TRUE(SourceOf(0).Loop());
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.6f);
    t.StepSeconds(3);  // six times its length
    EXPECT_TRUE(theme->IsPlaying());

    // Stopping shows in the controller and in the manager at once, before a frame has run. The
    // player object is only expected to be gone after the next step.
    theme->Stop();
    EXPECT_FALSE(theme->IsPlaying());
    EXPECT_FALSE(Sounds().IsPlaying("Music", "Theme"));
    t.Step();
    EXPECT_EQ(Players(), 0);
    theme->Stop();
}

TEST_F(SoundManagerTest, AClipFileIsDecodedOnceAndPlayedForItsLength) {
    auto first = Sounds().Play("Effect", "Chime");
    auto second = Sounds().Play("Effect", "Chime");
    ASSERT_EQ(Players(), 2);
    const auto& clip = SourceOf(0).Clip();
    // Equal handles mean that both sources share one decoded clip instead of each holding its own.
    EXPECT_EQ(clip, SourceOf(1).Clip());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    // 2400 samples per channel at 8000 Hz give 0.3 s. Counting the interleaved samples of both
    // channels would give 0.6 s.
    EXPECT_NEAR(clip->Length(), 0.3, 1e-9);

    // Each play has its own controller.
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
    // The query by name stays true while at least one play of that sound is still running.
    EXPECT_TRUE(Sounds().IsPlaying("Effect", "Chime"));
    t.StepSeconds(0.35);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(SoundManagerTest, AnMp3ClipFileStaysCompressedAndPlaysForItsLength) {
    auto bell = Sounds().Play("Effect", "Bell");
    ASSERT_TRUE(bell->IsValid());
    ASSERT_EQ(Players(), 1);
    const auto clip = SourceOf(0).Clip();  // kept: the player goes when it ends
    EXPECT_TRUE(clip->IsCompressed());
    // The rate the file carries (the encoder may lower it), with the same length in time.
    const auto file = codec::DecodeMp3(*base::Files::ReadAllBytes(_dir.Path() / "clips/bell.mp3"));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(clip->Frequency(), file->frequency);
    // The tolerance is about 44 samples at 44.1 kHz. One MP3 frame of leftover padding, 1152
    // samples or about 26 ms, would already fail.
    EXPECT_NEAR(clip->Length(), 0.5, 0.001);
    t.StepSeconds(0.45);
    EXPECT_TRUE(bell->IsPlaying());
    t.StepSeconds(0.1);
    EXPECT_FALSE(bell->IsPlaying());
    // Playing to the end must not have turned the shared clip into a decoded one.
    EXPECT_TRUE(clip->IsCompressed());
}

TEST_F(SoundManagerTest, WhatCannotBePlayedWarnsAndGivesAControllerThatDoesNothing) {
    struct Case {
        const char* database;
        const char* sound;
        const char* warning;
    };
    // The first three rows fail at the name lookup, where 'beep' shows that case matters. The
    // other four find their entry and fail at the clip file.
    const Case cases[] = {
        {"Sfx", "Beep", "there is no sound database 'Sfx'"},
        {"Effect", "beep", "the sound database 'Effect' has no sound 'beep'"},
        {"Voice", "Hello", "the sound database 'Voice' has no sound 'Hello'"},
        {"Effect", "Lost", "none.wav is missing"},
        {"Effect", "Noise", "holds no sound that can be decoded"},
        {"Effect", "Odd", "is neither WAV nor MP3"},
        {"Effect", "Crack", "crack.mp3 holds no sound that can be decoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.database) + "/" + c.sound);
        // A fresh capture for each row, so the count of one line below belongs to this play alone.
        LogCapture log;
        auto controller = Sounds().Play(c.database, c.sound);
        // Callers get a controller even on failure, so they can call Stop() or IsPlaying() on it
        // without a null check.
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->IsValid());
        EXPECT_FALSE(controller->IsPlaying());
        controller->Stop();
        ASSERT_EQ(log.Lines().size(), 1u);
        // Finding the prefix at position 0 is a "starts with" test.
        EXPECT_EQ(log.Lines()[0].rfind("Warning: SoundManager: ", 0), 0u) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.warning)) << log.Lines()[0];
        EXPECT_EQ(Players(), 0);
    }
}

TEST_F(SoundManagerTest, AnUnusableDatabasesFileLeavesNoSounds) {
    struct Case {
        const char* name;
        const char* json;
        const char* warning;
    };
    // Each row breaks one rule. A sound needs exactly one of "file" and "tone", so having both and
    // having neither end in the same message.
    const Case cases[] = {
        {"not JSON", "{ \"Music\": ", "is not valid JSON"},
        {"not an object", "[1, 2]", "does not hold an object of databases"},
        {"database not an object", R"({"Music": 3})", "database \"Music\" with no object of sounds"},
        {"file and tone", R"({"Music": {"A": {"file": "a.wav", "tone": {"notes": [1]}}}})",
         "either a \"file\""},
        {"neither", R"({"Music": {"A": {"loop": true}}})", "either a \"file\""},
        {"no notes", R"({"Music": {"A": {"tone": {"notes": []}}}})", "a tone without notes"},
        {"negative note", R"({"Music": {"A": {"tone": {"notes": [-5]}}}})", "not a pitch"},
        {"loud", R"({"Music": {"A": {"tone": {"notes": [1]}, "volume": 2}}})", "a volume outside 0..1"},
        {"loop text", R"({"Music": {"A": {"tone": {"notes": [1]}, "loop": "yes"}}})", "loop flag"},
        {"repeat text", R"({"Music": {"A": {"tone": {"notes": [1], "repeat": "two"}}}})",
         "of the wrong kind"},
        {"zero length", R"({"Music": {"A": {"tone": {"notes": [1], "noteSeconds": 0}}}})", "bad note length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Good databases are loaded first, so the bad file has to clear them as well as be
        // refused. This comes before the capture to keep its own log lines out of the count.
        ASSERT_TRUE(Load(kDatabases));
        LogCapture log;
        EXPECT_FALSE(Load(c.json));
        // One bad sound rejects the whole file, and nothing from the earlier load survives.
        EXPECT_TRUE(Sounds().DatabaseNames().empty());
        EXPECT_FALSE(Sounds().HasSound("Effect", "Beep"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.warning)) << log.Lines()[0];
        EXPECT_TRUE(log.Contains("sounds.json")) << log.Lines()[0];
    }
    LogCapture log;
    EXPECT_FALSE(Sounds().LoadDatabases(_dir.Path() / "missing.json"));
    EXPECT_TRUE(log.Contains("missing.json is missing or unreadable"));
}

TEST_F(SoundManagerTest, SoundsGoOnAcrossSceneChanges) {
    t->Scenes().Register("A", [](engine::Scene&) {});
    t->Scenes().Register("B", [](engine::Scene&) {});
    t->Scenes().LoadScene("A");
    t.Step();
    auto theme = Sounds().Play("Music", "Theme");
    t->Scenes().LoadScene("B");
    t.Step(5);
    EXPECT_TRUE(theme->IsPlaying());
    // The root belongs to the persistent scene, so replacing scene A with B does not destroy the
    // players below it.
    EXPECT_EQ(&Sounds().ExistingRoot()->GetScene(), &t->Scenes().PersistentScene());
}

TEST_F(SoundManagerTest, AGivenClipPlaysOnceAtFullVolume) {
    auto clip = engine::AudioClip::Create("Recording", 4000, 1, 8000);  // 0.5 s
    auto controller = Sounds().Play(clip);
    ASSERT_TRUE(controller->IsValid());
    ASSERT_EQ(Players(), 1);
    // A clip played directly has no database, so "Clip" stands in the place of the database name.
    EXPECT_EQ(Sounds().ExistingRoot()->GetChild(0).Name(), "Clip.Recording");
    EXPECT_FALSE(SourceOf(0).Loop());
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 1.0f);
    t.StepSeconds(0.45);
    EXPECT_TRUE(controller->IsPlaying());
    t.StepSeconds(0.1);
    EXPECT_FALSE(controller->IsPlaying());

    // A clip destroyed while it plays ends its sound.
    auto again = Sounds().Play(clip);
    // The controller must notice the lost clip at once, while the player object is given two
    // frames to go.
    engine::DestroyAsset(clip);
    EXPECT_FALSE(again->IsPlaying());
    t.Step(2);
    EXPECT_EQ(Players(), 0);

    LogCapture log;
    EXPECT_FALSE(Sounds().Play(nullptr)->IsValid());
    // The destroyed clip is treated just like the null one, which is why the same warning is
    // counted twice.
    EXPECT_FALSE(Sounds().Play(clip)->IsValid());
    EXPECT_EQ(log.Count("Warning: SoundManager: a missing or empty clip was not played"), 2);
}

TEST_F(SoundManagerTest, StopAllSoundsStopsEveryPlay) {
    auto theme = Sounds().Play("Music", "Theme");
    auto beep = Sounds().Play("Effect", "Beep");
    EXPECT_EQ(Sounds().PlayingCount(), 2);
    Sounds().StopAllSounds();
    // The count falls to zero without a frame step in between.
    EXPECT_EQ(Sounds().PlayingCount(), 0);
    EXPECT_FALSE(theme->IsPlaying());
    EXPECT_FALSE(beep->IsPlaying());
}

// The databases come from "sounds.json" in the read-only assets folder, read on first use, and
// each engine has its own manager.
TEST(SoundManagerDefaults, ReadsTheAssetsFolderOnFirstUsePerEngine) {
    TempDir assets, data;
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(
        assets.Path() / "sounds.json", R"({"Effect": {"Beep": {"tone": {"notes": [880]}}}, "Voice": {}})"));
    engine::EngineOptions options;
    options.app.persistentDataPath = data.Path();
    options.app.streamingAssetsPath = assets.Path();
    {
        // The inner scope ends this engine before the file is rewritten, so the next engine can't
        // share its manager or databases.
        engine::Engine e(options);
        auto& sounds = ui::SoundManager::Instance();
        EXPECT_EQ(sounds.DatabaseNames(), (std::vector<std::string>{"Effect", "Voice"}));
        EXPECT_EQ(sounds.SoundNames("Effect"), std::vector<std::string>{"Beep"});
        EXPECT_TRUE(sounds.Play("Effect", "Beep")->IsPlaying());
    }
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(assets.Path() / "sounds.json", R"({"Music": {}})"));
    engine::Engine e(options);
    // Asking for the root does not create it, and the null shows that nothing of the first
    // engine's player is left.
    EXPECT_EQ(ui::SoundManager::Instance().ExistingRoot(), nullptr);
    EXPECT_EQ(ui::SoundManager::Instance().DatabaseNames(), std::vector<std::string>{"Music"});

    std::filesystem::remove(assets.Path() / "sounds.json");
    // Created while the previous engine still lives. The manager must now answer for this newest
    // engine: the previous one still knows "Music" and would not warn about the file.
    engine::Engine fresh(options);
    LogCapture log;
    EXPECT_FALSE(ui::SoundManager::Instance().Play("Music", "Theme")->IsValid());
    EXPECT_TRUE(log.Contains("sounds.json is missing or unreadable; no sounds will play"));
    EXPECT_EQ(log.Count("Warning: "), 2);  // the file, then the database
}

}  // namespace
