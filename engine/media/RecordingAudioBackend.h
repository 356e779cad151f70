#pragma once
// A mixer for tests: it plays nothing and keeps the state a real one would have, so a test can look at
// volumes, loops and pauses and end an effect when it wants to (`finish`). Voices are reused the way a
// channel mixer reuses them: the lowest free one first.
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "media/AudioEngine.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string path;
        bool loop = false, paused = false, active = false;
        float volume = 1;
    };
    struct Music {
        std::string path;  // the loaded track, "" when none
        bool loop = false, started = false, paused = false;
        float volume = 1;
        int starts = 0, rewinds = 0;
    };

    // Whether a file decodes: by default, when it exists and is not empty.
    std::function<bool(const std::string& path)> decodes = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    };

    std::vector<Voice> voices;
    Music music;
    std::set<std::string> loadedEffects;
    int effectLoads = 0;

    // Ends an effect as if it had played out.
    void finish(int voice) { voices.at(static_cast<size_t>(voice)).active = false; }
    int activeVoices() const {
        int n = 0;
        for (const auto& v : voices) n += v.active ? 1 : 0;
        return n;
    }

    bool loadMusic(const std::string& path) override {
        music.path.clear();
        music.started = music.paused = false;
        if (!decodes(path)) return false;
        music.path = path;
        return true;
    }
    void unloadMusic() override {
        music.path.clear();
        music.started = music.paused = false;
    }
    void playMusic(bool loop) override {
        music.loop = loop;
        music.started = true;
        music.paused = false;
        ++music.starts;
    }
    void stopMusic() override { music.started = music.paused = false; }
    void pauseMusic() override { music.paused = music.started; }
    void resumeMusic() override { music.paused = false; }
    void rewindMusic() override { ++music.rewinds; }
    bool musicPlaying() override { return music.started && !music.paused; }
    void setMusicVolume(float v) override { music.volume = v; }

    bool loadEffect(const std::string& path) override {
        ++effectLoads;
        if (!decodes(path)) return false;
        loadedEffects.insert(path);
        return true;
    }
    void unloadEffect(const std::string& path) override {
        loadedEffects.erase(path);
        for (auto& v : voices)
            if (v.path == path) v.active = false;
    }
    int startEffect(const std::string& path, bool loop, float volume) override {
        if (!loadedEffects.count(path)) return -1;
        size_t i = 0;
        while (i < voices.size() && voices[i].active) ++i;
        if (i == voices.size()) voices.emplace_back();
        voices[i] = Voice{path, loop, false, true, volume};
        return static_cast<int>(i);
    }
    void stopVoice(int voice) override { at(voice).active = false; }
    void pauseVoice(int voice) override { at(voice).paused = at(voice).active; }
    void resumeVoice(int voice) override { at(voice).paused = false; }
    bool voiceActive(int voice) override { return at(voice).active; }
    void setVoiceVolume(int voice, float v) override { at(voice).volume = v; }

private:
    Voice& at(int voice) {
        static Voice none;
        if (voice < 0 || static_cast<size_t>(voice) >= voices.size()) return none = Voice{};
        return voices[static_cast<size_t>(voice)];
    }
};

}  // namespace engine
