#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the modal windows that open while it lives, so that no test blocks on one: the scripted
// actions one per window in order of appearance, then `every`'s action (if any) for each further
// window. An action runs once per window, as soon as that window is the active modal widget, and
// should close it; a window shown again later counts as a new one. A window still open `failsafeMs`
// after it came up is closed and counted in leftOpen, which timedOut() reports.
//
// The failsafe has a timer of its own, so that it still fires while an action waits in a modal window
// the action opened. Everything is owned by this object: nothing outlives it.
class WhenModal : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    explicit WhenModal(Action first = {}, int failsafeMs = 5000) : failsafeMs_(failsafeMs)
    {
        if (first) actions_.push_back(std::move(first));
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, this, &WhenModal::tick);
        poll_.start();
        failsafe_.setInterval(50);
        QObject::connect(&failsafe_, &QTimer::timeout, this, &WhenModal::closeLate);
        failsafe_.start();
    }

    // The action for the next window after those already scripted.
    WhenModal& then(Action a)
    {
        actions_.push_back(std::move(a));
        return *this;
    }
    // The action for every window once the scripted ones have run.
    WhenModal& every(Action a)
    {
        every_ = std::move(a);
        return *this;
    }

    // Every scripted action has run.
    bool handled() const { return actions_.empty() && running_ == 0; }
    // A window had to be closed by the failsafe.
    bool timedOut() const { return leftOpen > 0; }

    std::vector<std::string> seen;  // class names of the windows acted on, in order
    int leftOpen = 0;               // windows closed by the failsafe

    // An action that accepts a dialog.
    static void Accept(QWidget* w)
    {
        if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
    }

private:
    struct Open {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };

    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || find(w)) return;
        open_.push_back({w, {}});
        open_.back().since.start();
        w->installEventFilter(this);
        act(w);
    }

    void closeLate()
    {
        QWidget* w = QApplication::activeModalWidget();
        Open* open = w ? find(w) : nullptr;
        if (!open || open->since.elapsed() <= failsafeMs_) return;
        ++leftOpen;
        open->since.restart();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->hide();
    }

    void act(QWidget* w)
    {
        Action a;
        if (!actions_.empty()) {
            a = std::move(actions_.front());
            actions_.pop_front();
        } else if (every_) {
            a = every_;
        } else {
            return;
        }
        seen.push_back(w->metaObject()->className());
        ++running_;
        a(w);
        --running_;
    }

    Open* find(QWidget* w)
    {
        for (Open& o : open_)
            if (o.window == w) return &o;
        return nullptr;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) {
            o->removeEventFilter(this);
            std::erase_if(open_, [o](const Open& x) { return !x.window || x.window == o; });
        }
        return false;
    }

    int failsafeMs_;
    std::deque<Action> actions_;
    Action every_;
    std::vector<Open> open_;
    int running_ = 0;
    QTimer poll_;
    QTimer failsafe_;
};
