#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/when_modal.h"

namespace {

struct Seen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
};

Seen look(QWidget* w)
{
    Seen s;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return s;
    s.caption = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
    if (box->defaultButton()) s.defaultButton = box->defaultButton()->text();
    s.format = box->textFormat();
    s.modal = box->isModal();
    return s;
}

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
