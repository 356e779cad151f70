#pragma once
#include "studio/Draw.h"

namespace studio {

void writeMakeupLayers(Output& out);
void writeWardrobeLayers(Output& out);
void writeRooms(Output& out);        // backgrounds, panels, buttons
void writeIcons(Output& out);        // category icons and buttons
void writeThumbnails(Output& out);   // every category's ten thumbnails

// Composes both scenes (and the thumbnail columns) from the written files into `dir`.
int writePreview(const std::string& resources, const std::string& dir);

}  // namespace studio
