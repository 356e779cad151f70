/*
 * All methods are static and stateless, so callers need no object, and only the implementation
 * includes the audio engine's header.
 */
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
    // Music and effects have separate volumes, so muting everything takes this call and
    // applyEffectsVolume.
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);
    // A caller that wants to pause or stop this one effect later must keep the id; without it only
    // the calls for all effects can reach it.
    static unsigned playEffect(const std::string& file, bool loop);
    static unsigned playEffect(const std::string& file);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
