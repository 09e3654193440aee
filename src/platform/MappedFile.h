#pragma once
// A file's bytes, read-only, mapped into memory: pages come in as they are used and are
// shared with the system's file cache, so a font of several megabytes costs only the tables
// and glyphs actually read. Falls back to reading the whole file where it cannot be mapped.
#include <cstddef>
#include <string>
#include <vector>

namespace lp {

class MappedFile {
public:
    /// Empty (and `data()` null) when the file cannot be opened or has no bytes.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    const char* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    std::vector<char> copy_;  ///< the bytes when the file could not be mapped
};

}  // namespace lp
