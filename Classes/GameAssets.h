#pragma once
// Every file name the game can ask for, gathered from the scenes' own tables.
#include <string>
#include <vector>

std::vector<std::string> gameAssetNames();
