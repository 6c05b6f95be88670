#pragma once

#include <QPixmap>

// The two 32 x 32 pictures of the About box, drawn in code.
namespace about_icons {

// A sheet of questions with ticked boxes.
QPixmap Questionnaire();
// A yellow pencil across the corner.
QPixmap Pencil();

}  // namespace about_icons
