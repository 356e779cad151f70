#include "core/Trace.h"

#include <cmath>

namespace engine {

std::string TraceEvent::str(std::string_view key) const {
    const Json* j = fields.find(key);
    return (j && j->kind() == Json::Kind::String) ? j->asString() : std::string();
}

Trace& Trace::instance() {
    static Trace t;
    return t;
}

void Trace::emit(const std::string& ev, Json fields) {
    if (fields.kind() != Json::Kind::Object) fields = Json::object();
    if (file_) {
        std::string line = "{\"t\":";
        Json(std::round(time_ * 1e6) / 1e6).dumpTo(line);  // microseconds: short, and exact enough for hours
        line += ",\"ev\":";
        appendJsonString(line, ev);
        for (const auto& f : fields.fields()) {
            line += ',';
            appendJsonString(line, f.first);
            line += ':';
            f.second.dumpTo(line);
        }
        line += "}\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }
    if (recording_ || listener_) {
        TraceEvent e{time_, ev, std::move(fields)};
        if (listener_) listener_(e);
        if (recording_) events_.push_back(std::move(e));
    }
}

bool Trace::openFile(const std::string& path) {
    closeFile();
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

void Trace::closeFile() {
    if (file_ && ownsFile_) std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

std::vector<TraceEvent> Trace::eventsNamed(std::string_view ev) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.ev == ev) out.push_back(e);
    return out;
}

}  // namespace engine
