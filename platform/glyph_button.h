#pragma once

#include <QPixmap>
#include <QPushButton>

// The form library's buttons with a picture. Ok: "&OK" with a green check mark, the default
// button, closes its dialog with Accepted. Cancel: "&Annuler" with a red cross, closes its dialog
// with Rejected (Escape presses it through the dialog). Custom: caption, picture and result set by
// the form.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Ok, Cancel, Custom };
    // The result given to the dialog on a click; None leaves the dialog open.
    enum class Result { None, Accepted, Rejected };

    explicit GlyphButton(Kind kind, QWidget* parent = nullptr);

    void setGlyph(const QPixmap& normal, const QPixmap& disabled = {});
    void setModalResult(Result r) { result_ = r; }

    static QPixmap CheckMark(int size = 18);
    static QPixmap Cross(int size = 18);

private:
    void finish();

    Result result_;
};
