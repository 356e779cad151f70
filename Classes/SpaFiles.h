#pragma once
// Every picture, sound and particle file of the spa besides its tables, for both of its source files
// (Spa_View::assetNames() lists them all).

#include "SharedFiles.h"

namespace spa_files {
inline constexpr const char* kBackground = "Spa_view_I-pad.png";
inline constexpr const char* kPanel = shared_files::kPanel;
inline constexpr const char* kEyeWhites = shared_files::kEyeWhites;
inline constexpr const char* kFace = shared_files::kFace;
inline constexpr const char* kBody = "spa_view_Black-body.png";
inline constexpr const char* kEyesOpen = "eye_ animation(1).png";
inline constexpr const char* kEyesClosed = "eye_ animation(4).png";
inline constexpr const char* kSingleEye = "Single Eye_spa_view.png";
inline constexpr const char* kLips = shared_files::kLips;
inline constexpr const char* kEyebrows = shared_files::kEyebrows;
inline constexpr const char* kShowerCap = "Shower-cap.png";
inline constexpr const char* kDirt = "Dirty-Mask.png";
inline constexpr const char* kSoapCoat = "bubbleMask.png";
inline constexpr const char* kCreamCoat = "cream22.png";
inline constexpr const char* kMaskCoat = "cream12.png";
inline constexpr const char* kPimple = "Pimple.png";
// Numbered pictures, "%d" for n: the tool icons (n = 1..19) and the stray brow hairs (n = 1..4).
inline constexpr const char* kToolIcon = "Brush-%d.png";
inline constexpr const char* kLeftBrowHair = "eyeBrow_L%d.png";
inline constexpr const char* kRightBrowHair = "eyeBrow_R%d.png";
inline constexpr const char* kLeftSlice = "brush1-13.png";
inline constexpr const char* kRightSlice = "brush1-14.png";
inline constexpr const char* kSoap = "soap_for_moving.png";
inline constexpr const char* kCream = "apply_cream1.png";
inline constexpr const char* kShower = "Moving-Shower.png";
inline constexpr const char* kPlucker = "Pimple-plucker.png";
inline constexpr const char* kTweezers = "Open-Tweezer.png";
inline constexpr const char* kTweezersClosed = "Tweezer.png";
inline constexpr const char* kFaceBrush = "face_brush_.png";
inline constexpr const char* kFaceSoap = "Face_soap_tool.png";
inline constexpr const char* kZone1 = shared_files::kZone;
inline constexpr const char* kZone2 = "dumy2.png";
inline constexpr const char* kBrushZone = "Brush-20dumy.png";
inline constexpr const char* kSpray = "shower_view1_particle.plist";
inline constexpr const char* kSteam = "Steam_particle.plist";
inline constexpr const char* kFoam = "steamSp.plist";
inline constexpr const char* kCelebration = "PressView_Finish1Par.plist";
inline constexpr const char* kPimpleBurst = "delete_pimple.plist";
inline constexpr const char* kHairBurst = "eyebrowPick.plist";
inline constexpr const char* kMusic = shared_files::kActivityMusic;
inline constexpr const char* kButtonTap = shared_files::kButtonTap;
inline constexpr const char* kFirstVoice = "apply some soap.mp3";
inline constexpr const char* kCreamVoice = "apply the cream.mp3";
inline constexpr const char* kMaskVoice = "put on some mask.mp3";
inline constexpr const char* kWashVoice = "wash it with the shower.mp3";
inline constexpr const char* kShowerVoice = "shower please.mp3";
inline constexpr const char* kRub = "cream sponge.mp3";
inline constexpr const char* kShowerSound = shared_files::kShowerSound;
inline constexpr const char* kCelebrationSound = shared_files::kCelebrationSound;
// The page-3 and page-5 voices and sounds, played by the spot tools.
inline constexpr const char* kSteamVoice = "i need some steam.mp3";
inline constexpr const char* kMarksVoice = "remove all the marks.mp3";
inline constexpr const char* kHairVoice = "remove the unwanted hair.mp3";
inline constexpr const char* kRefreshingVoice = "it's gonna be refreshing.mp3";
inline constexpr const char* kReadyVoice = "Need to get ready.mp3";
inline constexpr const char* kPimpleSound = "pimple remove.mp3";
inline constexpr const char* kHairSound = "eyebrow hair pik.mp3";
inline constexpr const char* kSpotSounds[] = {kSteamVoice,  kMarksVoice,  kHairVoice, kRefreshingVoice,
                                              kReadyVoice,  kPimpleSound, kHairSound};
// One of them follows every celebration.
inline constexpr const char* kCelebrationVoices[] = {"wow it's so clean and nice now.mp3",
                                                     "thank you for helping me.mp3", "that's great.mp3",
                                                     "very happy with your work.mp3"};
}  // namespace spa_files
