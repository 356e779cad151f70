#pragma once
// Photos are encoded as PNG and written on a thread of their own, one after another in the order they were
// taken: the frame that takes one only reads its pixels back. Each is reported on the engine's thread once
// written: `photo_saved` traced (with the album copy, when the host keeps one), then its callback.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class PhotoWriter {
public:
    static PhotoWriter& instance();
    ~PhotoWriter();  // writes what is still queued (nothing is lost at exit), reports nothing

    using Done = std::function<void(bool written)>;
    // `rgba`: rows top to bottom, w x h; `path` the file, `name` what the trace names.
    void save(std::vector<uint8_t> rgba, int w, int h, std::string path, std::string name, Done done = {});
    // The same for a photo drawn but not read back yet: `capture` reads its pixels at the start of the next
    // frame (or in finish), on this thread, so the GPU draws it while the frame that took it goes on. The
    // photo counts as taken now (reported kReportFrames after this frame). A capture that fails writes
    // nothing, traces nothing and calls `done(false)`.
    using Capture = std::function<bool(std::vector<uint8_t>& rgba, int& w, int& h)>;
    void saveLater(Capture capture, std::string path, std::string name, Done done = {});

    // On the virtual clock (tests, the headless runner: the default) a photo is reported in the frame
    // kReportFrames after the one that took it, that frame waiting for the write if need be, so a run plays
    // the same on every machine. With a real clock (a window, a phone) it is reported in the first frame
    // after it is written, and no frame ever waits.
    static constexpr uint64_t kReportFrames = 4;
    void setReportWhenWritten(bool on) { whenWritten_ = on; }

    // Waits for every photo handed in and reports them now: at exit, when the application goes to the
    // background (it may be killed there), and in tests.
    void finish();
    // Photos taken and not reported yet.
    size_t pending() const;

private:
    PhotoWriter() = default;
    struct Job;
    void work();
    std::shared_ptr<Job> take(std::string path, std::string name, Done done);  // in the report queue
    void queue(std::shared_ptr<Job> job);
    void write(Job& job);  // the photo written, its result kept for the report
    void captureWaiting();  // reads back the photos taken in an earlier frame
    void poll(uint64_t chain);
    void reportReady(bool wait);
    void postPoll();

    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::deque<std::shared_ptr<Job>> todo_;      // for the worker
    std::deque<std::shared_ptr<Job>> reports_;   // every photo not reported yet, oldest first
    std::thread worker_;
    bool stop_ = false;
    bool whenWritten_ = false;
    uint64_t chain_ = 0;  // the live chain of per-frame polls (a director reset drops posted work)
};

}  // namespace engine
