#pragma once

// The application-wide screen cursor: the hourglass around long work, then the default cursor
// (not the one shown before).
namespace curseur {

void Sablier();
void Defaut();

}  // namespace curseur
