#include "hosts/script/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace script {

void StandardOutput::write(const std::string& text) {
    if (error_ == 0 && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) error_ = errno;
}

int StandardOutput::finish(int status) {
    if (std::fflush(stdout) != 0 && error_ == 0) error_ = errno;
    if (error_ == 0 && std::ferror(stdout)) error_ = EIO;
    if (error_ == 0) return status;
    std::fprintf(stderr, "kronobal-script: cannot write to standard output: %s\n", std::strerror(error_));
    return EXIT_OUTPUT_ERROR;
}

}  // namespace script
