#pragma once

#include <optional>
#include <string>

#include "base/Files.h"
#include "rx/Observable.h"
#include "tasks/Task.h"

namespace vexo::helper {

// Sends a finished greeting card to the card-share server of the chosen region (no login, no
// token), reports the request's progress, and opens the card's page in the browser when the
// server accepts it. Static members only; the progress stream belongs to the current engine.
class GreetingCardHelper {
public:
    static constexpr const char* PictureFileName = "Jubiloam_Birthday_Img.jpg";
    static constexpr const char* RecordFileName = "Jubiloam_Birthday_audio.mp3";

    // The progress of the card request running now or next, 0 to 1. The stream serves one
    // upload: it completes when that upload's request has ended, and a fresh one takes its place,
    // so subscribe before calling Upload.
    static rx::Observable<float> OnProgress();

    // Sends the form "To_User", "From_User", "Count_Text", "Languages", "Card_Img" and, when there
    // is a recording, "Card_Audio" (under a name ending in ".mp3", whatever its bytes). Yields
    // true once the server has accepted the card and its page has been opened; false when the
    // request failed, got no answer within the server time-out, or the server refused the card.
    // Raises an error when the answer is not a JSON object with a numeric "error" (and, on
    // success, a text "url").
    static tasks::Task<bool> Upload(std::string toText, std::string fromText, std::string contentText,
                                    std::string languages, base::Bytes pictureData,
                                    std::optional<base::Bytes> recordData);
};

}  // namespace vexo::helper
