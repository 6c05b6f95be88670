#pragma once

#include <QWidget>
#include <functional>

// The video window: a small sizeable window that stays on top of the page at its top-left corner.
// Videos are drawn in its client area. Its events give the keyboard focus back to the main page,
// so that Page Up, Page Down and F1 keep working while it is on the screen.
class TVisio : public QWidget {
    Q_OBJECT
public:
    // rendFocus gives the keyboard focus to the main page.
    explicit TVisio(std::function<void()> rendFocus, QWidget* parent = nullptr);

    void FormShow();
    void FormPaint();
    void FormResize();
    void FormKeyDown();
    void FormKeyPress();
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Skipped while a modal window is open: the page cannot take the focus then.
    void RendFocus();

    std::function<void()> rendFocus_;
};
