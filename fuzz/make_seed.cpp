// Turns a key script (scripts/walkthrough.keys) into a key fuzzer input, for the corpus.
// usage: kronobal_fuzz_seed SCRIPT OUTPUT
#include <cstdio>
#include <fstream>

#include "fuzz/fuzz_keys.h"
#include "hosts/script/script_input.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kronobal_fuzz_seed SCRIPT OUTPUT\n", stderr);
        return 64;
    }
    script::ScriptRead read = script::read_key_script_file(argv[1]);
    if (!read.read_error.empty() || !read.script.error.empty()) {
        std::fprintf(stderr, "kronobal_fuzz_seed: %s%s\n", read.read_error.c_str(), read.script.error.c_str());
        return 64;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << fuzz::encode_fuzz_keys(read.script.keys);
    out.close();
    if (!out) {
        std::fprintf(stderr, "kronobal_fuzz_seed: cannot write %s\n", argv[2]);
        return 74;
    }
    return 0;
}
