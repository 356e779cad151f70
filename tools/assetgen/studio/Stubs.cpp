/*
 * Gives three of the picture writers empty bodies that save nothing.
 */
#include "studio/Writers.h"
namespace studio {
void writeRooms(Output&) {}
void writeIcons(Output&) {}
void writeThumbnails(Output&) {}
}
