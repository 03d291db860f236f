// libFuzzer target: the input is a player's keys (see fuzz_keys.h), played in a new game
// with the world model checked after every key. A fault aborts with the fault's text.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_keys.h"

namespace {

long long executions = 0;
long long keys_total = 0;

// Only where inputs ran: with -jobs the parent process plays none.
void print_counts() {
    if (executions == 0) return;
    std::fprintf(stderr, "kronobal key fuzzer: %lld executions, %lld keys, %.1f keys per execution\n", executions,
                 keys_total, executions > 0 ? static_cast<double>(keys_total) / static_cast<double>(executions) : 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(print_counts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const fuzz::FuzzRun run = fuzz::play_fuzz_keys(fuzz::decode_fuzz_keys(data, size));
    ++executions;
    keys_total += run.keys_pressed;
    if (!run.faults.empty()) {
        std::fprintf(stderr, "the world model broke (game status %d)\n%s", run.status, run.faults.c_str());
        std::abort();
    }
    return 0;
}
