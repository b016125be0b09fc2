/*
 * Turns the `ar` commands into changes to the printed book got from the host's device. Each
 * handler looks its TARGET up in the book's data sets first, then reads and checks its other
 * words, and calls the book last, so a command that fails a check changes nothing there. The
 * handlers keep a reference to the host and ask it for the engine and device when they run,
 * because a restart replaces the engine; the host must therefore outlive the table.
 */
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/ConsoleVerbs.h"
#include "base/Files.h"
#include "codec/Image.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "tracking/Placement.h"
#include "tracking/PrintedBook.h"
#include "tracking/TrackableStatus.h"

namespace app {
namespace {

// Poses stay within a room and angles within a few turns.
constexpr float kMaxMetres = 100;
constexpr float kMaxDegrees = 3600;

// The printed size of TARGET (word 0), or a session error when the book has no such target.
glm::vec2 BookTarget(Host& host, const VerbArgs& a) {
    // The data sets are read again for each command, through the running engine's assets path, so
    // an engine must be booted by then.
    const auto targets = tracking::ReadBookTargets(host.Engine().App().StreamingAssetsPath());
    const auto it = targets.find(a.Text(0));
    if (it == targets.end())
        throw SessionError("'" + a.Shown(0) + "' is not a target of the book's data sets");
    return it->second;
}

// The words after TARGET: distance D, yaw A, pitch B, roll C, shift X Y, each at most once.
tracking::Placement ReadPlacement(const VerbArgs& a) {
    tracking::Placement p;
    std::map<std::string, bool> seen;
    // The header has no step because a key takes one or two values; the end of the body moves i
    // past both. For `page distance 0.5 shift 0.1 0`, i goes 1, 3, 6 and stops at the size, 6.
    for (std::size_t i = 1; i < a.Size();) {
        const std::string& key = a.Text(i);
        const std::size_t values = key == "shift" ? 2 : 1;
        const bool known =
            key == "distance" || key == "yaw" || key == "pitch" || key == "roll" || key == "shift";
        // The key's last value sits at i + values and must lie inside the words: `page shift 0.1`
        // has size 3, and 1 + 2 >= 3 fails. seen[key] adds a false entry for a key met for the
        // first time, so only a repeat is refused.
        if (!known || seen[key] || i + values >= a.Size()) a.FailUsage();
        seen[key] = true;
        auto metres = [&](std::size_t at) {
            return a.Number(at, "a length in metres", -kMaxMetres, kMaxMetres);
        };
        auto degrees = [&](std::size_t at) {
            return a.Number(at, "an angle in degrees", -kMaxDegrees, kMaxDegrees);
        };
        // At most one of these matches per pass; a key that is not given leaves its field at
        // Placement's default.
        if (key == "distance") p.distance = metres(i + 1);
        if (key == "yaw") p.yaw = degrees(i + 1);
        if (key == "pitch") p.pitch = degrees(i + 1);
        if (key == "roll") p.roll = degrees(i + 1);
        if (key == "shift") p.shift = {metres(i + 1), metres(i + 2)};
        i += 1 + values;
    }
    return p;
}

// A PNG or a JPEG file, told apart by its contents.
std::shared_ptr<const codec::Image> ReadPicture(const VerbArgs& a, std::size_t i) {
    const auto bytes = base::Files::ReadAllBytes(a.Text(i));
    std::optional<codec::Image> picture;
    // JPEG is tried only when PNG decoding gave nothing. A file that cannot be read skips both
    // decoders and ends in the same error as one that is neither format.
    if (bytes) picture = codec::DecodePng(*bytes);
    if (bytes && !picture) picture = codec::DecodeJpeg(*bytes);
    if (!picture) throw SessionError("'" + a.Shown(i) + "' is not a readable PNG or JPEG picture");
    return std::make_shared<const codec::Image>(std::move(*picture));
}

}  // namespace

void AddArVerbs(VerbTable& table, Host& host) {
    // The return type is spelled out because a plain lambda would drop the reference and return by
    // value.
    auto book = [&host]() -> tracking::PrintedBook& { return tracking::PrintedBook::Of(host.Device()); };
    // The limit of 12 words is TARGET, four keys with one value each and shift with two: 1 + 4 * 2
    // + 3.
    table.Add(
        {"ar place", "TARGET [distance D] [yaw A] [pitch B] [roll C] [shift X Y]",
         "holds a page or card of the book in front of the camera (metres and degrees; 0.35 m, face-on, "
         "centred unless given)",
         1, 12, [&host, book](const VerbArgs& a) {
             const glm::vec2 size = BookTarget(host, a);
             const tracking::Placement placement = ReadPlacement(a);
             // Checked before Place, so a refused pose leaves the book as it was.
             if (tracking::LiesBehindCamera(tracking::PoseOf(placement), size))
                 throw SessionError("'" + a.Shown(0) + "' placed so would lie (partly) behind the camera");
             book().Place(a.Text(0), size, placement);
         }});
    table.Add({"ar remove", "TARGET", "takes a page or card away from the camera", 1, 1,
               [&host, book](const VerbArgs& a) {
                   // Called only for its error on an unknown target; the size is not needed here.
                   BookTarget(host, a);
                   book().Remove(a.Text(0));
               }});
    table.Add({"ar paint", "TARGET IMAGE",
               "colours a page or card in: its print becomes the PNG or JPEG IMAGE", 2, 2,
               [&host, book](const VerbArgs& a) {
                   BookTarget(host, a);
                   // The picture is read before Paint is entered, so an unreadable file throws
                   // with the print untouched.
                   book().Paint(a.Text(0), ReadPicture(a, 1));
               }});
    table.Add(
        {"ar status", "TARGET detected|tracked|extended-tracked|limited|no-pose",
         "the tracker reports that status for TARGET once and holds it until the target's next ar command", 2,
         2, [&host, book](const VerbArgs& a) {
             BookTarget(host, a);
             const auto status = tracking::ParseSessionName(a.Text(1));
             if (!status) a.FailUsage();
             book().ForceStatus(a.Text(0), *status);
         }});
}

}  // namespace app
