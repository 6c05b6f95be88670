/*
 * Opens the real message boxes of QtDialogs and checks their look and their answers. The calls
 * block until the box is closed, so a WhenModal is set up beforehand; its callback copies the
 * box's properties into a Seen, then presses a button or key. The assertions run afterwards on
 * that copy, once the call has returned its answer.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "platform/x11/window_frame.h"
#include "tests/support/when_modal.h"

namespace {

// Holds copies rather than a pointer to the box, because the comparisons are made after the dialog
// call has returned.
struct Seen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
    std::optional<x11::FrameStyle> frame;
};

Seen look(QWidget* w)
{
    Seen s;
    auto* box = qobject_cast<QMessageBox*>(w);
    // A widget of another type leaves the defaults in place: an empty caption, no buttons and no
    // frame.
    if (!box) return s;
    s.caption = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
    // A box may have no default button; the name then stays empty.
    if (box->defaultButton()) s.defaultButton = box->defaultButton()->text();
    s.format = box->textFormat();
    s.modal = box->isModal();
    s.frame = x11::FrameStyleOf(*box);
    return s;
}

// Compares the whole text with its mnemonic ampersand, so "&OK" matches and "OK" does not. The
// widget must be a message box, and callers use the result unchecked, so the name must be one the
// box has.
QAbstractButton* buttonNamed(QWidget* w, const QString& text)
{
    for (QAbstractButton* b : qobject_cast<QMessageBox*>(w)->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace

TEST(QtDialogs, ErrorBoxHasItsCaptionIconAndOneOk)
{
    Seen seen;
    WhenModal closer([&](QWidget* w) {
        seen = look(w);
        buttonNamed(w, "&OK")->click();
    });
    QtDialogs().Erreur("Fichier \"image\" non trouvé.");
    ASSERT_FALSE(closer.timedOut());
    EXPECT_EQ(seen.caption, "Erreur");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{"&OK"});
    EXPECT_EQ(seen.text, QString::fromUtf8("Fichier \"image\" non trouvé."));
    EXPECT_TRUE(seen.modal);
}

TEST(QtDialogs, PlainBoxIsCaptionedWithTheProgramFileName)
{
    Seen seen;
    WhenModal closer([&](QWidget* w) {
        seen = look(w);
        QTest::keyClick(w, Qt::Key_Return);
    });
    QtDialogs().Message("VOLTANE est déjà chargé en mémoire... <b>&</b>");
    ASSERT_FALSE(closer.timedOut());
    // The running program is the test binary, so its file name is the expected caption.
    EXPECT_EQ(seen.caption, "test_platform");
    EXPECT_EQ(QtDialogs::ProgramCaption(), "test_platform");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{"&OK"});
    // Texts are shown as they are, never as markup.
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, QString::fromUtf8("VOLTANE est déjà chargé en mémoire... <b>&</b>"));
}

TEST(QtDialogs, WarningBoxAnswers)
{
    // Escape and closing the window are separate cases because they answer differently: Escape
    // means no, closing means yes, like the default button.
    struct Case {
        const char* how;
        std::function<void(QWidget*)> act;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"Oui", [](QWidget* w) { buttonNamed(w, "&Oui")->click(); }, true},
        {"Non", [](QWidget* w) { buttonNamed(w, "&Non")->click(); }, false},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
        {"Escape on the focused button",
         [](QWidget* w) {
             QAbstractButton* oui = buttonNamed(w, "&Oui");
             // Here the key is sent to the focused button instead of the box, so the answer must
             // not depend on which of them receives Escape.
             oui->setFocus();
             QTest::keyClick(oui, Qt::Key_Escape);
         },
         false},
        {"Enter presses the default", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, true},
        {"closed", [](QWidget* w) { w->close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Seen seen;
        WhenModal closer([&](QWidget* w) {
            // The look is taken before acting, while the box is still open.
            seen = look(w);
            c.act(w);
        });
        const bool answer = QtDialogs().Avertissement("Voulez-vous quitter ?");
        ASSERT_FALSE(closer.timedOut());
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen.caption, "Avertissement");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains("&Oui"));
        EXPECT_TRUE(seen.buttons.contains("&Non"));
        EXPECT_EQ(seen.defaultButton, "&Oui");
    }
}

// A window menu with its Close and no minimize: a modal box that a window manager minimizes anyway
// shows itself again, or the program could never go on.
TEST(QtDialogs, BoxesHaveAWindowMenuAndComeBackWhenMinimized)
{
    Seen seen;
    bool back = false;
    WhenModal closer([&](QWidget* w) {
        seen = look(w);
        w->setWindowState(Qt::WindowMinimized);
        // The check waits 100 ms so that the event loop can bring the box back after the minimize.
        // The click sits in the same timer, which keeps the box open until the state has been
        // read.
        QTimer::singleShot(100, w, [&back, w] {
            // Both conditions are needed, since a minimized window can still count as visible in
            // Qt.
            back = w->isVisible() && !(w->windowState() & Qt::WindowMinimized);
            buttonNamed(w, "&Non")->click();
        });
    });
    EXPECT_FALSE(QtDialogs().Avertissement("Voulez-vous quitter ?"));
    ASSERT_FALSE(closer.timedOut());
    EXPECT_TRUE(back);
    EXPECT_EQ(seen.frame, (x11::FrameStyle{.border = x11::Border::Dialog, .systemMenu = true}));
}
