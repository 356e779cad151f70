#pragma once
// Short names for every operation of the audio engine. Sound is switched off by volumes, never by
// stopping tracks: see `game::music`.
#include <string>

class PellSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void playMusic(const std::string& file);
    static void stopMusic(bool release);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);
    static unsigned playEffect(const std::string& file, bool loop);
    static unsigned playEffect(const std::string& file);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();

    // The sound switch's volumes: music 0.2 and effects 1 while it is on, both 0 while it is off. The
    // activity select keeps the effects' volume as it is while on.
    enum class EffectsWhenOn { Full, Kept };
    static void applySwitchVolumes(bool on, EffectsWhenOn effects = EffectsWhenOn::Full);
    // A scene's start: its music, looping, only while the switch is on; then the switch's volumes.
    static void startSceneMusic(const std::string& file, bool on, EffectsWhenOn effects = EffectsWhenOn::Full);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
