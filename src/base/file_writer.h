// Replaces whole files on a thread of its own, so that the thread that saves does not wait for the disk. Of the
// contents handed over for one file only the latest is written: while one version is being written the later ones
// replace each other, so a slider's hundred saves make two or three writes. Each write goes through ReplaceFile, so a
// kill at any moment leaves the file with its old bytes or its new ones.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace base {

class FileWriter {
public:
    using Write = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;

    struct Failure {
        std::filesystem::path file;
        std::string what;
        std::error_code why;  // the system's reason, or io_error when it gave none

        bool operator==(const Failure&) const = default;
    };

    explicit FileWriter(Write write = DefaultWrite);
    ~FileWriter();  // writes what is still pending, then stops
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Takes the place of whatever is still waiting for that file. The thread starts with the first.
    void Hand(std::filesystem::path file, std::string bytes);
    // Until everything handed over has been written or has failed.
    void Wait();
    // The writes that failed since the last call, oldest first. They are not tried again by themselves.
    std::vector<Failure> TakeFailures();

private:
    struct Draft {
        std::filesystem::path file;
        std::string bytes;
    };

    static void DefaultWrite(const std::filesystem::path& file, std::string_view bytes);
    void Work();

    Write _write;
    std::mutex _mutex;
    std::condition_variable _handed;
    std::condition_variable _idle;
    std::vector<Draft> _waiting;
    bool _writing = false;
    bool _stopping = false;
    std::vector<Failure> _failures;
    std::thread _thread;
};

}  // namespace base
