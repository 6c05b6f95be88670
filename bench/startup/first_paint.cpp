// For the start-up benchmark only: with ZOV_EXIT_AT_FIRST_PAINT set, the program ends as soon as its
// first window has been painted ("verbose": and says which). Without it this piece does nothing.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget painted for a picture of it (grab, render) is not on the screen: its window is hidden.
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_ &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            seen_ = true;
            if (qEnvironmentVariable("ZOV_EXIT_AT_FIRST_PAINT") == QLatin1String("verbose")) {
                const QWidget* window = static_cast<QWidget*>(watched)->window();
                qInfo("first paint: %s in %s \"%s\"", watched->metaObject()->className(),
                      window->metaObject()->className(), qPrintable(window->windowTitle()));
            }
            // The whole window is painted and shown within this one event; end right after it.
            QTimer::singleShot(0, [] { ::_exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void Install()
{
    if (qEnvironmentVariableIsEmpty("ZOV_EXIT_AT_FIRST_PAINT")) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
