#include "runner/uvisio.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "platform/design.h"
#include "platform/x11/window_frame.h"

TVisio::TVisio(std::function<void()> rendFocus, QWidget* parent)
    : QWidget(parent, Qt::Window), rendFocus_(std::move(rendFocus))
{
    x11::SetFrameStyle(
        *this, {.border = x11::Border::Sizeable, .systemMenu = true, .minimize = true, .stayOnTop = true});
    setObjectName("Visio");
    // The title bar carries no text (an empty title would show the application's name).
    setWindowTitle(QStringLiteral(" "));
    const design::Scale s;
    setFont(design::font(s, "System", -17));
    // Outer size 158 x 153 with the same sizeable frame as the help picture window, whose outer
    // 209 x 224 holds a client area of 201 x 189: 4 pixels a side, 31 at the top with the caption.
    resize(s(150), s(118));
}

void TVisio::RendFocus()
{
    if (QApplication::activeModalWidget() || !rendFocus_) return;
    rendFocus_();
}

void TVisio::FormShow() { RendFocus(); }
void TVisio::FormPaint() { RendFocus(); }
void TVisio::FormResize() { RendFocus(); }
void TVisio::FormKeyDown() { RendFocus(); }
void TVisio::FormKeyPress() { RendFocus(); }
void TVisio::FormActivate() {}

void TVisio::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TVisio::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    FormPaint();
}

void TVisio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

// The key is lost: it only gives the focus back, and the next key goes to the page.
void TVisio::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    FormKeyDown();
    if (!e->text().isEmpty()) FormKeyPress();
}

bool TVisio::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}
