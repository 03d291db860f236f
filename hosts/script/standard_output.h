// The screens on standard output, with the first failure remembered: a full disk or a
// closed output must not pass for a game that was shown.
#pragma once

#include <string>

namespace script {

inline constexpr int EXIT_OUTPUT_ERROR = 74;

class StandardOutput {
   public:
    // Writes `text`; after a failure, writes nothing more.
    void write(const std::string& text);
    // Flushes. Returns `status` when everything was written, else EXIT_OUTPUT_ERROR after
    // saying why on standard error.
    int finish(int status);

   private:
    int error_ = 0;  // errno of the first failure
};

}  // namespace script
