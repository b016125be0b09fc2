/*
 * Copies the files named by FileNames, one after another, from the streaming assets to the same
 * sub-folder of the persistent data folder. Extract reads each file whole through ReadSource,
 * writes it atomically and then waits for the end of the frame. The first read or write error
 * stops the loop, leaving the files already copied in place.
 */
#include "shell/project/ObbExtractor.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/Log.h"
#include "engine/Engine.h"
#include "tasks/Waits.h"
#include "web/EngineWebClient.h"

namespace vexo::Project {

std::vector<std::string> ObbExtractor::FileNames() const {
    std::vector<std::string> names;
    // With the data sets "a" and "b" the result is a.dat, a.xml, b.dat, b.xml; an empty list gives
    // no files.
    for (const auto& name : dataSets) {
        names.push_back(name + ".dat");
        names.push_back(name + ".xml");
    }
    return names;
}

tasks::Task<void> ObbExtractor::Extract() {
    const auto& app = engine::Engine::Current().App();
    const std::string sourceFolder = app.StreamingAssetsPath().string() + "/" + Folder;
    const std::string destinationFolder = app.PersistentDataPath().string() + "/" + Folder;
    // What copies cut short by an earlier end of the app left behind goes first.
    for (const auto& removed : base::Files::RemoveStaleTemporaries(destinationFolder))
        base::Log::Info("ObbExtractor: removed " + removed.string() + ", left by an interrupted copy");
    for (const auto& file : FileNames()) {
        const std::string source = sourceFolder + "/" + file;
        const std::string destination = destinationFolder + "/" + file;
        std::error_code ec;
        if (!std::filesystem::is_directory(destinationFolder, ec)) {
            // The error code is tested instead of the return value, which is also false when the
            // folder already exists.
            std::filesystem::create_directories(destinationFolder, ec);
            if (ec)
                throw std::runtime_error("cannot create the folder " + destinationFolder + ": " +
                                         ec.message());
        }

        auto read = ReadSource(source);
        const base::Bytes bytes = co_await std::move(read);
        if (!base::Files::WriteAllBytesAtomic(destination, bytes))
            throw std::runtime_error("cannot write the AR data-set file " + destination);
        // This check only chooses the log line; a missing file here does not stop the copy.
        if (std::filesystem::is_regular_file(destination, ec))
            base::Log::Info("File successfully saved at: " + destination);
        else
            base::Log::Info("Failure!! - File does not exist at: " + destination);

        auto endOfFrame = tasks::EndOfFrame();
        co_await endOfFrame;
    }
}

// The read-only assets lie inside the app package on Android, where only the engine's web
// request can read them.
tasks::Task<base::Bytes> ObbExtractor::ReadSource(std::string path) {
    // The path was taken by value, so the coroutine keeps its own copy while it waits for the
    // response.
    auto send = web::EngineWebClient::Current().Send(web::Request::Get("file://" + path));
    web::Response response = co_await std::move(send);
    if (!response.IsSuccess())
        throw std::runtime_error("cannot read the AR data-set file " + path + ": " + response.error);
    co_return std::move(response.body);
}

}  // namespace vexo::Project
