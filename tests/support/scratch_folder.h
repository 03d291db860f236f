// A folder of its own for a test to write in, removed with all it holds when the test ends,
// and the whole of a file read back.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct ScratchFolder {
    const std::string path;

    ScratchFolder() : path(make()) {}
    ~ScratchFolder() {
        std::error_code ignored;  // a test that made a file unreadable still leaves nothing behind
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes `bytes` to the file `name` in the folder, with `permissions`; returns its path.
    std::string write(const std::string& name, std::string_view bytes,
                      std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write) const {
        const std::string file = path + "/" + name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::filesystem::permissions(file, permissions);
        return file;
    }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

   private:
    static std::string make() {
        std::string name = (std::filesystem::temp_directory_path() / "kronobal-test-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder in " + name);
        return name;
    }
};

// The whole of a file, as bytes; empty when there is none (or it is a folder).
inline std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace harness
