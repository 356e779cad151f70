#include "studio/Writers.h"
namespace studio {
void writeWardrobeLayers(Output&) {}
void writeRooms(Output&) {}
void writeIcons(Output&) {}
void writeThumbnails(Output&) {}
}
