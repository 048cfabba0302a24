// Rasterises drawings and glyphs, and reads drawings, on threads of their own while frames follow each other on a
// display, so that a frame that meets one for the first time does not stall while it is made. Without a display nothing
// comes here: everything is made where it is asked for, and runs stay the same from one time to the next.
//
// What a job may touch off the main thread: the drawing's parsed document, which nothing changes once it has been
// built, the fonts' rasterisers (Fonts::Rasterize), and what it makes, which is its own until it is done. SDL_image
// parses and rasterises into a surface of the job's own, and SDL keeps its error text per thread. The atlas and the
// caches are touched on the main thread only, when the one that asked for a job takes what it made.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/types.h"

namespace engine {

class SvgDrawing;

// Something for a worker to make. What it makes is read only once `done` is true.
class WorkerJob {
public:
    virtual ~WorkerJob() = default;

    bool urgent = false;  // a frame is missing it; otherwise it is made ahead of need. Once queued, see Hasten
    std::atomic<bool> done = false;
    bool begun = false;  // under the workers' lock

    // Makes it here and now.
    void Run() {
        Make();
        done = true;
    }

private:
    virtual void Make() = 0;  // catches what it throws
};

// One copy of a drawing to make. The drawing must last as long as the run, as those of pictures and rigs do.
struct RasterJob : WorkerJob {
    static constexpr int kWholeDrawing = -1;

    // ---- Set before it is queued ----
    const SvgDrawing* drawing = nullptr;
    int layer = kWholeDrawing;
    float scale = 1;  // pixels to an SVG unit
    bool grey = false;

    // ---- Set by the worker ----
    Bitmap bitmap;  // with the atlas's border
    Rect area;
    std::string failure;  // empty when it succeeded

private:
    void Make() override;  // a layer is trimmed to its ink
};

class RasterWorkers {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostThreads = 6;

    static RasterWorkers& Instance();

    // How many threads make the jobs, read when the first is queued: all cores but the main thread's. With none, jobs
    // wait to be made by RunUrgentHere.
    int threads = DefaultThreads();

    RasterWorkers();
    ~RasterWorkers();  // stops
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Urgent jobs go before those made ahead. They are handed to the threads together (Send), since a frame's list may
    // ask for hundreds, and the threads take the lock each time they finish one. The threads start with the first.
    void Queue(std::shared_ptr<WorkerJob> job);
    // What has been queued since the last time; called after each list is built, and by everything that waits.
    void Send();
    // A job made ahead of need that a frame now lacks goes before those still made ahead.
    void Hasten(const std::shared_ptr<WorkerJob>& job);
    // For what cannot wait: makes the job on the calling thread unless a worker has begun it, and then waits for it.
    // False for one that was dropped as the workers stopped.
    bool Finish(const std::shared_ptr<WorkerJob>& job);

    // Those queued or being made. Only the main thread queues, waits or asks these.
    int Pending() const;
    int PendingUrgent() const;
    // How many have been finished since the start, so that a frame can tell whether any came while it waited.
    std::int64_t Finished() const;
    // How long the main thread has waited for the threads since the start, on the wall clock.
    Clock::duration Waited() const { return _waited; }
    // When the last job was finished, so that a thread woken by it can tell how late it woke.
    Clock::time_point LastFinishedAt() const;

    // Drops what is queued and waits for what is being made. The game is torn down only after this, since a job reads
    // a drawing that the pictures and rigs own, and those may go before the workers do.
    void Stop();

    // Makes on the calling thread what waits, and waits for what is being made, made ahead of need or not.
    void FinishAll();
    // Until no urgent job is pending, or the deadline. False when it ran out.
    bool WaitForUrgent(Clock::time_point deadline);
    // Makes the next urgent job that waits on the calling thread. False when none waits.
    bool RunUrgentHere();

private:
    static int DefaultThreads();

    void Insert(std::shared_ptr<WorkerJob> job);
    void RunFirst(std::unique_lock<std::mutex>& lock);  // of the queue, which must have one
    // One taken off the queue.
    void Run(std::shared_ptr<WorkerJob> job, std::unique_lock<std::mutex>& lock);
    void Work();
    // Waits on `_finished` until `done`, or the deadline, and counts the time.
    template <class Done>
    bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline, const Done& done);

    mutable std::mutex _mutex;
    std::condition_variable _queued;
    std::condition_variable _finished;
    std::vector<std::shared_ptr<WorkerJob>> _unsent;  // the main thread's alone
    std::deque<std::shared_ptr<WorkerJob>> _queue;
    int _pending = 0;
    int _pendingUrgent = 0;
    std::int64_t _finishedCount = 0;
    Clock::duration _waited{};  // the main thread's alone
    Clock::time_point _lastFinishedAt;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
