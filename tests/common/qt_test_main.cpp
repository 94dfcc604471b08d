// The main of the test folders that open windows: the offscreen platform
// unless another one is asked for, the QApplication before any test, and
// every control that a dialog's code binds by an id its window lacks made a
// failure of the test that opened the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "platform/gui/recording_seams.h"

namespace {

QtMessageHandler g_previous = nullptr;

// The offscreen platform's notes on what it cannot do (raise a window...)
// are no findings of a test.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (g_previous) g_previous(type, context, message);
}

// The offscreen platform on a screen of 1366 x 768 pixels, the smallest
// desktop the windows are laid out for (its own default is 800 x 800).
QString UseLaptopScreen() {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return {};
    const QString path =
        QDir::temp().filePath(QString("mavo_test_screen_%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(R"({"screens":[{"name":"laptop","x":0,"y":0,"width":1366,"height":768,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString screenFile = UseLaptopScreen();
    g_previous = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto bindings = std::make_shared<platform::gui::RecordingBindings>();
    bindings->onMiss = [](const std::string& message) { ADD_FAILURE() << message; };
    platform::gui::SetBindings(bindings);
    const int result = RUN_ALL_TESTS();
    if (!screenFile.isEmpty()) QFile::remove(screenFile);
    return result;
}
