#include "StoredChoice.h"

#include "SceneFactory.h"
#include "ThumbnailColumn.h"
#include "render/Sprite.h"

bool showsNone(const ChoiceRow& row, int t) { return t == kTenthItem && row.none != NoneShows::AsItem; }

void showChoice(const ChoiceRow& row, int t, engine::Sprite* layer) {
    if (showsNone(row, t) && row.none == NoneShows::Hidden) {
        layer->setVisible(false);
        return;
    }
    layer->setVisible(true);
    layer->setTexture(showsNone(row, t) ? std::string(row.natural) : numbered(row.pattern, t));
}

void showStoredChoice(const ChoiceRow& row, engine::Sprite* layer) {
    if (*row.variable != 0) showChoice(row, *row.variable, layer);
}

void appendChoicePictures(const ChoiceRow& row, std::vector<std::string>& out) {
    if (row.natural) out.push_back(row.natural);
    for (int t = 1; t <= ThumbnailColumn::kItems; ++t)
        if (!showsNone(row, t)) out.push_back(numbered(row.pattern, t));
}
