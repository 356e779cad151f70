#include "StoredChoice.h"

#include "SceneFactory.h"
#include "ThumbnailColumn.h"
#include "render/Sprite.h"

bool showsNone(const ChoiceRow& row, int t) { return t == kTenthItem && row.none != NoneShows::AsItem; }

std::string choicePicture(const ChoiceRow& row, int t) {
    if (!showsNone(row, t)) return numbered(row.pattern, t);
    return row.none == NoneShows::Natural && row.natural ? row.natural : "";
}

void showChoice(const ChoiceRow& row, int t, engine::Sprite* layer) {
    const std::string picture = choicePicture(row, t);
    if (picture.empty()) {
        layer->setVisible(false);
        return;
    }
    layer->setVisible(true);
    layer->setTexture(picture);
}

void showStoredChoice(const ChoiceRow& row, engine::Sprite* layer) {
    if (*row.variable != 0) showChoice(row, *row.variable, layer);
}

void appendChoicePictures(const ChoiceRow& row, std::vector<std::string>& out) {
    if (row.natural) out.push_back(row.natural);
    for (int t = 1; t <= ThumbnailColumn::kItems; ++t)
        if (!showsNone(row, t)) out.push_back(numbered(row.pattern, t));
}
