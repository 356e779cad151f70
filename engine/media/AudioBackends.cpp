// The mixers behind the audio engine: SDL2_mixer, and a silent one for machines without an audio device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/Log.h"
#include "media/AudioEngine.h"

namespace engine {

namespace {

// Maps an engine volume of 0..1 onto SDL_mixer's integer steps, 0..MIX_MAX_VOLUME (128), rounding
// to the nearest: 0.5 gives 64, and 0.3 gives 38.4, so 38. Clamping comes first because Mix_Volume
// and Mix_VolumeMusic take a negative number as a query and would change nothing.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;  // effects beyond this many at once are silent

// A voice here is an SDL_mixer channel number. The object opens nothing itself:
// createSdlAudioBackend opens the device first and sets channels_, and the destructor closes what
// that function opened.
class SdlAudioBackend final : public AudioBackend {
public:
    ~SdlAudioBackend() override {
        // Playback stops before any sound is freed, and the sounds are freed while the mixer is
        // still open; closing it first would leave the free calls without a device.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        if (music_) Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& path) override {
        // The old track goes first, so after a failed load music_ is null and playMusic does
        // nothing.
        unloadMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) log("music %s: %s", path.c_str(), Mix_GetError());
        return music_ != nullptr;
    }
    void unloadMusic() override {
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    void playMusic(bool loop) override {
        if (music_ && Mix_PlayMusic(music_, loop ? -1 : 0) != 0) log("music: %s", Mix_GetError());
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void rewindMusic() override { Mix_RewindMusic(); }
    // Mix_PlayingMusic stays true for a paused track, hence the second test.
    bool musicPlaying() override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float v) override { Mix_VolumeMusic(mixVolume(v)); }

    bool loadEffect(const std::string& path) override {
        // Loading a path again would overwrite its pointer in the map and leak the first chunk.
        if (chunks_.count(path)) return true;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            log("effect %s: %s", path.c_str(), Mix_GetError());
            return false;
        }
        chunks_[path] = c;
        return true;
    }
    void unloadEffect(const std::string& path) override {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) return;
        Mix_FreeChunk(it->second);  // halts the channels that play it
        chunks_.erase(it);
    }
    int startEffect(const std::string& path, bool loop, float volume) override {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) return -1;
        int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
        if (ch < 0 && channels_ < kMaxChannels) {  // every channel busy: make room and try again
            // Doubles the channels, 32 to 64 to 128 to 256, and then stops growing; with 256 busy
            // the effect gets -1.
            channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
            ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
        }
        // The channel is known only after the start, and it keeps the volume of its previous
        // effect, so each start must set it.
        if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
        return ch;
    }
    void stopVoice(int voice) override { Mix_HaltChannel(voice); }
    void pauseVoice(int voice) override { Mix_Pause(voice); }
    void resumeVoice(int voice) override { Mix_Resume(voice); }
    // The range check matters: Mix_Playing(-1) would count the channels of the whole mixer. A
    // paused channel still counts as playing.
    bool voiceActive(int voice) override { return voice >= 0 && voice < channels_ && Mix_Playing(voice) != 0; }
    void setVoiceVolume(int voice, float v) override { Mix_Volume(voice, mixVolume(v)); }

    int channels_ = 0;

private:
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
};

// A directory or an empty file fails here, so missing assets are still reported on a machine
// without sound.
bool nonEmptyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

class SilentAudioBackend final : public AudioBackend {
public:
    bool loadMusic(const std::string& path) override { return nonEmptyFile(path); }
    void unloadMusic() override {}
    void playMusic(bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool musicPlaying() override { return false; }
    void setMusicVolume(float) override {}
    bool loadEffect(const std::string& path) override { return nonEmptyFile(path); }
    void unloadEffect(const std::string&) override {}
    int startEffect(const std::string&, bool, float) override { return -1; }  // over at once
    void stopVoice(int) override {}
    void pauseVoice(int) override {}
    void resumeVoice(int) override {}
    bool voiceActive(int) override { return false; }
    void setVoiceVolume(int, float) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> createSdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // a decoder that is missing shows when a file fails to load
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto b = std::make_unique<SdlAudioBackend>();
    // Needed before first use: with channels_ at 0, voiceActive would deny every voice and
    // doubling would stay at 0.
    b->channels_ = Mix_AllocateChannels(kFirstChannels);
    return b;
}

std::unique_ptr<AudioBackend> createSilentAudioBackend() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace engine
