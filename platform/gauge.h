#pragma once

#include <QWidget>

#include "platform/colors.h"

// A horizontal bar from 0 to 100 with its value printed over it as a percentage ("42%").
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    // Kept within 0..100.
    void setValue(int percent);
    int value() const { return value_; }
    QString text() const;

    void setForeColor(colors::TColor c);  // the filled part
    void setBackColor(colors::TColor c);  // the rest of the bar
    colors::TColor foreColor() const { return fore_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int value_ = 0;
    colors::TColor fore_ = colors::clBlack;
    colors::TColor back_ = colors::clWhite;
};
