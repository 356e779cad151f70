#pragma once
// Random play: a long run of random input (taps, drags, holds, back keys, lifecycle, surface changes, host
// callbacks) on the virtual clock, through the same entry points a host uses. It looks for crashes, hangs and
// growth: the peaks of live nodes, textures and effects are kept and printed at the end.
// It plays where the hard parts are: in the front end it mostly leads on into an activity, and inside the
// activities most touches start on their handles (menu items, touch receivers and named member sprites of
// the running scene: tools, thumbnails, icons), drags dragging them over the scene.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace engine {
class SdlRenderer;
}

namespace desktop {

struct MonkeyOptions {
    long events = 1000;
    // Wall-clock bound: play ends at the first event after this many seconds (0: none), once `minEvents`
    // are played. The events played are the same as without it, only fewer: a seed still replays a fault.
    double maxSeconds = 0;
    long minEvents = 0;
    uint64_t seed = 1;
    // The surface reported at launch (when the game has not launched yet) and returned to after odd sizes.
    int surfaceWidth = 768, surfaceHeight = 1024;
    // Draws one frame in `drawEvery` through this renderer; null: the director's renderer when it is an
    // SDL one, else a small software renderer of the monkey's own.
    engine::SdlRenderer* renderer = nullptr;
    int drawEvery = 10;
    // Aborts with the last events when no frame completes for this long (wall clock): a hang is a failure.
    double hangSeconds = 120;
    // Every event as one line, for replaying a failure by hand.
    std::FILE* eventLog = nullptr;
};

struct MonkeyReport {
    long events = 0;
    bool stoppedByTime = false;  // ended by MonkeyOptions::maxSeconds before all its events
    uint64_t frames = 0, framesDrawn = 0;
    std::map<std::string, long> eventCounts;   // by kind
    std::map<std::string, long> scenesVisited;  // class name -> times it became the running scene
    std::map<std::string, long> eventsInScene;  // class name -> events that started in it
    long eventsInActivities = 0;                // of those, in the four activities
    long dragsOnHandles = 0;                    // drags that started on a tool, thumbnail or icon
    size_t peakNodes = 0, peakTextures = 0, peakEffects = 0, peakParticleSystems = 0, peakParticles = 0;
    long missingAssets = 0;

    // One line: scenes visited, event counts and the peaks.
    std::string summary() const;
    // The part of the events spent inside the activities.
    double activityShare() const { return events > 0 ? double(eventsInActivities) / double(events) : 0; }
};

// Plays `events` random events; launches the game first when the host has not. The trace's in-memory record
// stays as the caller set it: a long run wants it off, as the runner has it.
MonkeyReport playMonkey(const MonkeyOptions& options);
// The runner's --monkey: plays, prints the summary as the last line of standard output, returns the exit
// status (0).
int runMonkey(const MonkeyOptions& options);

}  // namespace desktop
