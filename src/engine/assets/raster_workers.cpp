#include "engine/assets/raster_workers.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/global.h"
#include "engine/assets/atlas.h"
#include "engine/assets/svg_drawing.h"

namespace engine {

void RasterJob::Make() {
    try {
        const int columns = std::max(1, static_cast<int>(std::ceil(drawing->Width() * scale - 0.01f)));
        bitmap = layer == kWholeDrawing ? drawing->Rasterize(columns) : drawing->RasterizeLayer(layer, columns);
        area = {{0, 0}, {drawing->Width(), drawing->Height()}};
        if (layer != kWholeDrawing) {
            // One clear pixel stays all round, so that the edges are smooth when the layer turns.
            const PixelBox ink = bitmap.InkedBox();
            const PixelBox box{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
            const float unit = drawing->Width() / static_cast<float>(columns);
            const Vec2 topLeft = Vec2(0, drawing->Height()) + Vec2(box.x, -box.y) * unit;
            area = {topLeft - Vec2(0, box.height) * unit, topLeft + Vec2(box.width, 0) * unit};
            bitmap = bitmap.Cropped(box);
        }
        if (grey) {
            bitmap.Desaturate();
        }
        bitmap = Atlas::Bordered(bitmap);
    } catch (const std::exception& error) {
        bitmap = {};
        failure = error.what();
    }
}

RasterWorkers& RasterWorkers::Instance() {
    return base::Global<RasterWorkers>();
}

// A bitmap is made on a worker's thread and freed on the main one once its pixels have gone to the graphics card. After
// the first large block is freed, glibc would serve the next ones from its heaps, and the workers' heaps keep what is
// freed: at 1920x1080 the game's own memory grew by 50 to 150 MB over a few battles. A large block keeps pages of its
// own, handed back as it is freed.
RasterWorkers::RasterWorkers() {
#if defined(__GLIBC__)
    constexpr int kLeastBytesOfItsOwn = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLeastBytesOfItsOwn);
#endif
}

RasterWorkers::~RasterWorkers() {
    Stop();
}

void RasterWorkers::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (const std::shared_ptr<WorkerJob>& job : _queue) {
            --_pending;
            _pendingUrgent -= job->urgent ? 1 : 0;
        }
        _queue.clear();
    }
    _unsent.clear();
    _queued.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
    const std::scoped_lock lock(_mutex);
    _threads.clear();
    _stopping = false;
}

void RasterWorkers::Queue(std::shared_ptr<WorkerJob> job) {
    _unsent.push_back(std::move(job));
}

void RasterWorkers::Send() {
    if (_unsent.empty()) {
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        while (std::ssize(_threads) < threads) {
            _threads.emplace_back([this] { Work(); });
        }
        for (std::shared_ptr<WorkerJob>& job : _unsent) {
            ++_pending;
            _pendingUrgent += job->urgent ? 1 : 0;
            Insert(std::move(job));
        }
    }
    _unsent.size() == 1 ? _queued.notify_one() : _queued.notify_all();
    _unsent.clear();
}

// Only the main thread sets `urgent`, so it can be read before taking the lock, which the workers take often.
void RasterWorkers::Hasten(const std::shared_ptr<WorkerJob>& job) {
    if (job->urgent) {
        return;
    }
    if (std::ranges::find(_unsent, job) != _unsent.end()) {
        job->urgent = true;
        return;
    }
    const std::scoped_lock lock(_mutex);
    if (job->done) {
        return;
    }
    job->urgent = true;
    ++_pendingUrgent;
    // One that is being made counts as urgent from now on; one that waits moves up.
    if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
        _queue.erase(queued);
        Insert(job);
    }
}

bool RasterWorkers::Finish(const std::shared_ptr<WorkerJob>& job) {
    Send();
    std::unique_lock lock(_mutex);
    if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
        _queue.erase(queued);
        Run(job, lock);
    }
    if (!job->begun) {
        return false;
    }
    WaitUntil(lock, Clock::time_point::max(), [&job] { return job->done.load(); });
    return true;
}

template <class Done>
bool RasterWorkers::WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline, const Done& done) {
    if (done()) {
        return true;
    }
    const Clock::time_point began = Clock::now();
    bool came = true;
    if (deadline == Clock::time_point::max()) {
        _finished.wait(lock, done);
    } else {
        came = _finished.wait_until(lock, deadline, done);
    }
    _waited += Clock::now() - began;
    return came;
}

// After the urgent ones already waiting, before those made ahead of need.
void RasterWorkers::Insert(std::shared_ptr<WorkerJob> job) {
    if (job->urgent) {
        _queue.insert(std::ranges::find_if(_queue, [](const auto& queued) { return !queued->urgent; }), std::move(job));
    } else {
        _queue.push_back(std::move(job));
    }
}

int RasterWorkers::Pending() const {
    const std::scoped_lock lock(_mutex);
    return _pending + static_cast<int>(_unsent.size());
}

int RasterWorkers::PendingUrgent() const {
    const std::scoped_lock lock(_mutex);
    return _pendingUrgent +
           static_cast<int>(std::ranges::count_if(_unsent, [](const auto& job) { return job->urgent; }));
}

RasterWorkers::Clock::time_point RasterWorkers::LastFinishedAt() const {
    const std::scoped_lock lock(_mutex);
    return _lastFinishedAt;
}

std::int64_t RasterWorkers::Finished() const {
    const std::scoped_lock lock(_mutex);
    return _finishedCount;
}

bool RasterWorkers::WaitForUrgent(Clock::time_point deadline) {
    Send();
    std::unique_lock lock(_mutex);
    return WaitUntil(lock, deadline, [this] { return _pendingUrgent == 0; });
}

void RasterWorkers::FinishAll() {
    Send();
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        RunFirst(lock);
    }
    WaitUntil(lock, Clock::time_point::max(), [this] { return _pending == 0; });
}

bool RasterWorkers::RunUrgentHere() {
    Send();
    std::unique_lock lock(_mutex);
    if (_queue.empty() || !_queue.front()->urgent) {
        return false;
    }
    RunFirst(lock);
    return true;
}

// One core is left to the main thread, which builds the frames.
int RasterWorkers::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads);
}

void RasterWorkers::RunFirst(std::unique_lock<std::mutex>& lock) {
    std::shared_ptr<WorkerJob> job = std::move(_queue.front());
    _queue.pop_front();
    Run(std::move(job), lock);
}

// The lock is let go while the job is made.
void RasterWorkers::Run(std::shared_ptr<WorkerJob> job, std::unique_lock<std::mutex>& lock) {
    job->begun = true;
    lock.unlock();
    job->Run();
    lock.lock();
    --_pending;
    _pendingUrgent -= job->urgent ? 1 : 0;
    ++_finishedCount;
    _lastFinishedAt = Clock::now();
    _finished.notify_all();
}

void RasterWorkers::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        RunFirst(lock);
    }
}

}  // namespace engine
