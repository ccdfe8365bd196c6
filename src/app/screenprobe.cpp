#include "screenprobe.h"

#include "startupguard.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace screenprobe {

QSizeF availableArea(int argc, char *argv[])
{
    // The application takes Qt's own options (-platform …) out of the
    // arguments it is given; the real one must still find them.
    std::vector<char *> arguments(argv, argv + argc);
    int count = argc;
    const StartupGuard guard;
    const QGuiApplication probe(count, arguments.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->availableGeometry().size()) : QSizeF();
}

} // namespace screenprobe
