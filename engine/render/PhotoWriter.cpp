#include "render/PhotoWriter.h"

#include "core/Director.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "platform/Platform.h"
#include "render/ImageIO.h"

namespace engine {

struct PhotoWriter::Job {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string path, name;
    Done done;
    Capture capture;  // pixels still to read back (main thread only)
    uint64_t dueFrame = 0;  // the director frame it is reported in on the virtual clock
    bool written = false, ok = false;
    std::string album;
};

// Destroyed with the other statics: its destructor joins the worker after the last queued photo.
PhotoWriter& PhotoWriter::instance() {
    static PhotoWriter w;
    return w;
}

PhotoWriter::~PhotoWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// Taken in frame F (the one running now): reported at the start of frame F + kReportFrames.
std::shared_ptr<PhotoWriter::Job> PhotoWriter::take(std::string path, std::string name, Done done) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->name = std::move(name);
    job->done = std::move(done);
    job->dueFrame = Director::instance().frameCount() + kReportFrames;
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back(job);
    return job;
}

void PhotoWriter::save(std::vector<uint8_t> rgba, int w, int h, std::string path, std::string name, Done done) {
    auto job = take(std::move(path), std::move(name), std::move(done));
    job->rgba = std::move(rgba);
    job->w = w;
    job->h = h;
    queue(job);
    postPoll();
}

void PhotoWriter::saveLater(Capture capture, std::string path, std::string name, Done done) {
    take(std::move(path), std::move(name), std::move(done))->capture = std::move(capture);
    postPoll();
}

void PhotoWriter::queue(std::shared_ptr<Job> job) {
    if (!platform::kHasThreads) {
        write(*job);  // no threads: written now, reported at its frame all the same
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        todo_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PhotoWriter::captureWaiting() {
    std::vector<std::shared_ptr<Job>> waiting;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& job : reports_)
            if (job->capture) waiting.push_back(job);
    }
    for (const auto& job : waiting) {
        // Read back here, and let go here: what it reads (a render target) belongs to this thread's GL.
        Capture capture = std::move(job->capture);
        job->capture = nullptr;
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (capture(rgba, w, h) && w > 0 && h > 0 && rgba.size() == size_t(w) * size_t(h) * 4) {
            job->rgba = std::move(rgba);
            job->w = w;
            job->h = h;
            queue(job);
            continue;
        }
        log("photo: cannot read back %s", job->name.c_str());
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->written = true;  // and not ok: nothing written, nothing traced
        }
        written_.notify_all();
    }
}

void PhotoWriter::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !todo_.empty(); });
            if (todo_.empty()) return;  // stopping, and nothing left to write
            job = todo_.front();
            todo_.pop_front();
        }
        write(*job);
    }
}

void PhotoWriter::write(Job& job) {
    std::string why;
    // The photo's one write: the game's own file, replacing whatever stands at its name, synced to disk
    // before it is reported.
    const bool ok = savePng(job.path, job.rgba.data(), job.w, job.h, &why, {files::AtTarget::Replace, true});
    if (!ok) log("photo: cannot save %s: %s", job.path.c_str(), why.c_str());
    std::string album = ok ? platform::keepPhoto(job.path) : std::string();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job.ok = ok;
        job.album = std::move(album);
        job.written = true;
        std::vector<uint8_t>().swap(job.rgba);  // the pixels are not held until the report
    }
    written_.notify_all();
}

void PhotoWriter::postPoll() {
    uint64_t chain;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chain = ++chain_;
    }
    Director::instance().postToMainThread([this, chain] { poll(chain); });
}

// Runs at the start of every frame while photos wait for their report.
void PhotoWriter::poll(uint64_t chain) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (chain != chain_) return;  // a newer chain took over
    }
    reportReady(false);
    bool more;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        more = !reports_.empty() && chain == chain_;
    }
    if (more) Director::instance().postToMainThread([this, chain] { poll(chain); });
}

void PhotoWriter::reportReady(bool all) {
    captureWaiting();
    // Posted work runs before the frame counter moves on: the frame about to start is frameCount() + 1.
    const uint64_t frame = Director::instance().frameCount() + 1;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (reports_.empty()) return;
            job = reports_.front();
            // (A frame counter that went back, after a director reset, makes every photo due.)
            const bool due = all || (whenWritten_ ? job->written
                                                  : frame >= job->dueFrame || frame + kReportFrames < job->dueFrame);
            if (!due) return;
            written_.wait(lock, [&] { return job->written; });
            reports_.pop_front();
        }
        if (job->ok) {
            Json event = Json::object({{"file", job->name}});
            if (!job->album.empty()) event.set("album", job->album);
            trace("photo_saved", std::move(event));
        }
        if (job->done) job->done(job->ok);
    }
}

void PhotoWriter::finish() { reportReady(true); }

size_t PhotoWriter::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_.size();
}

}  // namespace engine
