#pragma once

#include <sys/resource.h>

namespace velkaro::test {

// Lowers the file-size limit so a write fails part-way, as on a full disk;
// root is not exempt from it, unlike from a read-only file. SIGXFSZ is
// ignored meanwhile, so the write fails with EFBIG instead of killing the
// process. Programs started meanwhile inherit both.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace velkaro::test
