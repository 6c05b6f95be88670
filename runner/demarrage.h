#pragma once

class QApplication;

// The program's entry: the shared state, the services and the nine forms, the single-copy rule,
// the cursors, then the message loop. Returns the exit code when the program ends.
int Demarrage(QApplication& app);
