#pragma once

#include <QDialog>

class BevelPanel;
class Gauge;
class GlyphButton;
class IResources;
class Label;
class QLabel;

// The About box: product, version, a comment line and the free resources measured at creation.
// Created once at start-up and shown modally as often as callers like; it closes only through its
// OK button (or Enter, which presses it), never by Escape, and has no close box.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(IResources& resources, QWidget* parent = nullptr);

    BevelPanel* Panel1;
    Label* ProductName;
    Label* Version;
    Label* Ver;
    Label* Comments;
    QLabel* Image1;
    QLabel* Image2;
    GlyphButton* OKButton;
    BevelPanel* Panel2;
    Label* Label1;
    Label* L_syst;
    Label* L_Gdi;
    Label* L_User;
    Gauge* P_Syst;
    Gauge* P_Gdi;
    Gauge* P_User;

    void FormCreate();
    void FormClose();

    // Texts of our own (UTF-8): the comment line and the product's name written out.
    static const char* const kComment;
    static const char* const kProductName;
    // Thickness of the dialog frame in design pixels, counted in the box's outer width.
    static constexpr int kFrameWidth = 4;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    IResources& resources_;
};
