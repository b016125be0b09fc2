#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"
#include "shell/core/SoundNames.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"

namespace {

using namespace vexo::core;

// Every sound the code names is in the app's sound databases; the music loops, and so does the
// cake's birthday music, played as an effect until it is stopped; the other effects do not.
TEST(SoundAssets, EverySoundTheCodeNamesPlays) {
    struct Case {
        const char* database;
        const char* sound;
        bool loops;
    };
    const Case cases[] = {
        {SoundData::Music, Music::HomeMusic, true},         {SoundData::Music, Music::MatchGameMusic, true},
        {SoundData::Music, Music::GreetingCardMusic, true}, {SoundData::Music, Music::CakeMusic, true},
        {SoundData::Effect, Effect::ButtonClick, false},    {SoundData::Effect, Effect::FeedbackRight, false},
        {SoundData::Effect, Effect::FeedbackWrong, false},  {SoundData::Effect, Effect::PullGun, false},
        {SoundData::Effect, Effect::Ribbon, false},         {SoundData::Effect, Effect::Birthday, true},
    };
    testing_support::TestEngine t;
    testing_support::LogCapture log;
    auto& sounds = ui::SoundManager::Instance();
    EXPECT_EQ(sounds.DatabaseNames(),
              (std::vector<std::string>{SoundData::Effect, SoundData::Music, SoundData::Voice}));
    EXPECT_TRUE(sounds.SoundNames(SoundData::Voice).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.database) + "/" + c.sound);
        auto controller = sounds.Play(c.database, c.sound);
        ASSERT_TRUE(controller->IsPlaying());
        auto* player = sounds.ExistingRoot()->FindChild(std::string(c.database) + "." + c.sound);
        ASSERT_NE(player, nullptr);
        const auto* source = player->GetComponent<engine::AudioSource>();
        EXPECT_EQ(source->Loop(), c.loops);
        // Short enough to keep in memory, long enough to hear.
        EXPECT_GT(source->Clip()->Length(), 0.04);
        EXPECT_LT(source->Clip()->Length(), 30);
        controller->Stop();
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
