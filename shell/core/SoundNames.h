#pragma once

// Names of the sound manager's databases and of the sounds the code plays; each constant's
// value is its own name.
namespace vexo::core {

struct SoundData {
    static constexpr const char* Music = "Music";
    static constexpr const char* Effect = "Effect";
    static constexpr const char* Voice = "Voice";
};

struct Music {
    static constexpr const char* MatchGameMusic = "MatchGameMusic";
    static constexpr const char* GreetingCardMusic = "GreetingCardMusic";
    static constexpr const char* CakeMusic = "CakeMusic";
    static constexpr const char* HomeMusic = "HomeMusic";
};

struct Effect {
    static constexpr const char* ButtonClick = "ButtonClick";
    static constexpr const char* FeedbackRight = "FeedbackRight";
    static constexpr const char* FeedbackWrong = "FeedbackWrong";
    static constexpr const char* PullGun = "PullGun";
    static constexpr const char* Ribbon = "Ribbon";
    static constexpr const char* Birthday = "Birthday";
};

// The "Voice" database has no named sounds in code.
struct Voice {};

}  // namespace vexo::core
