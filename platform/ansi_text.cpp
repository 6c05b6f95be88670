/*
 * Both directions pass through UTF-8, the form that Qt strings convert to and from.
 */
#include "platform/ansi_text.h"

#include "platform/core/ansi.h"

namespace ansi {

QString ToQString(std::string_view cp1252) { return QString::fromStdString(ToUtf8(cp1252)); }

std::string FromQString(const QString& text) { return FromUtf8(text.toStdString()); }

}  // namespace ansi
