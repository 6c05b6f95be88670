#pragma once

#include <QDialog>

class GlyphButton;
class Label;
struct E_commun;

// The figures of the answer file shown last: counts, help requests as written, proposed mark.
// Only its OK button closes it.
class TE_Result : public QDialog {
    Q_OBJECT
public:
    explicit TE_Result(const E_commun& commun, QWidget* parent = nullptr);

    void FormShow();

    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label5;
    Label* Label4;
    Label* B;
    Label* M;
    Label* O;
    Label* A;
    Label* L_Note;
    GlyphButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {}

private:
    const E_commun& commun_;
};
