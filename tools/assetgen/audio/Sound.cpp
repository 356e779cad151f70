#include "audio/Sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace audio {

void closeLoop(Buffer& b, size_t loopFrames) {
    const size_t total = b.frames();
    if (total <= loopFrames) return;
    const size_t fade = total - loopFrames;
    for (size_t i = 0; i < fade; ++i) {
        // Equal-power blend: the run-out fades out as the true start fades in.
        const double w = (i + 0.5) / fade;
        const double gIn = std::sin(w * kPi / 2), gOut = std::cos(w * kPi / 2);
        for (int c = 0; c < b.channels; ++c)
            b.at(i, c) = static_cast<float>(b.at(i, c) * gIn + b.at(loopFrames + i, c) * gOut);
    }
    b.data.resize(loopFrames * b.channels);
}

void normalize(Buffer& b, double peak) {
    float m = 0;
    for (float s : b.data) m = std::fmax(m, std::fabs(s));
    if (m <= 0) return;
    const float g = static_cast<float>(peak / m);
    for (float& s : b.data) s *= g;
}

void padToFrames(Buffer& b) {
    const size_t f = b.frames();
    const size_t want = (f + kFrame - 1) / kFrame * kFrame;
    b.data.resize(want * b.channels, 0.0f);
}

namespace {
void put16(FILE* f, uint16_t v) { std::fputc(v & 0xff, f), std::fputc(v >> 8, f); }
void put32(FILE* f, uint32_t v) { put16(f, v & 0xffff), put16(f, v >> 16); }
}  // namespace

bool writeWav(const Buffer& b, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = static_cast<uint32_t>(b.data.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, static_cast<uint16_t>(b.channels));
    put32(f, static_cast<uint32_t>(b.rate));
    put32(f, static_cast<uint32_t>(b.rate * b.channels * 2));
    put16(f, static_cast<uint16_t>(b.channels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (float s : b.data) {
        const double c = std::fmax(-1.0, std::fmin(1.0, s));
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lrint(c * 32767.0))));
    }
    return std::fclose(f) == 0;
}

bool readWav(const std::string& path, Buffer& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> raw;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) raw.insert(raw.end(), chunk, chunk + n);
    std::fclose(f);
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(raw[p] | raw[p + 1] << 8); };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    if (raw.size() < 12 || std::memcmp(raw.data(), "RIFF", 4) || std::memcmp(raw.data() + 8, "WAVE", 4)) return false;
    int channels = 0, bits = 0, rate = 0;
    for (size_t p = 12; p + 8 <= raw.size();) {
        const uint32_t len = u32(p + 4);
        // Streamed writers (espeak-ng to a pipe) leave the data length open.
        const size_t body = std::min<size_t>(len == 0xffffffffu || len == 0 ? raw.size() - p - 8 : len,
                                             raw.size() - p - 8);
        if (!std::memcmp(raw.data() + p, "fmt ", 4)) {
            channels = static_cast<int>(u16(p + 10));
            rate = static_cast<int>(u32(p + 12));
            bits = static_cast<int>(u16(p + 22));
        } else if (!std::memcmp(raw.data() + p, "data", 4)) {
            if (bits != 16 || channels < 1) return false;
            out = Buffer(rate, channels, body / 2 / channels);
            for (size_t i = 0; i < out.data.size(); ++i)
                out.data[i] = static_cast<int16_t>(u16(p + 8 + i * 2)) / 32768.0f;
            return true;
        }
        p += 8 + body + (body & 1);
    }
    return false;
}

bool run(const std::vector<std::string>& argv, const std::string& stdoutPath) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!stdoutPath.empty())
        posix_spawn_file_actions_addopen(&fa, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (err != 0) {
        std::fprintf(stderr, "assetgen-audio: cannot start %s: %s\n", args[0], std::strerror(err));
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool encodeMp3(const Buffer& b, const std::string& tmpDir, const std::string& outPath, int kbps) {
    const std::string wav = tmpDir + "/encode.wav";
    if (!writeWav(b, wav)) return false;
    // Constant bit rate keeps the frame grid regular; the Info tag lame writes carries the encoder delay and
    // padding, so gapless decoders hand back exactly our samples and the loops stay closed.
    std::vector<std::string> cmd{"lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", std::to_string(kbps),
                                 "-m", b.channels == 1 ? "m" : "j", wav, outPath};
    const bool ok = run(cmd);
    std::remove(wav.c_str());
    return ok;
}

}  // namespace audio
