/*
 * Queues file contents and writes them one at a time on a single thread. Hand, Wait and
 * TakeFailures meet Work through state guarded by one mutex: `_handed` wakes the thread for work
 * or stopping, `_idle` wakes those who wait for it to finish.
 */
#include "base/file_writer.h"

#include <algorithm>
#include <optional>

#include "base/files.h"

namespace base {

FileWriter::FileWriter(Write write) : _write(std::move(write)) {}

FileWriter::~FileWriter() {
    {
        // Set under the lock, or the thread could miss it between testing the flag and going to
        // sleep.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _handed.notify_one();
    if (_thread.joinable()) _thread.join();
}

void FileWriter::DefaultWrite(const std::filesystem::path& file, std::string_view bytes) {
    ReplaceFile(file, bytes);
}

void FileWriter::Hand(std::filesystem::path file, std::string bytes) {
    {
        const std::scoped_lock lock(_mutex);
        // A replaced draft keeps its place in the queue. One being written has already left it, so
        // newer bytes for that file queue up afresh.
        const auto same = std::ranges::find(_waiting, file, &Draft::file);
        if (same != _waiting.end()) {
            same->bytes = std::move(bytes);
        } else {
            _waiting.push_back({std::move(file), std::move(bytes)});
        }
        if (!_thread.joinable()) _thread = std::thread(&FileWriter::Work, this);
    }
    _handed.notify_one();
}

void FileWriter::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

std::vector<FileWriter::Failure> FileWriter::TakeFailures() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failures, {});
}

void FileWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _handed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        if (_waiting.empty()) return;  // stopping, with everything written

        const Draft draft = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
        // Without this, Wait would return while the last draft, already out of the queue, was
        // still being written.
        _writing = true;
        // The write runs unlocked so that Hand need not wait for the disk.
        lock.unlock();
        std::optional<Failure> failure;
        try {
            _write(draft.file, draft.bytes);
        } catch (const std::exception& error) {
            const auto* system = dynamic_cast<const std::system_error*>(&error);
            failure = {draft.file, error.what(), system ? system->code() : std::make_error_code(std::errc::io_error)};
        } catch (...) {
            // An exception that left the thread would end the program, so anything thrown becomes
            // a Failure.
            failure = {draft.file, "an unknown failure", std::make_error_code(std::errc::io_error)};
        }
        lock.lock();
        _writing = false;
        // Recorded before the idle signal and under the same lock, so TakeFailures after Wait
        // finds it.
        if (failure) _failures.push_back(std::move(*failure));
        if (_waiting.empty()) _idle.notify_all();
    }
}

}  // namespace base
