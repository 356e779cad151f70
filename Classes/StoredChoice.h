#pragma once
// A choice kept in the shared game state (item 1..10 of a category; 0 while none was made) and how a layer
// of the character shows it. The makeup studio and the dress-up wardrobe show the same choices, each with
// its own pictures: each scene has its own rows of this one type.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// What the tenth item (a stored 10) shows on its layer.
enum class NoneShows {
    AsItem,   // a picture of its own, like any other item
    Natural,  // the layer's natural picture
    Hidden,   // nothing: the layer is hidden
};

struct ChoiceRow {
    int32_t* variable;              // the stored choice
    const char* pattern;            // the layer's picture of item n, "%d" for n
    NoneShows none = NoneShows::AsItem;
    const char* natural = nullptr;  // for NoneShows::Natural
};

inline constexpr int kTenthItem = 10;

// Item t is the tenth, which shows no item of its own.
bool showsNone(const ChoiceRow& row, int t);
// The picture item t (1..10) shows on its layer; "" where it hides the layer.
std::string choicePicture(const ChoiceRow& row, int t);
// Item t (1..10) on `layer`: shown with its picture or the natural one, or hidden.
void showChoice(const ChoiceRow& row, int t, engine::Sprite* layer);
// The stored item on `layer`, when one was chosen.
void showStoredChoice(const ChoiceRow& row, engine::Sprite* layer);
// Every picture the row can show.
void appendChoicePictures(const ChoiceRow& row, std::vector<std::string>& out);
