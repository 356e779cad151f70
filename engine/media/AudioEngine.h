#pragma once
// The audio engine: one background-music track at a time and any number of sound effects, each known by
// an id that no other effect of the process ever gets. Every call shows in the trace. A missing or
// undecodable file is silence for the player and one `missing_asset` event for each call that asks for it; the call
// still behaves as if it had played (an effect still gets its id). A file that failed once is not
// decoded again (until unloadEffect), but every request for it is traced.
//
// Decoding and mixing live behind `AudioBackend`: SDL2_mixer on the desktop and in headless runs (with
// SDL's dummy driver there), a recording backend in tests. When no audio device can be opened the engine
// goes on silently.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What the engine needs of a mixer. Paths are full paths; voices are the backend's own handles, which it
// may reuse once a voice has ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Makes `path` the current track (replacing any other); false when it cannot be decoded.
    virtual bool loadMusic(const std::string& path) = 0;
    virtual void unloadMusic() = 0;
    virtual void playMusic(bool loop) = 0;  // the current track from its start
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual bool musicPlaying() = 0;  // sounding: started, not paused, not finished
    virtual void setMusicVolume(float v) = 0;

    virtual bool loadEffect(const std::string& path) = 0;  // decodes and keeps it; false when it cannot
    virtual void unloadEffect(const std::string& path) = 0;
    // Starts a loaded effect; the voice handle, or -1 when nothing could be started.
    virtual int startEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual void pauseVoice(int voice) = 0;
    virtual void resumeVoice(int voice) = 0;
    virtual bool voiceActive(int voice) = 0;  // playing or paused
    virtual void setVoiceVolume(int voice, float v) = 0;
};

// SDL2_mixer; null when the audio device cannot be opened (the reason goes to the log).
std::unique_ptr<AudioBackend> createSdlAudioBackend();
// Plays nothing; a file "decodes" when it exists and is not empty.
std::unique_ptr<AudioBackend> createSilentAudioBackend();

class AudioEngine {
public:
    static AudioEngine& instance();

    // Replaces the backend (tests hand in a recording one). Drops the music and every effect without
    // trace events; ids keep counting. Null falls back to a silent backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();
    // Stops everything and closes the audio device (the host calls it before it quits SDL).
    void shutdown();

    // --- background music ---------------------------------------------------------------------------
    // Decodes a track ahead of its play; while another track plays or is paused it waits for the play.
    void preloadBackgroundMusic(const std::string& file);
    // Replaces whatever plays, the same track included (it restarts).
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // `release` also forgets the decoded track.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // A track is chosen (preloaded, playing or paused) and would sound on play or resume.
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    const std::string& backgroundMusicFile() const { return musicFile_; }
    float backgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float v);  // clamped to 0..1

    // --- sound effects ------------------------------------------------------------------------------
    unsigned playEffect(const std::string& file, bool loop = false);
    // Stale ids (an effect that has ended, or an id never given out) are harmless no-ops.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    // Applies to the effects that play and to every later one; clamped to 0..1.
    void setEffectsVolume(float v);
    // False when the file is missing or cannot be decoded (traced and logged once).
    bool preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // A scene was released (the director calls it, as for pictures): decoded effects last asked for
    // (played or preloaded) before the previous scene started, and sounding no more, are let go; a later
    // play decodes them again. Decoded effects are the mixer's format, several times their file. Returns
    // how many went.
    size_t releaseAfterScene(uint64_t sceneSerial);
    size_t loadedEffectCount() const { return loaded_.size(); }

    // Effects still sounding or paused, and the most there have been at once since the last reset.
    size_t liveEffectCount();
    size_t peakLiveEffects() const { return peakLive_; }
    void resetPeakLiveEffects() { peakLive_ = 0; }
    bool isEffectLive(unsigned id);

private:
    AudioEngine() = default;
    void ensureBackend();
    void sweep();
    bool ensureEffectLoaded(const std::string& file);
    void reportMissing(const std::string& file);
    std::string pathOf(const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    std::string musicFile_;
    bool musicLoaded_ = false;  // musicFile_ decoded into the backend
    enum class MusicState { None, Ready, Playing, Paused } musicState_ = MusicState::None;
    float musicVolume_ = 1.0f, effectsVolume_ = 1.0f;

    struct Live {
        int voice;
        std::string file;
    };
    std::map<unsigned, Live> live_;     // by effect id
    std::map<int, unsigned> voiceOwner_;  // which id a voice plays now
    std::map<std::string, uint64_t> loaded_;  // decoded effects, with the scene serial when last asked for
    std::set<std::string> broken_;      // files found missing or undecodable
    unsigned nextId_ = 1;
    size_t peakLive_ = 0;
};

}  // namespace engine
