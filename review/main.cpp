/*
 * Program entry point, which returns the result of Demarrage_Revue as exit code.
 */
#include "review/demarrage.h"

int main(int argc, char** argv) { return Demarrage_Revue(argc, argv); }
