// Rasterises drawings on threads of their own while frames follow each other on a display, so that a frame that meets
// a drawing for the first time does not stall while it is drawn. Without a display nothing comes here: every drawing
// is rasterised where it is asked for, and runs stay the same from one time to the next.
//
// What a job may touch off the main thread: the drawing's parsed document, which nothing changes once it has been
// built, and the bitmap that it makes, which is its own until it is done. SDL_image parses and rasterises into a
// surface of the job's own, and SDL keeps its error text per thread. The atlas and the caches are touched on the main
// thread only, when the cache that asked for a copy takes it (RasterCache::Get).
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

// One copy to make. The drawing must last as long as the run, as those of pictures and rigs do.
struct RasterJob {
    static constexpr int kWholeDrawing = -1;

    // ---- Set before it is queued ----
    const SvgDrawing* drawing = nullptr;
    int layer = kWholeDrawing;
    float scale = 1;  // pixels to an SVG unit
    bool grey = false;
    bool urgent = false;  // a frame is missing it; otherwise it is made ahead of need. Once queued, see Hasten

    // ---- Set by the worker; read only once `done` is true ----
    Bitmap bitmap;  // with the atlas's border
    Rect area;
    std::string failure;  // empty when it succeeded
    std::atomic<bool> done = false;

    // Makes the copy here and now. A layer is trimmed to its ink.
    void Run();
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

    // Urgent jobs go before those made ahead. The threads start with the first job.
    void Queue(std::shared_ptr<RasterJob> job);
    // A job made ahead of need that a frame now lacks goes before those still made ahead.
    void Hasten(const std::shared_ptr<RasterJob>& job);

    // Those queued or being made.
    int Pending() const;
    int PendingUrgent() const;
    // How many have been finished since the start, so that a frame can tell whether any came while it waited.
    std::int64_t Finished() const;

    // Drops what is queued and waits for what is being made. The game is torn down only after this, since a job reads
    // a drawing that the pictures and rigs own, and those may go before the workers do.
    void Stop();

    // Until no urgent job is pending, or the deadline.
    void WaitForUrgent(Clock::time_point deadline);
    // Makes the next urgent job that waits on the calling thread. False when none waits.
    bool RunUrgentHere();

private:
    static int DefaultThreads();

    void Insert(std::shared_ptr<RasterJob> job);
    void RunFirst(std::unique_lock<std::mutex>& lock);  // of the queue, which must have one
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _queued;
    std::condition_variable _finished;
    std::deque<std::shared_ptr<RasterJob>> _queue;
    int _pending = 0;
    int _pendingUrgent = 0;
    std::int64_t _finishedCount = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
