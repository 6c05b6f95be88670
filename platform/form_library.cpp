#include "platform/form_library.h"

#include "platform/colors.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

void InstallFormLibrary(QApplication& app)
{
    // Without the translations package Qt's dialogs simply stay in English.
    static QTranslator francais;
    if (francais.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&francais);
    // Forms, panels and buttons share the button-face colour; edit fields keep their white.
    QPalette palette(colors::ToQColor(colors::clBtnFace));
    palette.setColor(QPalette::Base, Qt::white);
    app.setPalette(palette);
}
