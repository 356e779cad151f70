#include "media/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "platform/Platform.h"

namespace engine {

namespace {
// NaN and both infinities give 0, so a broken volume is silence and not full loudness.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

void traceId(const char* ev, unsigned id) { trace(ev, Json::object({{"id", static_cast<int64_t>(id)}})); }
}  // namespace

AudioEngine& AudioEngine::instance() {
    // Never destroyed: the mixer must not be torn down by a static destructor after SDL has quit.
    static AudioEngine* engine = [] {
        auto* e = new AudioEngine();
        Director::instance().addSceneReleasedHook([e](uint64_t serial) { e->releaseAfterScene(serial); });
        return e;
    }();
    return *engine;
}

// Also reopens the device after shutdown, which leaves backend_ null. A new backend does not know
// the chosen music volume, so it is passed on here; the effects volume goes along with each start
// instead.
void AudioEngine::ensureBackend() {
    if (backend_) return;
    backend_ = createSdlAudioBackend();
    if (!backend_) backend_ = createSilentAudioBackend();
    backend_->setMusicVolume(musicVolume_);
}

AudioBackend& AudioEngine::backend() {
    ensureBackend();
    return *backend_;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The records below are cleared because their voices and decoded files belonged to the old
    // backend and mean nothing to the new one. Both volumes survive.
    backend_ = backend ? std::move(backend) : createSilentAudioBackend();
    musicFile_.clear();
    musicLoaded_ = false;
    musicState_ = MusicState::None;
    live_.clear();
    voiceOwner_.clear();
    loaded_.clear();
    broken_.clear();
    peakLive_ = 0;
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::shutdown() {
    // Without this return a shutdown of an engine that never played would have no backend to call.
    if (!backend_) return;
    for (auto& [id, l] : live_) backend_->stopVoice(l.voice);
    backend_->stopMusic();
    backend_.reset();
    musicLoaded_ = false;
    // The chosen track is remembered by name only: with musicLoaded_ false the next play decodes
    // it again in the new backend. broken_ is kept, so failed effects stay marked.
    musicState_ = musicFile_.empty() ? MusicState::None : MusicState::Ready;
    live_.clear();
    voiceOwner_.clear();
    loaded_.clear();
}

std::string AudioEngine::pathOf(const std::string& file) const {
    if (!file.empty() && file[0] == '/') return file;
    return platform::resourcePath(file);
}

// Every request for a broken file shows in the trace (as for pictures); the log says it once.
void AudioEngine::reportMissing(const std::string& file) {
    trace("missing_asset", Json::object({{"file", file}}));
    if (broken_.insert(file).second) log("sound \"%s\" is missing or cannot be decoded", file.c_str());
}

// ---- background music ----------------------------------------------------------------------------

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    ensureBackend();
    if (file == musicFile_ && musicLoaded_) return;
    // The mixer holds one track: preparing another must not cut the one that plays. It loads on play.
    if (musicState_ == MusicState::Playing || musicState_ == MusicState::Paused) return;
    musicFile_ = file;
    musicLoaded_ = backend_->loadMusic(pathOf(file));
    if (!musicLoaded_) reportMissing(file);
    // Ready even when the load failed: the state records the choice of a track, and musicLoaded_
    // says whether it can sound.
    musicState_ = MusicState::Ready;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    ensureBackend();
    trace("music_play", Json::object({{"file", file}, {"loop", loop}}));
    // The same track, still decoded, skips the load and just starts over at playMusic below.
    if (file != musicFile_ || !musicLoaded_) {
        if (musicState_ == MusicState::Playing || musicState_ == MusicState::Paused) backend_->stopMusic();
        musicFile_ = file;
        musicLoaded_ = backend_->loadMusic(pathOf(file));
        if (!musicLoaded_) reportMissing(file);
    }
    if (musicLoaded_) backend_->playMusic(loop);
    // Set without regard to musicLoaded_, so pause and resume follow the caller's requests even
    // for a silent track.
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool release) {
    ensureBackend();
    trace("music_stop");
    if (musicLoaded_) backend_->stopMusic();
    if (release) {
        if (musicLoaded_) backend_->unloadMusic();
        musicLoaded_ = false;
        musicFile_.clear();
        musicState_ = MusicState::None;
    } else if (musicState_ != MusicState::None) {
        // The track stays decoded for the next play. With no track chosen the state must remain
        // None, or willPlayBackgroundMusic would turn true.
        musicState_ = MusicState::Ready;
    }
}

void AudioEngine::pauseBackgroundMusic() {
    ensureBackend();
    trace("music_pause");
    // Only a playing track can be paused; otherwise a later resume would start counting a stopped
    // one as playing. The request is traced all the same.
    if (musicState_ != MusicState::Playing) return;
    if (musicLoaded_) backend_->pauseMusic();
    musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    ensureBackend();
    trace("music_resume");
    if (musicState_ != MusicState::Paused) return;
    if (musicLoaded_) backend_->resumeMusic();
    musicState_ = MusicState::Playing;
}

void AudioEngine::rewindBackgroundMusic() {
    ensureBackend();
    trace("music_rewind");
    if (musicState_ == MusicState::Playing && musicLoaded_) backend_->rewindMusic();
}

bool AudioEngine::willPlayBackgroundMusic() { return musicState_ != MusicState::None; }

bool AudioEngine::isBackgroundMusicPlaying() {
    ensureBackend();
    // The state stays Playing after a track that does not loop has run out, so the backend is
    // asked as well.
    return musicState_ == MusicState::Playing && musicLoaded_ && backend_->musicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    ensureBackend();
    musicVolume_ = clamp01(v);
    trace("music_volume", Json::object({{"value", musicVolume_}}));
    backend_->setMusicVolume(musicVolume_);
}

// ---- sound effects -------------------------------------------------------------------------------

void AudioEngine::sweep() {
    // Drops the effects whose voice has ended; paused ones count as active and stay. The voice
    // must be read for voiceOwner_ before the erase destroys the entry.
    for (auto it = live_.begin(); it != live_.end();) {
        if (backend_->voiceActive(it->second.voice)) {
            ++it;
            continue;
        }
        voiceOwner_.erase(it->second.voice);
        it = live_.erase(it);
    }
}

bool AudioEngine::ensureEffectLoaded(const std::string& file) {
    const uint64_t serial = Director::instance().sceneSerial();
    if (auto it = loaded_.find(file); it != loaded_.end()) {
        it->second = serial;
        return true;
    }
    if (broken_.count(file) || !backend_->loadEffect(pathOf(file))) {  // a broken file is not tried again
        reportMissing(file);
        return false;
    }
    loaded_[file] = serial;
    return true;
}

size_t AudioEngine::releaseAfterScene(uint64_t sceneSerial) {
    if (!backend_) return 0;
    sweep();
    std::set<std::string> sounding;
    for (const auto& [id, l] : live_) sounding.insert(l.file);
    size_t n = 0;
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (it->second + 1 < sceneSerial && !sounding.count(it->first)) {
            backend_->unloadEffect(pathOf(it->first));
            it = loaded_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    ensureBackend();
    // The id is taken before anything can fail, so a caller gets one even for a missing file;
    // stopping or pausing it later finds nothing in live_ and returns.
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 is never an effect; after 4e9 effects the count wraps
    trace("effect_play", Json::object({{"file", file}, {"loop", loop}, {"id", static_cast<int64_t>(id)}}));
    sweep();
    if (!ensureEffectLoaded(file)) return id;
    const int voice = backend_->startEffect(pathOf(file), loop, effectsVolume_);
    if (voice < 0) return id;
    // The backend reuses voices of ended effects: whoever held this one is over.
    auto prev = voiceOwner_.find(voice);
    // An effect can end between the sweep and the start, and its voice be handed out again at
    // once. Left in live_, the old id would then pause or stop the new sound.
    if (prev != voiceOwner_.end()) live_.erase(prev->second);
    voiceOwner_[voice] = id;
    live_[id] = Live{voice, file};
    peakLive_ = std::max(peakLive_, live_.size());
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    ensureBackend();
    traceId("effect_stop", id);
    auto it = live_.find(id);
    if (it == live_.end()) return;
    // No sweep is needed: a voice stays with its id until playEffect gives it to another, so even
    // an ended entry cannot stop someone else's effect.
    backend_->stopVoice(it->second.voice);
    voiceOwner_.erase(it->second.voice);
    live_.erase(it);
}

void AudioEngine::pauseEffect(unsigned id) {
    ensureBackend();
    traceId("effect_pause", id);
    sweep();
    auto it = live_.find(id);
    if (it != live_.end()) backend_->pauseVoice(it->second.voice);
}

void AudioEngine::resumeEffect(unsigned id) {
    ensureBackend();
    traceId("effect_resume", id);
    sweep();
    auto it = live_.find(id);
    if (it != live_.end()) backend_->resumeVoice(it->second.voice);
}

void AudioEngine::pauseAllEffects() {
    ensureBackend();
    trace("effects_pause_all");
    sweep();
    for (auto& [id, l] : live_) backend_->pauseVoice(l.voice);
}

void AudioEngine::resumeAllEffects() {
    ensureBackend();
    trace("effects_resume_all");
    sweep();
    for (auto& [id, l] : live_) backend_->resumeVoice(l.voice);
}

void AudioEngine::stopAllEffects() {
    ensureBackend();
    trace("effects_stop_all");
    for (auto& [id, l] : live_) backend_->stopVoice(l.voice);
    live_.clear();
    voiceOwner_.clear();
}

void AudioEngine::setEffectsVolume(float v) {
    ensureBackend();
    effectsVolume_ = clamp01(v);
    trace("effects_volume", Json::object({{"value", effectsVolume_}}));
    // The new value is already stored for later starts; the loop brings the voices still active up
    // to it.
    sweep();
    for (auto& [id, l] : live_) backend_->setVoiceVolume(l.voice, effectsVolume_);
}

bool AudioEngine::preloadEffect(const std::string& file) {
    ensureBackend();
    return ensureEffectLoaded(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    ensureBackend();
    // Voices of this file stop and leave both maps before the decoded data is released below.
    for (auto it = live_.begin(); it != live_.end();) {
        if (it->second.file != file) {
            ++it;
            continue;
        }
        backend_->stopVoice(it->second.voice);
        voiceOwner_.erase(it->second.voice);
        it = live_.erase(it);
    }
    // erase returns 0 for a file that was never decoded, and the backend is then left alone.
    if (loaded_.erase(file)) backend_->unloadEffect(pathOf(file));
    broken_.erase(file);  // a later load looks again (the file may have been fixed)
}

size_t AudioEngine::liveEffectCount() {
    ensureBackend();
    sweep();
    return live_.size();
}

bool AudioEngine::isEffectLive(unsigned id) {
    ensureBackend();
    sweep();
    return live_.count(id) != 0;
}

}  // namespace engine
