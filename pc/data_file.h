// The PC's disk, as the game sees it: one call that reads a data file of the current
// directory as raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

// Opens `name`, reads up to `size` bytes of it into `buffer` exactly as they are, and
// closes it. Returns how many bytes were read, which a read error cuts short, or -1 when
// the file cannot be opened. Only a regular file opens: a directory, a pipe or a device
// named like the file counts as no file (reading a pipe would wait for a writer that may
// never come). Never blocks on anything but the disk.
long read_data_file(const char* name, std::uint8_t* buffer, std::size_t size);

}  // namespace pc
