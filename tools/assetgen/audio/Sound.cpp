#include "audio/Sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace audio {

void closeLoop(Buffer& b, size_t loopFrames) {
    const size_t total = b.frames();
    if (total <= loopFrames) return;
    // With 1200 frames and a loop of 1000, fade is 200: frame 0 becomes almost purely old frame
    // 1000, the natural successor of frame 999. The run-out must not be longer than the loop, or
    // the blend would overwrite frames it has yet to read.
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
    // Silence is left alone, as the gain would divide by zero. One peak over all channels keeps
    // the stereo balance.
    if (m <= 0) return;
    const float g = static_cast<float>(peak / m);
    for (float& s : b.data) s *= g;
}

void limitPeaks(Buffer& b, double ceiling) {
    const size_t n = b.frames();
    std::vector<double> g(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(b.at(i)) > ceiling) g[i] = ceiling / std::fabs(b.at(i));
    const double down = 1.0 / (0.003 * b.rate), up = 1.0 / (0.060 * b.rate);
    for (size_t i = 1; i < n; ++i) g[i] = std::fmin(g[i], g[i - 1] + up);
    for (size_t i = n - 1; i-- > 0;) g[i] = std::fmin(g[i], g[i + 1] + down);
    for (size_t i = 0; i < n; ++i) b.at(i) = static_cast<float>(b.at(i) * g[i]);
}

void levelTo(Buffer& b, double lufs, double ceiling) {
    // Limiting lowers the loudness a little: further passes bring it back.
    for (int pass = 0; pass < 3; ++pass) {
        const double gain = std::pow(10.0, (lufs - integratedLoudness(b)) / 20);
        for (float& v : b.data) v = static_cast<float>(v * gain);
        limitPeaks(b, ceiling);
    }
}

namespace {
// One biquad section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Older values are shifted first; the other way round would lose x1 and y1.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};
}  // namespace

double integratedLoudness(const Buffer& b) {
    // The K-weighting: a high shelf for the head, then a high-pass, both derived for this sample rate.
    double K = std::tan(kPi * 1681.974450955533 / b.rate), Q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + K / Q + K * K;
    Biquad shelf{(vh + vb * K / Q + K * K) / a0, 2 * (K * K - vh) / a0, (vh - vb * K / Q + K * K) / a0,
                 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(kPi * 38.13547087602444 / b.rate), Q = 0.5003270373238773;
    a0 = 1 + K / Q + K * K;
    Biquad high{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    std::vector<double> sq(b.frames(), 0.0);
    for (int c = 0; c < b.channels; ++c) {
        Biquad s = shelf, h = high;
        for (size_t i = 0; i < b.frames(); ++i) {
            const double y = h.process(s.process(b.at(i, c)));
            // Channel energies add up, so the same signal in two channels reads about 3 dB louder
            // than in one.
            sq[i] += y * y;
        }
    }
    // 400 ms blocks every 100 ms, an absolute gate at -70 LUFS and a relative one 10 LU under their mean.
    const size_t block = b.rate * 4 / 10, hop = b.rate / 10;
    std::vector<double> z;
    auto meanSquare = [&](size_t from, size_t n) {
        double sum = 0;
        for (size_t i = 0; i < n; ++i) sum += sq[from + i];
        return sum / n;
    };
    for (size_t s = 0; s + block <= sq.size(); s += hop) z.push_back(meanSquare(s, block));
    if (z.empty() && !sq.empty()) z.push_back(meanSquare(0, sq.size()));  // shorter than one block
    // The floor keeps the logarithm finite; digital silence reads about -120.7.
    auto lufs = [](double m) { return -0.691 + 10 * std::log10(std::fmax(m, 1e-12)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double v : z)
            if (lufs(v) > gate) sum += v, ++n;
        return n ? sum / n : 0.0;
    };
    // Blocks averaging -20 set the second gate at -30. For very quiet sound, say -65, the relative
    // gate would be -75, so the absolute -70 stays in force.
    const double relative = lufs(gatedMean(-70.0)) - 10.0;
    return lufs(gatedMean(std::fmax(-70.0, relative)));
}

void placeSeam(Buffer& b) {
    const size_t n = b.frames();
    // Windows of 100 ms, or a sixteenth of a short loop, tried every 5 ms. Under 16 frames h is 0
    // and the loop stays as it is.
    const size_t h = std::min<size_t>(b.rate / 10, n / 16), step = std::max<size_t>(1, b.rate / 200);
    if (h == 0) return;
    // Level in dB of the h frames starting at `from`, around the circle, floored where it is all but silent.
    auto level = [&](size_t from) {
        double sum = 0;
        for (size_t i = 0; i < h; ++i)
            for (int c = 0; c < b.channels; ++c) {
                const double v = b.at((from + i) % n, c);
                sum += v * v;
            }
        return std::fmax(-40.0, 10 * std::log10(sum / (h * b.channels) + 1e-12));
    };
    size_t best = 0;
    double bestJump = 1e9;
    for (size_t r = 0; r < n / 2; r += step) {
        // Compares the window ending at r with the one starting there. Adding n first keeps the
        // unsigned subtraction from wrapping below zero.
        const double jump = std::fabs(level((r + n - h) % n) - level(r));
        // A later place must win by more than 0.25 dB, so near ties keep the earlier one: after a
        // jump of 3.0, 2.9 is ignored and 2.0 taken. A jump of 1 dB or less ends the search.
        if (jump < bestJump - 0.25) best = r, bestJump = jump;
        if (bestJump <= 1.0) break;
    }
    if (best == 0) return;
    std::vector<float> turned(b.data.size());
    // Rotation keeps the order around the circle, so the closed join survives, now inside the
    // buffer.
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < b.channels; ++c) turned[i * b.channels + c] = b.at((i + best) % n, c);
    b.data.swap(turned);
}

void padToFrames(Buffer& b) {
    const size_t f = b.frames();
    // Rounds up to whole MP3 frames: 1153 becomes 2304, while 1152 and 0 stay.
    const size_t want = (f + kFrame - 1) / kFrame * kFrame;
    b.data.resize(want * b.channels, 0.0f);
}

namespace {
// Writes low byte first, as WAV requires, whatever the machine's own byte order.
void put16(FILE* f, uint16_t v) { std::fputc(v & 0xff, f), std::fputc(v >> 8, f); }
void put32(FILE* f, uint32_t v) { put16(f, v & 0xffff), put16(f, v >> 16); }
}  // namespace

bool writeWav(const Buffer& b, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = static_cast<uint32_t>(b.data.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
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
        // Clamping first stops loud samples from wrapping round to the opposite sign; 1.0 becomes
        // 32767 and -1.0 becomes -32767.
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
        // Streamed writers leave the data length open.
        const size_t body = std::min<size_t>(len == 0xffffffffu || len == 0 ? raw.size() - p - 8 : len,
                                             raw.size() - p - 8);
        if (!std::memcmp(raw.data() + p, "fmt ", 4)) {
            channels = static_cast<int>(u16(p + 10));
            rate = static_cast<int>(u32(p + 12));
            bits = static_cast<int>(u16(p + 22));
        } else if (!std::memcmp(raw.data() + p, "data", 4)) {
            // bits is still 0 if no format chunk came before the data, so that order is rejected
            // too. `out` is assigned only on success.
            if (bits != 16 || channels < 1) return false;
            out = Buffer(rate, channels, body / 2 / channels);
            for (size_t i = 0; i < out.data.size(); ++i)
                out.data[i] = static_cast<int16_t>(u16(p + 8 + i * 2)) / 32768.0f;
            return true;
        }
        // Chunks are padded to even length: a body of 5 bytes advances by 14.
        p += 8 + body + (body & 1);
    }
    return false;
}

bool run(const std::vector<std::string>& argv, const std::string& stdoutPath) {
    std::vector<char*> args;
    // The pointers borrow from argv, which must stay unchanged until the spawn. It must also hold
    // at least the program name, as args[0] is what gets started.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!stdoutPath.empty())
        posix_spawn_file_actions_addopen(&fa, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // Looks the program up in PATH and returns the error number directly instead of setting errno.
    const int err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (err != 0) {
        std::fprintf(stderr, "assetgen-audio: cannot start %s: %s\n", args[0], std::strerror(err));
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    // A child killed by a signal counts as failure, just like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool encodeMp3(const Buffer& b, const std::string& tmpDir, const std::string& outPath, int kbps) {
    // The fixed name means encodes sharing a tmpDir must run one after another.
    const std::string wav = tmpDir + "/encode.wav";
    if (!writeWav(b, wav)) return false;
    // Constant bit rate keeps the frame grid regular; the Info tag lame writes carries the encoder delay and
    // padding, so gapless decoders hand back exactly our samples and the loops stay closed.
    std::vector<std::string> cmd{"lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", std::to_string(kbps),
                                 "-m", b.channels == 1 ? "m" : "j", wav, outPath};
    const bool ok = run(cmd);
    // Removed even when lame fails, since main's rmdir only works on an empty folder.
    std::remove(wav.c_str());
    return ok;
}

bool decodeMp3(const std::string& path, const std::string& tmpDir, Buffer& out) {
    const std::string wav = tmpDir + "/decode.wav";
    const bool ok = run({"lame", "--quiet", "--decode", path, wav}) && readWav(wav, out);
    std::remove(wav.c_str());
    return ok;
}

}  // namespace audio
