// A disk that takes only so many bytes of any one file: while a FullFiles lives, no file of this process grows past
// them, and a write beyond them fails as on a disk that is full, part of it taken and the rest refused ("File too
// large"). It reaches every write, the plain files' and the databases' alike.
//
//     const support::FullFiles full(4096);
//     store->Pay(kPack);   // the order's file would grow past 4096 bytes
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

class FullFiles {
public:
    explicit FullFiles(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_was);
        _signal = std::signal(SIGXFSZ, SIG_IGN);  // the write answers the error instead
        const rlimit full{bytes, _was.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullFiles() {
        setrlimit(RLIMIT_FSIZE, &_was);
        std::signal(SIGXFSZ, _signal);
    }
    FullFiles(const FullFiles&) = delete;
    FullFiles& operator=(const FullFiles&) = delete;

private:
    rlimit _was{};
    void (*_signal)(int) = nullptr;
};

}  // namespace support
