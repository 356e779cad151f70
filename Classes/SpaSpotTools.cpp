// The spa's spot-removal and brushing tools (pages 3 and 5) and the eye slices (page 4): the hooks the
// common touch flow of Spa_View calls. Empty until those tools are built.
#include "Spa_View.h"

void Spa_View::pickPage3Tool() {}
void Spa_View::pickEyeSlice() {}
void Spa_View::pickPage5Tool() {}
bool Spa_View::layEyeSlice() { return false; }
void Spa_View::dragEyeSlice() {}
void Spa_View::movePage3Tool() {}
void Spa_View::sliceReturnTest() {}
void Spa_View::moveTweezers() {}
void Spa_View::movePage5Tool() {}
void Spa_View::releasePage3Tool() {}
void Spa_View::releaseEyeSlice() {}
bool Spa_View::releasePage5Tool() { return false; }
void Spa_View::Lemon_setPosition(float) {}
void Spa_View::plukarChange(float) {}
