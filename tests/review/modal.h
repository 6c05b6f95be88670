#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace reviewtest {

// Answers the modal windows a handler opens, one action per window in order of appearance. An action
// is run once per window, as soon as that window is the active modal widget; the action must close
// it. A window left open for five seconds is closed and recorded, so that no test blocks.
class ModalScript : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    ModalScript()
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
        poll_.start();
    }
    ~ModalScript() { poll_.stop(); }

    ModalScript& then(Action a)
    {
        actions_.push_back(std::move(a));
        return *this;
    }

    std::vector<std::string> seen;  // class names of the windows acted on
    int leftOpen = 0;               // windows closed by the failsafe
    bool done() const { return actions_.empty(); }

private:
    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            current_ = nullptr;
            return;
        }
        if (w != current_) {
            current_ = w;
            since_ = 0;
            if (!actions_.empty()) {
                Action a = std::move(actions_.front());
                actions_.pop_front();
                seen.push_back(w->metaObject()->className());
                // A dialog that is shown again later counts as a new window.
                w->installEventFilter(this);
                a(w);
            }
            return;
        }
        if (++since_ > 1000) {
            ++leftOpen;
            since_ = 0;
            w->close();
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && o == current_) {
            o->removeEventFilter(this);
            current_ = nullptr;
        }
        return false;
    }

    QTimer poll_;
    std::deque<Action> actions_;
    QPointer<QWidget> current_;
    int since_ = 0;
};

}  // namespace reviewtest
