#pragma once

#include <QIcon>

namespace viewer {

// The viewer's icon: a 32 x 32 sheet of text drawn in the 16 standard colours.
QIcon ViewerIcon();

}  // namespace viewer
