#include "PellSound.h"

#include "media/AudioEngine.h"

namespace {
// Looked up at every call instead of being held in a static, so loading this unit does not touch
// the audio engine by itself.
engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
}  // namespace

void PellSound::applyPreloadMusic(const std::string& file) { audio().preloadBackgroundMusic(file); }
void PellSound::playMusic(const std::string& file, bool loop) { audio().playBackgroundMusic(file, loop); }
// Passes false for loop, so music that should repeat needs the two-argument form with true.
void PellSound::playMusic(const std::string& file) { audio().playBackgroundMusic(file, false); }
void PellSound::stopMusic(bool release) { audio().stopBackgroundMusic(release); }
// Same result as stopMusic(false): the engine is told not to release the track.
void PellSound::stopMusic() { audio().stopBackgroundMusic(false); }
void PellSound::pauseMusic() { audio().pauseBackgroundMusic(); }
void PellSound::resumeMusic() { audio().resumeBackgroundMusic(); }
void PellSound::rewindMusic() { audio().rewindBackgroundMusic(); }
// Forwards to a different engine query than checkMusicPlaying, so the two are not interchangeable.
bool PellSound::checkPlayMusic() { return audio().willPlayBackgroundMusic(); }
bool PellSound::checkMusicPlaying() { return audio().isBackgroundMusicPlaying(); }
float PellSound::fetchMusicVolume() { return audio().backgroundMusicVolume(); }
void PellSound::applyMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }
float PellSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void PellSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
// The id comes from the engine unchanged and is the value that pauseEffect, resumeEffect and
// stopEffect pass back to it.
unsigned PellSound::playEffect(const std::string& file, bool loop) { return audio().playEffect(file, loop); }
unsigned PellSound::playEffect(const std::string& file) { return audio().playEffect(file, false); }
void PellSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void PellSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void PellSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void PellSound::pauseAllEffects() { audio().pauseAllEffects(); }
void PellSound::resumeAllEffects() { audio().resumeAllEffects(); }
void PellSound::stopAllEffects() { audio().stopAllEffects(); }
void PellSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void PellSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }

void PellSound::applySwitchVolumes(bool on, EffectsWhenOn effects) {
    applyMusicVolume(on ? 0.2f : 0.0f);
    if (!on || effects == EffectsWhenOn::Full) applyEffectsVolume(on ? 1.0f : 0.0f);
}

void PellSound::startSceneMusic(const std::string& file, bool on, EffectsWhenOn effects) {
    if (on) playMusic(file, true);
    applySwitchVolumes(on, effects);
}
