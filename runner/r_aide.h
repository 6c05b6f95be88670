#pragma once

#include <QDialog>
#include <functional>

class GlyphButton;
class IDialogs;
class QPlainTextEdit;
class SpeedButton;
class TR_ImageHLP;
struct TQuestion;
struct U_Commun;

// The help window: the help text of the question on the page and, when its help picture could be
// loaded, a button that opens the picture window.
class TF_Aide : public QDialog {
    Q_OBJECT
public:
    // rendFocus gives the keyboard focus back to the main page after a help request.
    TF_Aide(U_Commun& commun, IDialogs& dialogs, std::function<void()> rendFocus, QWidget* parent = nullptr);

    // The picture window is created after this one.
    void SetImageHLP(TR_ImageHLP* fenetre) { imageHlp_ = fenetre; }

    // The help request of the tool window's help button and of F1 on the page: "Aucune aide
    // disponible pour cette question" when the question has neither help text nor help picture,
    // otherwise NbAides + 1 and the help window, modal. Does nothing before the quiz has started.
    void Demande_Aide();

    void FormShow();
    void B_ImageHLPClick();

    QPlainTextEdit* Memo_Aide;
    SpeedButton* B_ImageHLP;
    GlyphButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The question on the page; null before the quiz has started.
    const TQuestion* questionCourante() const;

    U_Commun& commun_;
    IDialogs& dialogs_;
    std::function<void()> rendFocus_;
    TR_ImageHLP* imageHlp_ = nullptr;
};
