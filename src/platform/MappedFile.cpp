#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

MappedFile::MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    const size_t size = regular ? static_cast<size_t>(st.st_size) : 0;
    void* p = regular ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    if (p != MAP_FAILED) {
        data_ = static_cast<const char*>(p);
        size_ = size;
        mapped_ = true;
    } else if (regular) {
        // one read of the whole file: a byte-wise copy of a large font is far too slow
        copy_.resize(size);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = read(fd, copy_.data() + got, size - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got == size) {
            data_ = copy_.data();
            size_ = size;
        } else {
            copy_.clear();
        }
    }
    close(fd);  // a mapping outlives its descriptor
}

MappedFile::~MappedFile() {
    if (mapped_) munmap(const_cast<char*>(data_), size_);
}

}  // namespace lp
