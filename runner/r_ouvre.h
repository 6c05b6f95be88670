#pragma once

#include <QDialog>

class GlyphButton;
class IDialogs;
class QLabel;
class TDirectoryListBox;
class TFileListBox;
struct U_Commun;

// The questionnaire choice dialog: folders on the left, the ".ZOV" files of the open folder on the
// right; it starts in the program's folder. OK sets RepQuestionnaire and NomQuestionnaire and ends
// with Accepted when the file exists; Cancel ends with Rejected. The open folder is left as the
// current directory.
class TF_Ouvre : public QDialog {
    Q_OBJECT
public:
    TF_Ouvre(U_Commun& commun, IDialogs& dialogs, QWidget* parent = nullptr);

    void FormShow();
    void DLB1Change();
    void DLB1KeyPress(char16_t& key);
    void FLB1DblClick();
    void B_OKClick();

    QLabel* Label2;
    QLabel* Label3;
    TDirectoryListBox* DLB1;
    TFileListBox* FLB1;
    GlyphButton* B_OK;
    GlyphButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    U_Commun& commun_;
    bool titresMesures_ = false;
};
