// Turns a key script (scripts/walkthrough.keys) into a key fuzzer input, for the corpus;
// with --hold-back MS every key is held back that long from the game's key tests, so that
// the title and the credits fly.
// usage: kronobal_fuzz_seed [--hold-back MS] SCRIPT OUTPUT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "fuzz/fuzz_keys.h"
#include "hosts/record/script_input.h"

int main(int argc, char** argv) {
    int hold_back_ms = 0;
    if (argc == 5 && std::strcmp(argv[1], "--hold-back") == 0) {
        hold_back_ms = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 3) {
        std::fputs("usage: kronobal_fuzz_seed [--hold-back MS] SCRIPT OUTPUT\n", stderr);
        return 64;
    }
    record::ScriptRead read = record::read_key_script_file(argv[1]);
    if (!read.read_error.empty() || !read.script.error.empty()) {
        std::fprintf(stderr, "kronobal_fuzz_seed: %s%s\n", read.read_error.c_str(), read.script.error.c_str());
        return 64;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << fuzz::encode_fuzz_keys(read.script.keys, hold_back_ms);
    out.close();
    if (!out) {
        std::fprintf(stderr, "kronobal_fuzz_seed: cannot write %s\n", argv[2]);
        return 74;
    }
    return 0;
}
