#pragma once

#include <QDialog>

class BevelPanel;
class GlyphButton;
class Label;
struct U_Commun;

// The results window: good, forgotten and wrong proposals and the proposed mark. Only its OK button
// closes it.
class TR_FRESULT : public QDialog {
    Q_OBJECT
public:
    explicit TR_FRESULT(U_Commun& commun, QWidget* parent = nullptr);

    void FormShow();

    Label* Label1;
    Label* L_BR;
    Label* Label4;
    Label* Label2;
    Label* L_O;
    Label* Label5;
    Label* Label3;
    Label* L_MR;
    Label* Label6;
    BevelPanel* Panel1;
    Label* Label7;
    Label* L_note;
    GlyphButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    U_Commun& commun_;
};
