// The main of the test folders that open windows: the offscreen platform
// unless another one is asked for, the QApplication before any test, and
// every control that a dialog's code binds by an id its window lacks made a
// failure of the test that opened the dialog.
#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previous = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto bindings = std::make_shared<platform::gui::RecordingBindings>();
    bindings->onMiss = [](const std::string& message) { ADD_FAILURE() << message; };
    platform::gui::SetBindings(bindings);
    return RUN_ALL_TESTS();
}
