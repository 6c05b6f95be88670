#pragma once

#include <QDir>
#include <QString>

// The current folder is process-wide: a test that changes it puts it back when this guard ends.
struct GardeDossier {
    const QString avant = QDir::currentPath();
    ~GardeDossier() { QDir::setCurrent(avant); }
};
