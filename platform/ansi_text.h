#pragma once

#include <QString>
#include <string>
#include <string_view>

// The edge where code page 1252 bytes meet a widget: the texts a widget shows and gives back.
namespace ansi {

QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);

}  // namespace ansi
