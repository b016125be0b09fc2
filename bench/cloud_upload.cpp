// The book upload to the loopback stand-in: 32 page pictures (200 KB) and 32 recordings (100 KB),
// with the server taking a fixed time over every file. With every file request in flight
// together the whole upload takes about as long as its slowest file, not the sum of all of them:
// the "ratio" counter is the whole upload's time over one file's alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "cloud/CloudTestSupport.h"
#include "tools/stub-server/Fault.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPages = 32;
constexpr double kServerDelay = 0.25;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One file of the book, alone: the time the slowest single file takes.
double OneFile(cloud_test::CloudWorld& w) {
    using vexo::project::service::CloudService;
    auto token = CloudService::Token(cloud_test::kAccount, cloud_test::kPassword);
    w.Run(token);
    auto folder = CloudService::CreateFolder(token.Result().AccessToken, "", "QL508");
    w.Run(folder);
    const std::string name = folder.Result().Data["folderName"];
    double total = 0;
    const int runs = 3;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        auto upload = CloudService::UpdateFile(token.Result().AccessToken, "", name, "page-2.jpg",
                                               cloud_test::Pattern(200 * 1024, i));
        w.Run(upload);
        total += Seconds(start);
    }
    return total / runs;
}

void BM_UploadBookAllFilesAtOnce(benchmark::State& state) {
    cloud_test::CloudWorld w;
    w.StoreLogin();
    for (int page = 1; page <= kPages; ++page) {
        w.WritePicture(page, cloud_test::Pattern(200 * 1024, page));
        w.WriteRecord(page, cloud_test::Pattern(100 * 1024, 100 + page));
    }
    stub::Fault delay;
    delay.mode = stub::Fault::Mode::Delay;
    delay.seconds = kServerDelay;
    w.stub.SetFault(stub::Endpoint::UpdateFile, delay);
    const double oneFile = OneFile(w);
    base::Log::SetStdout(false);

    cloud_test::Events events(*w.cloud);
    double total = 0;
    int uploads = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!w.RunUpload() || events.upload.size() != static_cast<std::size_t>(uploads + 1) ||
            events.upload.back().rfind("success", 0) != 0) {
            state.SkipWithError("the upload did not succeed");
            break;
        }
        total += Seconds(start);
        ++uploads;
    }
    base::Log::SetStdout(true);
    if (uploads == 0) return;
    const double book = total / uploads;
    state.counters["files"] = 2 * kPages;
    state.counters["one_file_s"] = oneFile;
    state.counters["book_s"] = book;
    state.counters["sum_of_files_s"] = oneFile * 2 * kPages;
    state.counters["ratio"] = book / oneFile;
}

}  // namespace

BENCHMARK(BM_UploadBookAllFilesAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
