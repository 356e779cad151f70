#pragma once
#include "studio/Draw.h"

namespace studio {

void writeMakeupLayers(Output& out);
void writeWardrobeLayers(Output& out);
void writeRooms(Output& out);        // backgrounds, panels, buttons
void writeIcons(Output& out);        // category icons and buttons
void writeThumbnails(Output& out);   // every category's ten thumbnails

// Thumbnail file names per category ("%d" is the item number 1..10).
inline constexpr const char* kMakeupThumbs[10] = {
    "Makeup2_panel1__imag%d.png", "Makeup2_panel2__imag%d.png", "Makeup2_panel3__imag%d.png",
    "Thumb_Eye_Line_ (%d).png",   "Makeup2_panel5__imag%d.png", "Makeup2_panel10__imag%d.png",
    "Makeup2_panel6__imag%d.png", "Makeup2_panel7__imag%d.png", "Makeup2_panel8__imag%d.png",
    "Makeup2_panel9__imag%d.png"};
inline constexpr const char* kDressThumbs[8] = {"makeup1_img%d.png", "makeup2_img%d.png", "makeup3_img%d.png",
                                                "makeu4_img%d.png",  "makeup5_img%d.png", "makeup6_img%d.png",
                                                "makeup7_img%d.png", "makeup8_img%d.png"};

// Composes both scenes (and the thumbnail columns) from the written files into `dir`.
int writePreview(const std::string& resources, const std::string& dir);

}  // namespace studio
