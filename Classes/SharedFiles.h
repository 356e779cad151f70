#pragma once
// The picture and sound files that several scenes or widgets use, named once. A scene's own files stay in
// its own list, which names these through here.

namespace shared_files {
inline constexpr const char* kButtonTap = "button tap.mp3";
inline constexpr const char* kActivityMusic = "LEVEL SCREEN.mp3";  // the select's and every activity's
inline constexpr const char* kCelebrationSound = "Partical.mp3";
inline constexpr const char* kShowerSound = "shower.mp3";
// The picture of a button drawn by another sprite (shown with opacity 0).
inline constexpr const char* kInvisibleButton = "Icon-Small-50.png";
inline constexpr const char* kNextButton = "Next-button.png";
inline constexpr const char* kBackButton = "Back-button.png";
// Invisible hit zones and fillers.
inline constexpr const char* kZone = "dumy1.png";
// The parts of the face that the spa and the studio share.
inline constexpr const char* kPanel = "Panel.png";
inline constexpr const char* kEyeWhites = "eyeWhitePart.png";
inline constexpr const char* kFace = "facemak1.png";
inline constexpr const char* kEyebrows = "spa_view_Eye-Brow.png";
inline constexpr const char* kLips = "spa_view_Lips.png";
}  // namespace shared_files
