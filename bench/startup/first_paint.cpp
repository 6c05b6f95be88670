// For the start-up benchmark only: with ZOV_EXIT_AT_FIRST_PAINT set, the program ends as soon as its
// first window has been painted ("verbose": and says which, and what is resident). Without it this piece does
// nothing.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <map>
#include <string>

namespace {

// Resident memory by mapping, largest first: what the peak is made of.
void PrintResident()
{
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> kib;
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.find('-') < line.find(' ') && line.find(' ') != std::string::npos) {
            const auto slash = line.find('/');
            const auto bracket = line.find('[');
            name = slash != std::string::npos     ? line.substr(slash)
                   : bracket != std::string::npos ? line.substr(bracket)
                                                  : "[anonymous]";
        } else if (line.rfind("Rss:", 0) == 0) {
            kib[name] += std::stol(line.substr(4));
        }
    }
    std::ifstream status("/proc/self/status");
    while (std::getline(status, line))
        if (line.rfind("VmHWM", 0) == 0 || line.rfind("VmRSS", 0) == 0) qInfo("%s", line.c_str());
    std::multimap<long, std::string, std::greater<>> sorted;
    for (const auto& [n, k] : kib) sorted.emplace(k, n);
    int shown = 0;
    for (const auto& [k, n] : sorted)
        if (shown++ < 25) qInfo("%8ld KiB  %s", k, n.c_str());
}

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
                QTimer::singleShot(0, [] { PrintResident(); });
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
