/*
 * Declares the builders of the salon's character, hair and prop pictures.
 */
#pragma once
#include "salon/Draw.h"

#include <vector>

namespace salon {

std::vector<Picture> characterPictures();
std::vector<Picture> hairPictures();
std::vector<Picture> propPictures();

}  // namespace salon
