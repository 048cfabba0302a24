#include "store/user/save_copy_worker.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace game {

namespace {

// A watched connection's statements look at the stop this often (in the database's own steps) as they run: a stop
// asked while none of them ran, before the connection was watched or between two statements, breaks off the next one
// at once. Interrupting the connection reaches only the statement that runs.
constexpr int kStepsBetweenLooks = 1000;

int StopAsked(void* stop) {
    return static_cast<const CopyStop*>(stop)->Asked() ? 1 : 0;
}

}  // namespace

void CopyStop::Watch(sqlite3* database) {
    const std::scoped_lock lock(_mutex);
    _watched = database;
    if (database) sqlite3_progress_handler(database, kStepsBetweenLooks, &StopAsked, this);
}

void CopyStop::Ask() {
    const std::scoped_lock lock(_mutex);
    _asked.store(true, std::memory_order_release);
    if (_watched) sqlite3_interrupt(_watched);  // safe from another thread while the connection is open
}

void CopyStop::Reset() {
    const std::scoped_lock lock(_mutex);
    _asked.store(false, std::memory_order_release);
    _watched = nullptr;
}

SaveCopyWorker::~SaveCopyWorker() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _asked.notify_one();
    if (_thread.joinable()) _thread.join();
}

void SaveCopyWorker::Ask(std::string dbName, Work work) {
    {
        const std::scoped_lock lock(_mutex);
        // Started before the copy is queued: one that no thread would make would be waited for for ever.
        if (!_thread.joinable()) _thread = std::thread(&SaveCopyWorker::Run, this);
        const auto same = std::ranges::find(_waiting, dbName, &Asked::dbName);
        if (same != _waiting.end()) {
            same->work = std::move(work);
        } else {
            _waiting.push_back({std::move(dbName), std::move(work)});
        }
    }
    _asked.notify_one();
}

void SaveCopyWorker::Cancel(const std::string& dbName) {
    std::unique_lock lock(_mutex);
    std::erase_if(_waiting, [&](const Asked& asked) { return asked.dbName == dbName; });
    if (_making.empty() || _making != dbName) return;
    _stop.Ask();
    _idle.wait(lock, [&] { return _making != dbName; });
}

void SaveCopyWorker::Finish() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting.empty() && _making.empty(); });
}

std::vector<CopyOutcome> SaveCopyWorker::TakeOutcomes() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcomes, {});
}

void SaveCopyWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _asked.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        if (_waiting.empty()) return;  // stopping, with every copy made

        Asked asked = std::move(_waiting.front());
        _waiting.pop_front();
        _making = asked.dbName;
        _stop.Reset();
        lock.unlock();
        CopyOutcome outcome;
        try {
            outcome = asked.work(_stop);
        } catch (const std::exception& error) {
            outcome = {.why = error.what()};
        } catch (...) {
            outcome = {.why = "an unknown failure"};
        }
        outcome.dbName = asked.dbName;
        lock.lock();
        _making.clear();
        _outcomes.push_back(std::move(outcome));
        _idle.notify_all();
    }
}

}  // namespace game
