// The default hairdo the preview draws: the game's own table.
#include "salon/Hairdo.h"

#include "HairDefaultTable.h"

namespace salon {

Hairdo defaultHairdo() {
    Hairdo h;
    for (const hair::DefaultStrand& s : hair::kFrontDefault)
        h.front.push_back({{s.root.x, s.root.y}, s.rotation, s.length, s.style});
    for (const hair::DefaultStrand& s : hair::kBackDefault)
        h.back.push_back({{s.root.x, s.root.y}, s.rotation, s.length, s.style});
    return h;
}

}  // namespace salon
