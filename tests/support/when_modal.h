#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Acts on the next modal window as soon as it is shown. If none has been handled after
// `failsafeMs`, whatever modal window is up is closed so that the test ends; timedOut() then
// tells the test that the action never ran.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget*)> act, int failsafeMs = 5000)
        : state_(std::make_shared<State>())
    {
        auto state = state_;
        state->poll.setInterval(5);
        QObject::connect(&state->poll, &QTimer::timeout, [state, act] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || state->done) return;
            state->done = true;
            state->poll.stop();
            act(w);
        });
        state->failsafe.setSingleShot(true);
        QObject::connect(&state->failsafe, &QTimer::timeout, [state] {
            state->poll.stop();
            if (state->done) return;
            state->timedOut = true;
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->done(QDialog::Accepted);
        });
        state->poll.start();
        state->failsafe.start(failsafeMs);
    }

    bool timedOut() const { return state_->timedOut; }
    bool handled() const { return state_->done; }

private:
    struct State {
        QTimer poll;
        QTimer failsafe;
        bool done = false;
        bool timedOut = false;
    };
    std::shared_ptr<State> state_;
};
