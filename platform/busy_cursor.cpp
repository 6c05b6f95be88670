/*
 * Sablier replaces the current override cursor instead of stacking another; Defaut pops the whole
 * stack, including overrides set elsewhere.
 */
#include "platform/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace curseur {

void Sablier()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Defaut()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace curseur
