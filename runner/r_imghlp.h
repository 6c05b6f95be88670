#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "runner/image/image_loader.h"

class BevelPanel;
class QLabel;
class SpeedButton;

// The help picture window: the help picture stretched to the window, a close button below it.
class TR_ImageHLP : public QDialog {
    Q_OBJECT
public:
    explicit TR_ImageHLP(QWidget* parent = nullptr);

    // Loads a picture file, the kind chosen by its extension (BMP, ICO, WMF). On failure the
    // picture keeps what it held and `erreur` says why, naming the file.
    bool Charge(const std::string& path, std::string& erreur);
    void Efface();
    bool HasPicture() const { return !image_.isNull(); }
    const QImage& Picture() const { return image_; }

    void B_CloseClick();

    QLabel* ImageHlp;
    BevelPanel* Panel1;
    SpeedButton* B_Close;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void montre();

    QImage image_;
};
