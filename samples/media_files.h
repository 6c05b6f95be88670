#pragma once

#include <string>

// The sample's pictures and sound, drawn and synthesised here so that no outside file is needed.
void WriteStartPicture(const std::string& path);  // VOLTANE.BMP
void WriteFlagPicture(const std::string& path);   // DRAPEAU.BMP, the picture of question 1
void WriteHelpPicture(const std::string& path);   // AIDE.BMP, a number line with the even numbers
void WriteChime(const std::string& path);         // SON.WAV, two short notes
