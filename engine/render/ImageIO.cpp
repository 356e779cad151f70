/*
 * Turns RGBA pixels into a PNG on disk and reads one back. Saving wraps the caller's pixels in a
 * surface, encodes them through a memory stream into a vector, and only then writes files:
 * directly into a target that is not a regular file, otherwise into a temporary file that is
 * renamed. Loading converts whatever was decoded to RGBA32 and packs its rows.
 */
#include "render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// An SDL stream that appends to a byte vector: the picture is encoded whole before any file is touched.
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream only borrows the vector, which has to outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) { return Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        const Sint64 end = Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
        // Only "where am I" can be answered, and in an append-only stream that is the end. A real
        // seek gets -1.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        v->insert(v->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) {
        // Frees the stream alone; the encoded bytes stay with the caller.
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, int flags, std::string& why) {
    const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // write may accept fewer bytes than asked, so the loop goes on from `done`; a call interrupted
    // by a signal is repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Read before close, which may change errno. A write of zero bytes sets no errno and
            // is reported as a full disk.
            why = std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        done += size_t(n);
    }
    // Some filesystems report a failed write only at close, so this counts as a failure too.
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool savePng(const std::string& path, const uint8_t* rgba, int w, int h, std::string* whyOut) {
    std::string why;
    auto fail = [&](std::string reason) {
        if (whyOut) *whyOut = std::move(reason);
        return false;
    };
    if (path.empty() || !rgba || w <= 0 || h <= 0) return fail("no picture to write");
    // The surface points at the caller's pixels without copying them, so `rgba` must stay valid
    // until SDL_FreeSurface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return fail(SDL_GetError());
    std::vector<uint8_t> png;
    SDL_RWops* out = vectorWriter(png);
    // The final 1 has SDL_image close the stream, so it is not closed here.
    const bool encoded = out && IMG_SavePNG_RW(s, out, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded || png.empty()) return fail(IMG_GetError());

    // A device or a pipe named on purpose (/dev/stdout) is written into; renaming over it would replace it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return writeFile(path, png, O_TRUNC, why) || fail(why);

    // Same folder as the target, because rename cannot cross filesystems; the process id keeps two
    // processes off each other's file.
    const std::string tmp = path + ".part" + std::to_string(::getpid());
    if (!writeFile(tmp, png, O_CREAT | O_TRUNC, why)) {
        ::unlink(tmp.c_str());
        return fail(why);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    return true;
}

bool loadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    w = s->w;
    h = s->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    // Copied row by row because the surface's pitch may be wider than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + size_t(y) * size_t(w) * 4, static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
