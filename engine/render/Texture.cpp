#include "render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <cstring>
#include <map>
#include <unordered_set>

#include "platform/Platform.h"

namespace engine {

namespace {
// Every texture alive, so a dying renderer can take its GPU copies back. Never destroyed: textures held by
// other statics may go after it at exit.
std::unordered_set<Texture*>& live() {
    static auto* s = new std::unordered_set<Texture*>;
    return *s;
}

constexpr size_t kMaxFileBytes = 64u << 20;

uint32_t readBE32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads the declared size of a PNG before decoding it. False when the header declares something absurd.
bool pngHeaderSane(const unsigned char* d, size_t n) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 8 || std::memcmp(d, sig, 8) != 0) return true;  // not a PNG: the decoder judges
    if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = readBE32(d + 16), h = readBE32(d + 20);
    if (w == 0 || h == 0 || w > uint32_t(Texture::kMaxSide) || h > uint32_t(Texture::kMaxSide)) return false;
    // Every chunk whole, up to IEND: fed a cut file, the decoder keeps reading the stale end of its buffer
    // as if more were coming, for minutes. And enough pixel data for the declared size: deflate packs at
    // best about 1032 to 1 and no pixel takes less than a bit, so a few bytes claiming millions of pixels
    // are a lie, for which the decoder would still allocate and clear the whole picture.
    const uint64_t leastRaw = uint64_t(h) * (1 + (uint64_t(w) + 7) / 8);
    uint64_t idat = 0;
    size_t at = 8;
    while (at + 12 <= n) {
        const uint32_t len = readBE32(d + at);
        if (len > n - at - 12) return false;
        if (std::memcmp(d + at + 4, "IDAT", 4) == 0) idat += len;
        if (std::memcmp(d + at + 4, "IEND", 4) == 0) return idat * 1032 >= leastRaw;
        at += 12 + size_t(len);
    }
    return false;
}

// A PNG's content in 64 bits, for free: its length and every chunk's stored CRC, folded together.
uint64_t pngFingerprint(const unsigned char* d, size_t n) {
    uint64_t h = 1469598103934665603ull ^ n;
    for (size_t at = 8; at + 12 <= n;) {
        const uint32_t len = readBE32(d + at);
        if (len > n - at - 12) break;
        h = (h ^ readBE32(d + at + 8 + len)) * 1099511628211ull;
        h = (h ^ len) * 1099511628211ull;
        at += 12 + size_t(len);
    }
    return h;
}

// The files found wholly transparent in this run (an invisible hit area as large as the screen decodes
// for tens of milliseconds to draw nothing): by path and content, so a changed file is decoded again.
class TransparentFiles {
public:
    static TransparentFiles& instance() {
        static auto* t = new TransparentFiles;
        return *t;
    }
    bool contains(const std::string& path, uint64_t fingerprint) {
        std::lock_guard<std::mutex> lock(m_);
        return known_.count({path, fingerprint}) != 0;
    }
    bool containsPath(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_);
        auto it = known_.lower_bound({path, 0});
        return it != known_.end() && it->first == path;
    }
    void add(const std::string& path, uint64_t fingerprint) {
        std::lock_guard<std::mutex> lock(m_);
        known_.insert({path, fingerprint});
    }

private:
    std::mutex m_;
    std::set<std::pair<std::string, uint64_t>> known_;
};

std::atomic<size_t> g_decodes{0};

void premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x, p += 4) {
            const unsigned a = p[3];
            if (a == 255) continue;
            for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * a + 127) / 255);
        }
    }
}
}  // namespace

void unpremultiply(uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        if (a == 0) {
            rgba[0] = rgba[1] = rgba[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) rgba[c] = uint8_t(std::min(255u, (rgba[c] * 255u + a / 2) / a));
    }
}

Texture::Texture(std::string name, int w, int h) : name_(std::move(name)), w_(w), h_(h) { live().insert(this); }

static Texture::Texels drawnTexelsOf(const SDL_Surface* s);

// ---- deferred decoding --------------------------------------------------------------------------

struct Texture::Job {
    // A picture let go while its decode runs: whoever holds the job last frees what it made.
    ~Job() {
        if (result) SDL_FreeSurface(result);
    }
    std::string path;                  // read on the worker when `bytes` is empty
    std::vector<unsigned char> bytes;
    uint64_t fingerprint = 0;          // of the bytes decoded
    SDL_Surface* result = nullptr;
    Texels drawn{0, 0, 0, 0};  // of the result, measured on the worker
    bool done = false;
    std::mutex m;
    std::condition_variable cv;
};

namespace {
void (*g_brokenHandler)(const std::string&) = nullptr;

std::atomic<bool> g_workers{platform::kHasThreads};

// A few threads that decode pictures; never stopped (blocked threads end with the process).
class DecodePool {
public:
    static DecodePool& instance() {
        static auto* pool = new DecodePool;
        return *pool;
    }
    void submit(std::shared_ptr<Texture::Job> job) {
        if (!g_workers) {  // decoded at once, as a worker would
            run(*job);
            return;
        }
        start();
        {
            std::lock_guard<std::mutex> lock(m_);
            queue_.push_back(std::move(job));
        }
        cv_.notify_one();
    }
    void waitIdle() {
        std::unique_lock<std::mutex> lock(m_);
        idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
    }

private:
    DecodePool() { IMG_Init(IMG_INIT_PNG); }  // the decoder's library is loaded here, not by racing workers
    void start() {
        if (started_) return;
        started_ = true;
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < std::min(4u, cores - 1); ++i) std::thread([this] { work(); }).detach();
    }
    void work() {
        for (;;) {
            std::shared_ptr<Texture::Job> job;
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [this] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
                ++running_;
            }
            if (job.use_count() > 1) {  // else its picture went before the decode began
                run(*job);
                job->cv.notify_all();
            }
            job.reset();
            std::lock_guard<std::mutex> lock(m_);
            if (--running_ == 0 && queue_.empty()) idle_.notify_all();
        }
    }
    // The file's bytes (read here, off the thread that asked), their decode and its drawn texels.
    static void run(Texture::Job& job);
    static SDL_Surface* decodeForJob(const std::vector<unsigned char>& bytes);

    bool started_ = false;  // only the thread that submits starts the workers

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable idle_;
    int running_ = 0;
    std::deque<std::shared_ptr<Texture::Job>> queue_;
};
}  // namespace


void Texture::setBrokenHandler(void (*handler)(const std::string&)) { g_brokenHandler = handler; }

void Texture::settle() const {
    if (!pending_) return;
    std::shared_ptr<Job> job = std::move(pending_);
    pending_.reset();
    SDL_Surface* s = nullptr;
    Texels drawn{0, 0, 0, 0};
    {
        std::unique_lock<std::mutex> lock(job->m);
        job->cv.wait(lock, [&] { return job->done; });
        s = job->result;
        drawn = job->drawn;
        fingerprint_ = job->fingerprint;
        job->result = nullptr;
    }
    if (s && (s->w != w_ || s->h != h_)) {  // not what its header said
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (!s) {
        broken_ = true;
        if (g_brokenHandler) g_brokenHandler(name_);
    } else if (drawn.x0 >= drawn.x1) {  // wholly transparent
        transparent_ = true;
        SDL_FreeSurface(s);
        if (!path_.empty()) TransparentFiles::instance().add(path_, fingerprint_);
    } else {
        surface_ = s;
        drawn_ = drawn;
    }
}

Texture::Texels Texture::drawnTexels() const {
    Texels t = drawn_;
    if (pending_) {  // read from a finished job without taking it over: that stays with the first draw
        std::lock_guard<std::mutex> lock(pending_->m);
        t = pending_->done ? pending_->drawn : Texels{0, 0, 0, 0};
    }
    t = {t.x0, t.y0, std::min(t.x1, w_), std::min(t.y1, h_)};  // a job's picture not of its header's size
    return t.x0 < t.x1 && t.y0 < t.y1 ? t : Texels{0, 0, w_, h_};
}

SDL_Surface* Texture::surface() const {
    settle();
    return surface_;
}

bool Texture::isTransparent() const {
    settle();
    return transparent_ || broken_;
}

bool Texture::isDecoded() const {
    if (!pending_) return true;
    std::lock_guard<std::mutex> lock(pending_->m);
    return pending_->done;
}

Texture::~Texture() {
    // A decode still running is not waited for: the job frees its result when the worker is done with it.
    pending_.reset();
    live().erase(this);
    dropAheadCopy();
    for (auto& [r, t] : gpu_) SDL_DestroyTexture(t);
    for (auto& [o, name] : gpuNamed_) o->releaseGpuCopy(name);
    if (surface_) SDL_FreeSurface(surface_);
}

size_t Texture::liveCount() { return live().size(); }
size_t Texture::decodeCount() { return g_decodes; }

namespace {
std::map<std::string, size_t>& shown() {
    static auto* s = new std::map<std::string, size_t>;
    return *s;
}
}  // namespace

size_t Texture::shownCount() { return shown().size(); }
size_t Texture::shownBytes() {
    size_t n = 0;
    for (const auto& [name, bytes] : shown()) n += bytes;
    return n;
}

namespace {
// A picture of a sane size in RGBA byte order, or null; takes `s` over.
SDL_Surface* toRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->w <= 0 || s->h <= 0 || s->w > Texture::kMaxSide || s->h > Texture::kMaxSide) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32 ? s
                                                                     : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != s) SDL_FreeSurface(s);
    return rgba;
}

// Decoded and premultiplied (counted where the decode is asked for: here, or where a job is submitted).
SDL_Surface* decodeUncounted(const unsigned char* data, size_t size) {
    if (!data || size == 0 || size > kMaxFileBytes) return nullptr;
    if (!pngHeaderSane(data, size)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* rgba = toRgba(IMG_Load_RW(rw, 1));
    if (rgba) premultiply(rgba);
    return rgba;
}

SDL_Surface* decode(const unsigned char* data, size_t size) {
    ++g_decodes;
    return decodeUncounted(data, size);
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (path.empty()) return bytes;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return bytes;
    const Sint64 len = SDL_RWsize(rw);
    if (len > 0 && static_cast<uint64_t>(len) <= kMaxFileBytes) {
        bytes.resize(static_cast<size_t>(len));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(rw);
    return bytes;
}

}  // namespace

// Empty (x0 == x1) for a wholly transparent picture.
static Texture::Texels drawnTexelsOf(const SDL_Surface* s) {
    auto alpha = [s](int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[size_t(y) * size_t(s->pitch) + size_t(x) * 4 + 3];
    };
    auto rowEmpty = [&](int y) {
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) return false;
        return true;
    };
    int y0 = 0, y1 = s->h;
    while (y0 < y1 && rowEmpty(y0)) ++y0;
    if (y0 == y1) return {0, 0, 0, 0};
    while (rowEmpty(y1 - 1)) --y1;
    int x0 = s->w, x1 = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < x0; ++x)
            if (alpha(x, y)) {
                x0 = x;
                break;
            }
        for (int x = s->w - 1; x >= x1; --x)
            if (alpha(x, y)) {
                x1 = x + 1;
                break;
            }
    }
    return {std::max(0, x0 - 1), std::max(0, y0 - 1), std::min(s->w, x1 + 1), std::min(s->h, y1 + 1)};
}

SDL_Surface* DecodePool::decodeForJob(const std::vector<unsigned char>& bytes) {
    return decodeUncounted(bytes.data(), bytes.size());
}

void DecodePool::run(Texture::Job& job) {
    std::vector<unsigned char> bytes = std::move(job.bytes);
    if (bytes.empty()) bytes = readFile(job.path);
    const uint64_t fingerprint = pngFingerprint(bytes.data(), bytes.size());
    SDL_Surface* s = decodeForJob(bytes);
    const Texture::Texels drawn = s ? drawnTexelsOf(s) : Texture::Texels{0, 0, 0, 0};
    std::lock_guard<std::mutex> lock(job.m);
    job.bytes = {};
    job.fingerprint = fingerprint;
    job.result = s;
    job.drawn = drawn;
    job.done = true;
}

void Texture::waitForDecodes() { DecodePool::instance().waitIdle(); }

void Texture::setDecodeWorkers(bool on) { g_workers = on && platform::kHasThreads; }
bool Texture::decodeWorkers() { return g_workers; }

std::unique_ptr<Texture> Texture::fromSurface(SDL_Surface* s, std::string name) {
    SDL_Surface* rgba = toRgba(s);
    if (!rgba) return nullptr;
    std::unique_ptr<Texture> t(new Texture(std::move(name), rgba->w, rgba->h));
    const Texels drawn = drawnTexelsOf(rgba);
    if (drawn.x0 >= drawn.x1) {  // an invisible hit area: its size is all it needs
        t->transparent_ = true;
        SDL_FreeSurface(rgba);
    } else {
        t->surface_ = rgba;
        t->drawn_ = drawn;
    }
    return t;
}

std::unique_ptr<Texture> Texture::fromMemory(const void* data, size_t size, std::string name) {
    auto t = fromSurface(decode(static_cast<const unsigned char*>(data), size), std::move(name));
    if (t && !t->transparent_) t->bytes_.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    return t;
}

std::unique_ptr<Texture> Texture::fromFile(const std::string& path, std::string name) {
    const std::vector<unsigned char> bytes = readFile(path);
    auto t = fromSurface(decode(bytes.data(), bytes.size()), std::move(name));
    if (t && !t->transparent_) t->path_ = path;
    return t;
}

namespace {
// What a deferred load reads where it is asked for: the file's length, its start (signature and IHDR) and
// its last 12 bytes, which a PNG cut short does not end with (its IEND chunk).
struct PngEnds {
    bool found = false;
    Sint64 length = 0;
    unsigned char head[33] = {};
    unsigned char tail[12] = {};
};

PngEnds readPngEnds(const std::string& path) {
    PngEnds e;
    SDL_RWops* rw = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return e;
    e.found = true;
    e.length = SDL_RWsize(rw);
    if (e.length >= Sint64(sizeof e.head + sizeof e.tail) && SDL_RWread(rw, e.head, 1, sizeof e.head) == sizeof e.head &&
        SDL_RWseek(rw, e.length - Sint64(sizeof e.tail), RW_SEEK_SET) >= 0)
        SDL_RWread(rw, e.tail, 1, sizeof e.tail);
    SDL_RWclose(rw);
    return e;
}

bool looksLikeAWholePng(const PngEnds& e) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    if (e.length < Sint64(sizeof e.head + sizeof e.tail) || uint64_t(e.length) > kMaxFileBytes) return false;
    if (std::memcmp(e.head, sig, 8) != 0 || readBE32(e.head + 8) != 13 || std::memcmp(e.head + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = readBE32(e.head + 16), h = readBE32(e.head + 20);
    return w > 0 && h > 0 && w <= uint32_t(Texture::kMaxSide) && h <= uint32_t(Texture::kMaxSide) &&
           std::memcmp(e.tail, iend, sizeof iend) == 0;
}
}  // namespace

std::unique_ptr<Texture> Texture::fromFileDeferred(const std::string& path, std::string name) {
    // Only the file's ends are read here: a scene asking for many pictures in a row, or a tap asking for a
    // category's, costs its thread a few small reads; the rest is read where it is decoded.
    const PngEnds ends = readPngEnds(path);
    if (!ends.found) return nullptr;
    // Anything but a PNG with a sane header that ends whole is judged now, as fromFile does.
    auto judgedNow = [&](std::vector<unsigned char> all) {
        auto t = fromSurface(decode(all.data(), all.size()), std::move(name));
        if (t && !t->transparent_) t->path_ = path;
        return t;
    };
    if (!looksLikeAWholePng(ends)) return judgedNow(readFile(path));
    const int w = int(readBE32(ends.head + 16)), h = int(readBE32(ends.head + 20));
    std::unique_ptr<Texture> t(new Texture(std::move(name), w, h));
    t->path_ = path;
    auto job = std::make_shared<Job>();
    if (TransparentFiles::instance().containsPath(path)) {  // an invisible hit area seen before: is it still?
        job->bytes = readFile(path);
        if (!pngHeaderSane(job->bytes.data(), job->bytes.size())) return judgedNow(std::move(job->bytes));
        t->fingerprint_ = pngFingerprint(job->bytes.data(), job->bytes.size());
        if (TransparentFiles::instance().contains(path, t->fingerprint_)) {  // its size is all it needs
            t->transparent_ = true;
            t->path_.clear();
            return t;
        }
    } else {
        job->path = path;
    }
    t->pending_ = job;
    ++g_decodes;
    DecodePool::instance().submit(std::move(job));
    return t;
}

bool Texture::decodeAgain() const {
    settle();
    if (surface_) return true;
    if (transparent_ || broken_ || !canDecodeAgain()) return false;
    SDL_Surface* s = bytes_.empty() ? [&] {
        const std::vector<unsigned char> file = readFile(path_);
        return decode(file.data(), file.size());
    }()
                                    : decode(bytes_.data(), bytes_.size());
    // The file changed under us: what was measured stays, a picture of another size is not used.
    if (s && (s->w != w_ || s->h != h_)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    // Same size but other pixels: the quads follow what is uploaded now.
    if (s) drawn_ = drawnTexelsOf(s);
    if (s && drawn_.x0 >= drawn_.x1) drawn_ = {0, 0, w_, h_};
    surface_ = s;
    return s != nullptr;
}

size_t Texture::decodedBytes() const {
    settle();
    return surface_ ? size_t(surface_->h) * size_t(surface_->pitch) : 0; }

size_t Texture::liveDecodedBytes() {
    size_t n = 0;
    for (const Texture* t : live()) n += t->decodedBytes();
    return n;
}

std::unique_ptr<Texture> Texture::fromPixels(int w, int h, const uint8_t* rgba, std::string name) {
    if (!rgba || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), rgba + size_t(y) * size_t(w) * 4,
                    size_t(w) * 4);
    premultiply(s);
    return fromSurface(s, std::move(name));
}

std::unique_ptr<Texture> Texture::wrapTarget(SDL_Renderer* renderer, SDL_Texture* target, int w, int h,
                                             std::string name) {
    if (!renderer || !target) return nullptr;
    std::unique_ptr<Texture> t(new Texture(std::move(name), w, h));
    t->targetOwner_ = renderer;
    t->gpu_.emplace_back(renderer, target);
    return t;
}

bool Texture::hasReadablePixels() const {
    settle();
    if (broken_ || targetOwner_ || gpuTargetOwner_) return false;
    return surface_ || transparent_ || canDecodeAgain();
}

std::unique_ptr<Texture> Texture::wrapGpuTarget(GpuCopyOwner* owner, unsigned name, int w, int h) {
    if (!owner || !name) return nullptr;
    std::unique_ptr<Texture> t(new Texture("", w, h));
    t->gpuTargetOwner_ = owner;
    t->gpuNamed_.emplace_back(owner, name);
    return t;
}

unsigned Texture::gpuCopy(const GpuCopyOwner* owner) const {
    for (auto& [o, name] : gpuNamed_)
        if (o == owner) return name;
    return 0;
}

bool Texture::uploadTo(GpuCopyOwner* owner, const std::function<unsigned(const uint8_t*, int)>& upload) const {
    if (!makeGpuCopy(owner, upload)) return false;
    countShown();
    return true;
}

bool Texture::makeGpuCopy(GpuCopyOwner* owner, const std::function<unsigned(const uint8_t*, int)>& upload) const {
    if (!owner || gpuCopy(owner)) return false;
    if (isTransparent() || targetOwner_ || gpuTargetOwner_ || !decodeAgain()) return false;
    const unsigned name = upload(static_cast<const uint8_t*>(surface_->pixels), surface_->pitch);
    if (!name) return false;  // the pixels stay for the next try
    gpuNamed_.emplace_back(owner, name);
    uploaded();
    return true;
}

void Texture::countShown() const {
    if (shown_ || targetOwner_ || gpuTargetOwner_) return;
    shown_ = true;
    shown()[name_] = size_t(w_) * size_t(h_) * 4;
}

void Texture::uploaded() const {
    // The GPU copy is the picture now. Raw pixels have nowhere to come back from, so they stay.
    if (canDecodeAgain()) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void Texture::forgetGpuOwner(const GpuCopyOwner* owner) {
    for (Texture* tex : live()) std::erase_if(tex->gpuNamed_, [owner](const auto& c) { return c.first == owner; });
}

Color4B Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || !decodeAgain()) return {0, 0, 0, 0};
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch) + size_t(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer, bool straight) const {
    SDL_Texture* t = sdlCopy(renderer, straight);
    if (t) countShown();
    return t;
}

bool Texture::uploadAhead(SDL_Renderer* renderer, bool straight, size_t maxPixels) const {
    for (auto& [r, t] : gpu_)
        if (r == renderer) return false;  // made already
    // Only pixels at hand: a picture whose pixels went (uploaded elsewhere, a lost surface) is read again
    // where it is drawn, not here.
    if (!renderer || !isDecoded() || !surface()) return false;
    if (size_t(w_) * size_t(h_) <= maxPixels && !ahead_.tex) return sdlCopy(renderer, straight) != nullptr;
    // A picture larger than a frame's share: a band of rows now, the next band in a later frame.
    if (ahead_.tex && (ahead_.renderer != renderer || ahead_.straight != straight)) dropAheadCopy();
    if (!ahead_.tex) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w_, h_);
        if (!t) return false;
        ahead_ = {renderer, t, 0, straight};
    }
    const int rows = std::max(1, int(maxPixels / size_t(w_)));
    const int to = std::min(h_, ahead_.rows + rows);
    uploadRows(ahead_.tex, ahead_.rows, to, straight);
    ahead_.rows = to;
    if (to == h_) finishAheadCopy();
    return true;
}

void Texture::uploadRows(SDL_Texture* t, int y0, int y1, bool straight) const {
    const uint8_t* from = static_cast<const uint8_t*>(surface_->pixels) + size_t(y0) * size_t(surface_->pitch);
    const SDL_Rect rows{0, y0, w_, y1 - y0};
    if (straight) {
        std::vector<uint8_t> px(size_t(w_) * size_t(y1 - y0) * 4);
        for (int y = 0; y < y1 - y0; ++y)
            std::memcpy(px.data() + size_t(y) * size_t(w_) * 4, from + size_t(y) * size_t(surface_->pitch), size_t(w_) * 4);
        unpremultiply(px.data(), size_t(w_) * size_t(y1 - y0));
        SDL_UpdateTexture(t, &rows, px.data(), w_ * 4);
    } else {
        SDL_UpdateTexture(t, &rows, from, surface_->pitch);
    }
}

void Texture::finishAheadCopy() const {
    const AheadCopy a = ahead_;
    ahead_ = {};
    adoptCopy(a.renderer, a.tex);
}

void Texture::adoptCopy(SDL_Renderer* renderer, SDL_Texture* t) const {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    gpu_.emplace_back(renderer, t);
    uploaded();
}

void Texture::dropAheadCopy() const {
    if (ahead_.tex) SDL_DestroyTexture(ahead_.tex);
    ahead_ = {};
}

SDL_Texture* Texture::sdlCopy(SDL_Renderer* renderer, bool straight) const {
    if (!renderer) return nullptr;
    for (auto& [r, t] : gpu_)
        if (r == renderer) return t;
    // Nothing to draw, a render target of another renderer, or a file gone since.
    if (isTransparent() || targetOwner_ || !decodeAgain()) return nullptr;
    if (ahead_.tex && ahead_.renderer == renderer && ahead_.straight == straight) {  // shown before its last band
        SDL_Texture* t = ahead_.tex;
        uploadRows(t, ahead_.rows, h_, straight);
        finishAheadCopy();
        return t;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (!t) return nullptr;  // the pixels stay for the next try
    uploadRows(t, 0, h_, straight);
    adoptCopy(renderer, t);
    return t;
}

void Texture::releaseGpuCopies() {
    if (targetOwner_ || gpuTargetOwner_) return;  // a render target has nothing to upload again from
    dropAheadCopy();
    for (auto& [r, t] : gpu_) SDL_DestroyTexture(t);
    gpu_.clear();
    for (auto& [o, name] : gpuNamed_) o->releaseGpuCopy(name);
    gpuNamed_.clear();
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    for (Texture* tex : live()) {
        if (tex->ahead_.renderer == renderer) tex->dropAheadCopy();
        auto& g = tex->gpu_;
        for (auto it = g.begin(); it != g.end();) {
            if (it->first == renderer) {
                SDL_DestroyTexture(it->second);
                it = g.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
