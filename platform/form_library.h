#pragma once

class QApplication;

// What the original form library gave every form of a program: French stock texts in Qt's own
// dialogs, and forms in the button-face colour. Call once, right after the application is made.
void InstallFormLibrary(QApplication& app);
