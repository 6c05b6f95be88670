#pragma once

#include <QCursor>

#include <array>

// The program's cursor table: 0 the default arrow, 1 the hand "MAINENHAUT" (proposals),
// 2 the loudspeaker "HAUTPARLEUR" (a sound), 3 the film projector "PROJECTEUR" (a video).
// The three pictures are 32 x 32 monochrome cursors drawn here.
class TableCurseurs {
public:
    enum Index { Defaut = 0, MainEnHaut = 1, HautParleur = 2, Projecteur = 3 };

    // Installs entries 1 to 3; entry 0 is always the arrow.
    void Charge();
    const QCursor& operator[](int index) const;

private:
    std::array<QCursor, 4> curseurs_{QCursor(Qt::ArrowCursor), QCursor(Qt::ArrowCursor),
                                     QCursor(Qt::ArrowCursor), QCursor(Qt::ArrowCursor)};
};

// The three pictures, for the cursor table and for tests: 32 x 32 monochrome images whose
// black pixels are color1 in the bitmap and whose visible pixels are color1 in the mask.
QCursor CurseurMainEnHaut();
QCursor CurseurHautParleur();
QCursor CurseurProjecteur();
