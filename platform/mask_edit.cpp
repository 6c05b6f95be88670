#include "platform/mask_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/core/ansi.h"
#include "platform/core/idialogs.h"

const char* const TMaskEdit::kRefusal =
    "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";

TMaskEdit::TMaskEdit(IDialogs& dialogs, const QString& editMask, QWidget* parent)
    : QLineEdit(parent), dialogs_(dialogs)
{
    const auto fields = editMask.split(u';');
    const QString mask = fields[0];
    if (fields.size() >= 3 && !fields[2].isEmpty()) blank_ = fields[2].at(0);
    Case casing = Case::Keep;
    for (QChar c : mask) {
        switch (c.unicode()) {
            case '>':
                casing = Case::Upper;
                break;
            case '<':
                casing = Case::Lower;
                break;
            case '!':
                break;
            case 'L':
                slots_.push_back({Kind::Letter, true, casing});
                break;
            case 'l':
                slots_.push_back({Kind::Letter, false, casing});
                break;
            case 'A':
                slots_.push_back({Kind::Alnum, true, casing});
                break;
            case 'a':
                slots_.push_back({Kind::Alnum, false, casing});
                break;
            case 'C':
                slots_.push_back({Kind::Any, true, casing});
                break;
            default:
                slots_.push_back({Kind::Any, false, casing});
                break;
        }
    }
    values_ = QString(int(slots_.size()), QChar());
    onFocus_ = values_;
    setMaxLength(int(slots_.size()));
    refresh(0);
    // Only keys and keyboard paste go through the mask. Any other edit (the X selection pasted
    // by the middle button, a menu, a drop) would show a text the field does not hold: the field
    // has no menu, takes no drops, and undoes such an edit.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] { refresh(cursorPosition()); });
}

QString TMaskEdit::Text() const
{
    int first = 0;
    while (first < values_.size() && values_[first].isNull()) ++first;
    QString t;
    for (int i = first; i < values_.size(); ++i) t += values_[i].isNull() ? QChar(u' ') : values_[i];
    return t;
}

void TMaskEdit::SetText(const QString& text)
{
    values_.fill(QChar());
    for (int i = 0; i < values_.size() && i < text.size(); ++i)
        if (text[i] != u' ' && accepts(slots_[i], text[i])) values_[i] = cased(slots_[i], text[i]);
    // As with the platform's edit control, a text set by the program is not a change by the user.
    modified_ = false;
    refresh(0);
}

void TMaskEdit::Clear() { SetText(QString()); }

bool TMaskEdit::accepts(const Slot& s, QChar c) const
{
    // A name is stored in code page 1252: characters it cannot hold are refused as they are typed.
    if (c.isNull() || !c.isPrint() || c.isSurrogate()) return false;
    const QChar up = cased(s, c);
    if (ansi::ToUnicode(ansi::FromUnicode(up.unicode())) != up.unicode()) return false;
    switch (s.kind) {
        case Kind::Letter:
            return c.isLetter();
        case Kind::Alnum:
            return c.isLetterOrNumber();
        case Kind::Any:
            return true;
    }
    return false;
}

QChar TMaskEdit::cased(const Slot& s, QChar c) const
{
    switch (s.casing) {
        case Case::Upper: {
            const QString up = QString(c).toUpper();
            return up.size() == 1 ? up[0] : c;
        }
        case Case::Lower:
            return c.toLower();
        case Case::Keep:
            return c;
    }
    return c;
}

bool TMaskEdit::requiredFilled() const
{
    for (int i = 0; i < values_.size(); ++i)
        if (slots_[i].required && values_[i].isNull()) return false;
    return true;
}

void TMaskEdit::refresh(int cursor)
{
    QString shown;
    for (QChar v : values_) shown += v.isNull() ? blank_ : v;
    setText(shown);
    setCursorPosition(std::clamp(cursor, 0, int(values_.size())));
}

bool TMaskEdit::typeChar(QChar c)
{
    const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (pos >= values_.size() || !accepts(slots_[pos], c)) {
        QApplication::beep();
        return false;
    }
    // Typed over a selection, the character takes its first position and the others are emptied.
    if (hasSelectedText()) emptyPositions(pos + 1, selectionEnd());
    values_[pos] = cased(slots_[pos], c);
    modified_ = true;
    refresh(pos + 1);
    return true;
}

void TMaskEdit::emptyPositions(int from, int to)
{
    for (int i = std::max(from, 0); i < std::min(to, int(values_.size())); ++i) values_[i] = QChar();
}

void TMaskEdit::erase(int single)
{
    // A selection is emptied whole; otherwise the one position given.
    const int from = hasSelectedText() ? selectionStart() : single;
    const int to = hasSelectedText() ? selectionEnd() : single + 1;
    if (from < 0 || from >= values_.size()) return;
    emptyPositions(from, to);
    modified_ = true;
    refresh(from);
}

void TMaskEdit::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    if (e == QKeySequence::Paste) {
        for (QChar c : QGuiApplication::clipboard()->text())
            if (!typeChar(c)) break;
        e->accept();
        return;
    }
    switch (e->key()) {
        case Qt::Key_Escape:
            if (modified_) {
                values_ = onFocus_;
                modified_ = false;
                refresh(0);
                e->accept();
                return;
            }
            e->ignore();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            char16_t key = u'\r';
            if (OnKeyPress) OnKeyPress(key);
            e->accept();
            return;
        }
        case Qt::Key_Backspace:
            erase(cursorPosition() - 1);
            e->accept();
            return;
        case Qt::Key_Delete:
            erase(cursorPosition());
            e->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(e);
            return;
        default:
            break;
    }
    if (text.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !text[0].isPrint()) {
        e->ignore();
        return;
    }
    for (QChar c : text) {
        char16_t key = c.unicode();
        if (OnKeyPress) OnKeyPress(key);
        if (key != 0) typeChar(QChar(key));
    }
    e->accept();
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* e)
{
    for (QChar c : e->commitString()) typeChar(c);
    e->accept();
}

void TMaskEdit::focusInEvent(QFocusEvent* e)
{
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(e);
    setCursorPosition(cursor);
    // The field keeps its text and cursor: nothing is selected when it takes the focus.
    if (!refocus_ && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        onFocus_ = values_;
        modified_ = false;
    }
    deselect();
}

bool TMaskEdit::Sortie()
{
    if (modified_ && !requiredFilled()) {
        QApplication::beep();
        dialogs_.Erreur(kRefusal);
        // The field never let the focus go: it keeps its changes and the text to restore.
        refocus_ = true;
        setFocus(Qt::OtherFocusReason);
        refocus_ = false;
        return false;
    }
    if (OnExit) OnExit();
    return true;
}

void TMaskEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A box or another window taking the activation is not the focus leaving the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || inSortie_)
        return;
    inSortie_ = true;
    Sortie();
    inSortie_ = false;
}
