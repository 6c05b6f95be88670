/*
 * Gives the dialog tests their common tools: typing a text into a widget, building a shared state
 * from a list of questions, and writing a file. The media byte makers and the folder guard are
 * brought in under the same namespace.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "questionnaire/core/u_commun.h"
#include "tests/support/current_folder_guard.h"
#include "tests/support/media_bytes.h"
#include "tests/support/when_modal.h"
#include "tests/support/zov_builder.h"

namespace rdtest {

// Types a text key by key, accented and other non-ASCII characters included.
inline void Tape(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // The character form of keyClick handles ASCII only, so other characters travel as the
        // text of an unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A shared state with a loaded table of questions.
inline std::unique_ptr<U_Commun> Commun(const std::vector<zovtest::Question>& questions)
{
    auto c = std::make_unique<U_Commun>();
    Initialise_Commun(*c, 768);
    c->Q.Questions = std::make_unique<TQuestions>();
    // The table counts from 1: questions[0] becomes record 1, and NumQuestion 0 means that no
    // question is current.
    for (std::size_t k = 0; k < questions.size(); ++k)
        (*c->Q.Questions)[k + 1] = zovtest::ToRecord(questions[k]);
    c->Q.NbQuestions = static_cast<std::uint8_t>(questions.size());
    c->Q.NumQuestion = questions.empty() ? 0 : 1;
    return c;
}

using ::GardeDossier;

using mediatest::MidiBytes;
using mediatest::WavBytes;

inline void EcritFichier(const QString& path, const std::string& bytes)
{
    zovtest::WriteBytes(path.toStdString(), bytes);
}

}  // namespace rdtest
