#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/x11/window_frame.h"

namespace {

// Escape answers the given button; closing the box any other way gives the box's escape button,
// which is the default answer. QMessageBox alone cannot tell the two apart.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    QAbstractButton* escapeAnswer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (escapeAnswer && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            escapeAnswer->click();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
};

void prepare(Box& box, const std::string& text)
{
    // A window menu with its Close, and no minimize: a modal box minimized away could not be answered.
    x11::SetFrameStyle(box, {.border = x11::Border::Dialog, .systemMenu = true});
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);
}

void showOk(QMessageBox::Icon icon, const QString& caption, const std::string& text)
{
    Box box(icon, caption, QString(), QMessageBox::NoButton);
    prepare(box, text);
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

QString QtDialogs::ProgramCaption() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void QtDialogs::Erreur(const std::string& text)
{
    showOk(QMessageBox::Critical, QStringLiteral("Erreur"), text);
}

void QtDialogs::Message(const std::string& text) { showOk(QMessageBox::NoIcon, ProgramCaption(), text); }

bool QtDialogs::Avertissement(const std::string& text)
{
    Box box(QMessageBox::Warning, QStringLiteral("Avertissement"), QString(), QMessageBox::NoButton);
    prepare(box, text);
    QPushButton* oui = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(oui);
    box.setEscapeButton(oui);
    box.escapeAnswer = non;
    box.exec();
    return box.clickedButton() != non;
}
