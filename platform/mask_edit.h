#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <vector>

class IDialogs;

// The form library's masked edit for a name field. The mask is a small subset of its syntax:
// 'L' letter required, 'l' letter permitted, 'A' letter or digit required, 'a' permitted,
// 'C' any character required, 'c' permitted; '>' turns what follows to capitals, '<' to small
// letters; '!' is accepted and ignored; ";0;_" at the end gives the blank shown in an empty position.
// Each position is shown as the blank while empty; typing overwrites the position at the cursor.
// Over a selection, typing puts the character in its first position and empties the others;
// Backspace and Delete empty every selected position.
class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    TMaskEdit(IDialogs& dialogs, const QString& editMask, QWidget* parent = nullptr);

    // Text of the field: the positions in order, an empty one read as a space, without the empty
    // positions before the first filled one; empty when nothing is filled.
    QString Text() const;
    void SetText(const QString& text);
    void Clear();
    // Changed since the field last took the focus.
    bool Modified() const { return modified_; }

    // What leaving the field does: when it was changed and a required position is empty, the
    // field refuses (beep, the library's error box) and false comes back; otherwise OnExit runs.
    bool Sortie();

    // OnExit: the focus left the field and the field accepted it.
    std::function<void()> OnExit;
    // OnKeyPress: every character key before the field takes it; set it to 0 to swallow it.
    std::function<void(char16_t& key)> OnKeyPress;

    static const char* const kRefusal;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    enum class Kind { Letter, Alnum, Any };
    enum class Case { Keep, Upper, Lower };
    struct Slot {
        Kind kind;
        bool required;
        Case casing;
    };
    bool accepts(const Slot& s, QChar c) const;
    QChar cased(const Slot& s, QChar c) const;
    bool typeChar(QChar c);
    void emptyPositions(int from, int to);
    // Empties the selected positions, or else position `single` (nothing when it is outside the
    // field), and puts the cursor on the first one emptied.
    void erase(int single);
    void refresh(int cursor);
    bool requiredFilled() const;

    IDialogs& dialogs_;
    std::vector<Slot> slots_;
    QString values_;  // one character per position, QChar() when empty
    QChar blank_ = u'_';
    QString onFocus_;  // the positions as they were when the field took the focus
    bool modified_ = false;
    bool inSortie_ = false;
    bool refocus_ = false;
};
