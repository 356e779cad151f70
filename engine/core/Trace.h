#pragma once
// The observable event stream: one JSON object a line, with the virtual time "t" and the event name "ev".
// Sinks are a file (the runner's --trace) and an in-memory list that tests read.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"

namespace engine {

struct TraceEvent {
    double t = 0;
    std::string ev;
    Json fields;  // object, without "t" and "ev"

    const Json* field(std::string_view key) const { return fields.find(key); }
    std::string str(std::string_view key) const;  // "" when absent or not a string
};

class Trace {
public:
    static Trace& instance();

    void emit(const std::string& ev, Json fields = Json::object());

    void setTime(double t) { time_ = t; }
    double time() const { return time_; }

    // Writes every later event to `path` ("-" = standard output), a fresh file put at the name (a device or
    // a pipe named on purpose is written into). False, with openError(), when it cannot be opened.
    bool openFile(const std::string& path);
    const std::string& openError() const { return openError_; }
    // Closes the file; false (with writeError() set) when what was written could not all be stored.
    bool closeFile();
    // Why the file could not be written ("" while it could). After the first failure nothing more is
    // written to it: a trace with holes would mislead whoever reads it.
    const std::string& writeError() const { return writeError_; }

    // The in-memory record, for tests and the runner.
    void setRecording(bool on) { recording_ = on; }
    const std::vector<TraceEvent>& events() const { return events_; }
    std::vector<TraceEvent> eventsNamed(std::string_view ev) const;
    void clear() { events_.clear(); }

    // Extra observers (the monkey's counters, for instance).
    using Listener = std::function<void(const TraceEvent&)>;
    void setListener(Listener l) { listener_ = std::move(l); }

private:
    double time_ = 0;
    bool recording_ = true;
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string writeError_, openError_;
    std::vector<TraceEvent> events_;
    Listener listener_;
};

inline void trace(const std::string& ev, Json fields = Json::object()) {
    Trace::instance().emit(ev, std::move(fields));
}

}  // namespace engine
