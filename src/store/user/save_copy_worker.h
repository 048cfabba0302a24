// The thread that makes the saves' last good copies, so that no frame waits for a copy's check, its pages or the
// disk's flushes. Copies are made one at a time, in the order they were asked for; a copy asked for while another of
// the same save still waits takes its place, and one asked for while that save's copy is being made waits to be made
// after it, of what the save holds then.
//
// Only the main thread asks, stops and waits. A copy's work runs on the worker and touches none of the run's globals:
// what it needs is handed to it, and what became of it is taken back by the main thread, which tells the log.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace game {

// Asks a copy being made to stop: it looks between its steps, and the statements of the connection that it watches are
// broken off, the one that runs and any that it starts after.
class CopyStop {
public:
    bool Asked() const { return _asked.load(std::memory_order_acquire); }
    // The connection whose statement a stop breaks off, while the work uses it; null once it is closed. Its statements
    // look at this stop for as long as it is open.
    void Watch(sqlite3* database);

private:
    friend class SaveCopyWorker;
    void Ask();
    void Reset();

    std::atomic<bool> _asked = false;
    std::mutex _mutex;
    sqlite3* _watched = nullptr;
};

enum class CopyEnd { Made, SaveFailsCheck, Stopped, Failed };

// What became of a copy.
struct CopyOutcome {
    std::string dbName;
    CopyEnd end = CopyEnd::Failed;
    std::string why;       // when it failed
    std::string setAside;  // what stood at the copy's name and went aside first, when anything did
};

class SaveCopyWorker {
public:
    using Work = std::function<CopyOutcome(CopyStop& stop)>;

    SaveCopyWorker() = default;
    ~SaveCopyWorker();  // makes what was asked for, then stops
    SaveCopyWorker(const SaveCopyWorker&) = delete;
    SaveCopyWorker& operator=(const SaveCopyWorker&) = delete;

    // The thread starts with the first.
    void Ask(std::string dbName, Work work);
    // The save's copy that waits is dropped, and the one being made stops at once and is waited for.
    void Cancel(const std::string& dbName);
    // Until none waits and none is being made.
    void Finish();
    // What became of the copies since the last call, oldest first.
    std::vector<CopyOutcome> TakeOutcomes();

private:
    struct Asked {
        std::string dbName;
        Work work;
    };

    void Run();

    std::mutex _mutex;
    std::condition_variable _asked;
    std::condition_variable _idle;
    std::deque<Asked> _waiting;
    std::string _making;  // the save whose copy is being made; empty when none is
    bool _stopping = false;
    CopyStop _stop;
    std::vector<CopyOutcome> _outcomes;
    std::thread _thread;
};

}  // namespace game
