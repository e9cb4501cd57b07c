// What the service-contract registrations cost the routing plug-in's load: the time from dlopen to
// its return (CPU time) and the resident memory it adds, for PluginRoteirizacao.so and for a twin
// built from the same units with empty contract modules. Each load runs in a fresh process of this
// program; the two libraries run by turns, and the medians of the pairs are compared.
//
//   build/bench/contratos_carga [runs]      (default 9; run from anywhere inside the build)
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/ByTurns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// In the child: load the library, write "microseconds kilobytes" (the load's CPU time and the
// resident memory it added) to the pipe.
int Load(const char* library, int out)
{
    const long before = ResidentKb();
    void* handle = nullptr;
    const double seconds = bench::CpuTime([&] { handle = dlopen(library, RTLD_NOW | RTLD_LOCAL); });
    if (!handle) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const long after = ResidentKb();
    const auto micros = static_cast<long>(seconds * 1e6);
    const std::string line = std::to_string(micros) + " " + std::to_string(after - before) + "\n";
    return write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1;
}

struct Sample {
    double millis;
    double megabytes;
};

Sample Measure(const std::string& self, const std::string& library)
{
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        execl(self.c_str(), self.c_str(), "--load", library.c_str(), std::to_string(fds[1]).c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    char buffer[128] = {};
    const auto n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long micros = 0, kb = 0;
    if (n <= 0 || std::sscanf(buffer, "%ld %ld", &micros, &kb) != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "loading %s failed\n", library.c_str());
        std::exit(1);
    }
    return {micros / 1000.0, kb / 1024.0};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--load") return Load(argv[2], std::atoi(argv[3]));
    const int runs = argc > 1 ? std::max(bench::kMinPairs, std::atoi(argv[1])) : 9;
    const auto self = std::filesystem::canonical("/proc/self/exe");
    const auto build = self.parent_path().parent_path();
    const std::string with = (build / "PluginRoteirizacao.so").string();
    const std::string without = (build / "bench" / "PluginRoteirizacaoSemContratos.so").string();
    // By turns, with and without, each load in a fresh process; the medians of the pairs.
    std::vector<double> ratios, tw, mw, to, mo;
    for (int i = 0; i < runs; ++i) {
        const bool withFirst = bench::AFirst(i);
        const auto a = Measure(self, withFirst ? with : without);
        const auto b = Measure(self, withFirst ? without : with);
        const Sample& w = withFirst ? a : b;
        const Sample& o = withFirst ? b : a;
        tw.push_back(w.millis), mw.push_back(w.megabytes), to.push_back(o.millis), mo.push_back(o.megabytes);
        ratios.push_back(w.millis / o.millis);
    }
    const double t1 = bench::Median(tw), t0 = bench::Median(to), m1 = bench::Median(mw), m0 = bench::Median(mo);
    std::vector<double> added;
    for (std::size_t i = 0; i < tw.size(); ++i) added.push_back(tw[i] - to[i]);
    const double addedMs = bench::Median(added), addedMb = m1 - m0;
    std::printf("load of PluginRoteirizacao.so (CPU time), median of %d pairs of fresh processes by turns\n", runs);
    std::printf("  with the contracts:    %8.2f ms  %8.2f MB resident added\n", t1, m1);
    std::printf("  without the contracts: %8.2f ms  %8.2f MB resident added\n", t0, m0);
    const bench::Ratios theAdded = bench::Summary(added);
    std::printf(
        "  ratio %s (time); the registrations add %.2f ms (%.2f-%.2f; goal < 20 ms: %s) and %.2f MB (goal < "
        "16 MB: %s)\n",
        bench::Text(bench::Summary(ratios)).c_str(), addedMs, theAdded.low, theAdded.high,
        bench::Verdict(addedMs < 20.0), addedMb, bench::Verdict(addedMb < 16.0));
    return addedMs < 20.0 && addedMb < 16.0 ? 0 : 2;
}
