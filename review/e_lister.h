#pragma once

#include <QDialog>
#include <string>

class GlyphButton;
class QListWidget;
struct E_commun;

// The answer-file list: every *.REP entry of the questionnaire's folder, sorted without regard to
// case. It closes only through its OK button or a double click; with no entry, OK closes it with
// the cancel result.
class TListe_REP : public QDialog {
    Q_OBJECT
public:
    explicit TListe_REP(const E_commun& commun, QWidget* parent = nullptr);

    QListWidget* Liste_R;
    GlyphButton* BitBtn1;

    void FormActivate();
    void Liste_RDblClick();

    // The entry's name as the file system holds it.
    std::string Nom(int index) const;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {}

private:
    void BitBtn1Click();

    const E_commun& commun_;
    int modalResult_ = QDialog::Accepted;
};
