#pragma once

// The program's start: the state, the forms in their order, one copy per user, the message loop.
int Demarrage_Revue(int argc, char** argv);
