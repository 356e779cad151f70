#include "core/Trace.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/SafeFile.h"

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
        // Flushing each line makes a failure show up at the event that hit it.
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
            // Stored before closing, because closeFile keeps an earlier error and fills in its own
            // only when there is none.
            writeError_ = std::strerror(errno);
            closeFile();
        }
    }
    if (recording_ || listener_) {
        TraceEvent e{time_, ev, std::move(fields)};
        if (listener_) listener_(e);
        if (recording_) events_.push_back(std::move(e));
    }
}

bool Trace::openFile(const std::string& path) {
    closeFile();
    writeError_.clear();
    openError_.clear();
    if (path == "-") {
        file_ = stdout;
        ownsFile_ = false;
        return true;
    }
    std::string why;
    const int fd = files::openStream(path, why);
    if (fd < 0) {
        openError_ = why;
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        openError_ = std::strerror(errno);
        ::close(fd);
    }
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

bool Trace::closeFile() {
    bool ok = true;
    if (file_ && ownsFile_ && std::fclose(file_) != 0) {
        ok = false;
        if (writeError_.empty()) writeError_ = std::strerror(errno);
    }
    file_ = nullptr;
    ownsFile_ = false;
    return ok;
}

std::vector<TraceEvent> Trace::eventsNamed(std::string_view ev) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.ev == ev) out.push_back(e);
    return out;
}

}  // namespace engine
